#include "tests/support/deal_fixture.h"

#include <gtest/gtest.h>

namespace mt::test {

std::uint8_t CaptureValueOf(Card card, bool figuresHavePoints) {
  if (!figuresHavePoints && IsFigure(card)) return 0;
  return static_cast<std::uint8_t>(FaceValue(card));
}

void SetHand(DealState& deal, int seat, const std::vector<Card>& cards) {
  ASSERT_LE(cards.size(), static_cast<size_t>(kHandSlots));
  ClearHand(deal, seat);
  int slot = 0;
  for (const Card card : cards) {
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
    if (card.IsEmpty()) continue;  // a gap
    deal.Table[slot] = card;
    deal.TableOrder[slot] = static_cast<std::uint8_t>(OrderValue(card));
    deal.TableValue[slot] = CaptureValueOf(card, deal.FiguresHavePoints);
  }
}

GameKind Network(int role, int lastClientIndex) {
  GameKind kind;
  kind.NetGame = true;
  kind.NetRole = role;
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
  DealState& deal = match.deal;
  deal = DealState{};
  deal.FiguresHavePoints = figuresHavePoints;
  match.options.FiguresHavePoints = figuresHavePoints;
  for (int seat = 1; seat <= kSeatRows; ++seat) ClearHand(deal, seat);
  ClearTable(deal);
  deal.NextCard = kDeckSize + 1;
  deal.DeckLeft = 0;
  deal.SeatToMove = seatToMove;
  deal.FirstSeat = seatToMove;
  deal.Phase = 2;
  deal.GameRunning = true;
  deal.DealNumber = 1;
  deal.DealsThisGame = 1;
  match.buttons = DealButtons{ActionCaption::Take, false, ScoreCaption::Score, true};
}

int RecordingEffects::CountSound(std::string_view name) const {
  int n = 0;
  for (const auto& s : sounds) n += s.name == name;
  return n;
}

}  // namespace mt::test
