/*
 * Builds small game positions for the rules' tests and records what the rules ask of the table.
 * SetUpPlay resets a match to a running deal with empty hands, an empty table and no deck. SetHand
 * and SetTable then fill slots from 1 upward, storing each card's order and its capture value
 * under the deal's FiguresHavePoints, so that flag must be set before they are called.
 * RecordingEffects implements TableEffects by appending one text line per call to `calls` and
 * keeping typed copies of what tests check most. MoveText gives the text form of a move for both
 * SendMove and MoveRefused.
 */
#include "tests/support/deal_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "opponents/greedy_computer.h"

namespace mt::test {

std::uint8_t CaptureValueOf(Card card, bool figuresHavePoints) {
  // A figure is worth 0 when the rule gives figures no points; every other card is worth its face
  // value.
  if (!figuresHavePoints && IsFigure(card)) return 0;
  return static_cast<std::uint8_t>(FaceValue(card));
}

void SetHand(DealState& deal, int seat, const std::vector<Card>& cards) {
  // On failure the assertion returns from this function before ClearHand, so the seat's hand is
  // left as it was.
  ASSERT_LE(cards.size(), static_cast<size_t>(kHandSlots));
  ClearHand(deal, seat);
  int slot = 0;
  for (const Card card : cards) {
    // Slots count from 1: three cards land in slots 1 to 3, and HandCount becomes 3.
    ++slot;
    deal.Hands[seat][slot] = card;
    deal.HandOrder[seat][slot] = static_cast<std::uint8_t>(OrderValue(card));
    deal.HandValue[seat][slot] = CaptureValueOf(card, deal.FiguresHavePoints);
  }
  deal.HandCount[seat] = slot;
}

void SetTable(DealState& deal, const std::vector<Card>& cards) {
  ASSERT_LE(cards.size(), static_cast<size_t>(kTableSlots));
  ClearTable(deal);
  int slot = 0;
  for (const Card card : cards) {
    ++slot;
    // A kNoCard entry still advances the slot, so {"9к", "##", "4п"} fills slots 1 and 3 and
    // leaves slot 2 as ClearTable left it.
    if (card.IsEmpty()) continue;  // a gap
    deal.Table[slot] = card;
    deal.TableOrder[slot] = static_cast<std::uint8_t>(OrderValue(card));
    deal.TableValue[slot] = CaptureValueOf(card, deal.FiguresHavePoints);
  }
}

GameKind Network(int role, int lastClientIndex) {
  GameKind kind;
  kind.NetGame = true;
  // The integer is taken as the numeric value of NetRole.
  kind.Role = static_cast<NetRole>(role);
  kind.LastClientIndex = lastClientIndex;
  return kind;
}

GameKind Tournament(int seat) {
  GameKind kind;
  kind.TourGame = true;
  kind.TourSeat = seat;
  return kind;
}

GameKind ClubAccount() {
  GameKind kind;
  kind.ClubAccountGame = true;
  return kind;
}

void SetUpPlay(Match& match, int seatToMove, bool figuresHavePoints) {
  // One computer shared by every call. Seats are filled with it only while seat 1 has no computer,
  // so computers a test set beforehand are kept.
  static GreedyComputer computer;
  if (!match.computers[1]) match.computers.fill(&computer);
  AssignSeats(match);
  DealState& deal = match.deal;
  deal = DealState{};
  // The flag goes on both the deal and the match options so that they agree.
  deal.FiguresHavePoints = figuresHavePoints;
  match.options.FiguresHavePoints = figuresHavePoints;
  for (int seat = 1; seat <= kSeatRows; ++seat) ClearHand(deal, seat);
  ClearTable(deal);
  // With NextCard past the last card and DeckLeft at 0, no card is left to draw.
  deal.NextCard = kDeckSize + 1;
  deal.DeckLeft = 0;
  deal.SeatToMove = seatToMove;
  deal.FirstSeat = seatToMove;
  deal.Phase = DealPhase::Playing;
  deal.GameRunning = true;
  deal.DealNumber = 1;
  deal.DealsThisGame = 1;
  match.buttons = DealButtons{ActionCaption::Take, false, ScoreCaption::Score, true};
}

void SetKind(Match& match, const GameKind& kind) {
  match.kind = kind;
  // Seats are assigned again because they follow from the kind of game.
  AssignSeats(match);
}

std::string MoveText(const MoveRecord& move) {
  switch (move.kind) {
    case MoveRecord::Kind::Begin: return "begin";
    case MoveRecord::Kind::Put:
      return "put " + std::to_string(move.handSlot) + " " + std::to_string(move.tableSlot);
    case MoveRecord::Kind::Mark: return "mark " + std::to_string(move.tableSlot);
    case MoveRecord::Kind::Take: return "take";
  }
  // Reached only for a kind value outside the four named ones.
  return "?";
}

void RecordingEffects::PrepareTable(bool continueGame) {
  calls.push_back(continueGame ? "PrepareTable next" : "PrepareTable new");
}
void RecordingEffects::TableLaidOut() { calls.push_back("TableLaidOut"); }
void RecordingEffects::ShowWaitingForHost() {
  calls.push_back("ShowWaitingForHost");
  waitingForHost = true;
}
void RecordingEffects::RepaintHand(int seat) { calls.push_back("RepaintHand " + std::to_string(seat)); }
void RecordingEffects::RepaintTable() { calls.push_back("RepaintTable"); }
void RecordingEffects::RepaintDeck() { calls.push_back("RepaintDeck"); }
void RecordingEffects::RepaintPanels() { calls.push_back("RepaintPanels"); }
void RecordingEffects::RepaintPanel(int seat) { calls.push_back("RepaintPanel " + std::to_string(seat)); }
void RecordingEffects::MarkSlot(int slot, bool marked) {
  calls.push_back("MarkSlot " + std::to_string(slot) + (marked ? " on" : " off"));
}
void RecordingEffects::FlyToHand(int seat, int handSlot) {
  calls.push_back("FlyToHand " + std::to_string(seat) + " " + std::to_string(handSlot));
  flightsToHand.emplace_back(seat, handSlot);
}
void RecordingEffects::FlyToTable(int seat, HandPlace from, int tableSlot, Card) {
  // Records the hand slot and the count from HandPlace; the card itself is not recorded.
  calls.push_back("FlyToTable " + std::to_string(seat) + " from " + std::to_string(from.slot) + "/" +
                  std::to_string(from.count) + " to " + std::to_string(tableSlot));
  ++flightsToTable;
}
void RecordingEffects::FlyOff(int seat, const TakenCards& cards) {
  std::string line = "FlyOff ";
  line += std::to_string(seat);
  line += " from";
  // Only the first `count` entries of fromSlots are written, e.g. "FlyOff 2 from 3 5".
  for (int i = 0; i < cards.count; ++i) {
    line += ' ';
    line += std::to_string(cards.fromSlots[i]);
  }
  calls.push_back(line);
  ++flightsOff;
}
void RecordingEffects::PlaySound(std::string_view name, bool wait) {
  calls.push_back("PlaySound " + std::string(name) + (wait ? " wait" : ""));
  sounds.push_back({std::string(name), wait});
}
void RecordingEffects::Wait(int milliseconds) {
  calls.push_back("Wait " + std::to_string(milliseconds));
  waits.push_back(milliseconds);
}
void RecordingEffects::SendMove(const MoveRecord& move) {
  calls.push_back("SendMove " + MoveText(move));
  sent.push_back(move);
}
void RecordingEffects::MoveRefused(const MoveRecord& move) {
  calls.push_back("MoveRefused " + MoveText(move));
  refused.push_back(move);
}
void RecordingEffects::SendDeal(const DealState&) {
  calls.push_back("SendDeal");
  ++dealsSent;
}
void RecordingEffects::ButtonsChanged() { calls.push_back("ButtonsChanged"); }
void RecordingEffects::SetTickRunning(bool running) {
  calls.push_back(running ? "SetTickRunning on" : "SetTickRunning off");
  tickRunning = running;
}
void RecordingEffects::CloseHint() { calls.push_back("CloseHint"); }
void RecordingEffects::ShowNoMove(int seat) {
  calls.push_back("ShowNoMove " + std::to_string(seat));
  noMoveSeat = seat;
}
void RecordingEffects::DealScored(const SeatPoints& points) {
  // Points are indexed by seat from 1 to 3; index 0 is not written.
  calls.push_back("DealScored " + std::to_string(points[1]) + " " + std::to_string(points[2]) + " " +
                  std::to_string(points[3]));
  ++dealsScored;
  lastPoints = points;
}

int RecordingEffects::CountSound(std::string_view name) const {
  // Counts every play with that name, whether or not it waited.
  return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [&](const SoundPlayed& s) { return s.name == name; }));
}

int RecordingEffects::CountCalls(std::string_view call) const {
  // Matches whole lines only, so "RepaintHand" does not count "RepaintHand 3".
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace mt::test
