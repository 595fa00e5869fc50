#pragma once
// Small positions for the rules' tests: a deal in play with chosen hands and
// table, and effects that record what a move caused.

#include <string>
#include <vector>

#include "core/match.h"

namespace mt::test {

// The capture value a card carries under the deal's rule.
std::uint8_t CaptureValueOf(Card card, bool figuresHavePoints);

// Gives a seat exactly these cards (at most four), in slots 1, 2, ...
void SetHand(DealState& deal, int seat, const std::vector<Card>& cards);
// Lays cards on table slots 1, 2, ...; kNoCard leaves a slot free.
void SetTable(DealState& deal, const std::vector<Card>& cards);

// The kinds of game other than a local one.
GameKind Network(int role, int lastClientIndex = 0);
GameKind Tournament(int seat);
GameKind ClubAccount();

// A game of the match's kind in play with empty hands and table and the deck
// used up; the computer seats are played by the game's own computer.
void SetUpPlay(Match& match, int seatToMove, bool figuresHavePoints = false);
// Another kind of game for the match, with its seats.
void SetKind(Match& match, const GameKind& kind);

struct SoundPlayed {
  std::string name;
  bool wait;
  bool operator==(const SoundPlayed&) const = default;
};

// Records every call, in order, as a line of text ("RepaintHand 3",
// "FlyToTable 3 from 2/4 to 9", "PlaySound WHodsDo wait", "SendMove put 1 9"),
// and keeps what the tests look at most in typed form besides.
class RecordingEffects : public TableEffects {
 public:
  std::vector<std::string> calls;
  std::vector<SoundPlayed> sounds;
  std::vector<MoveRecord> sent;
  std::vector<MoveRecord> refused;
  std::vector<int> waits;
  std::vector<std::pair<int, int>> flightsToHand;  // seat, hand slot
  int flightsToTable = 0;
  int flightsOff = 0;
  int noMoveSeat = 0;
  int dealsScored = 0;
  SeatPoints lastPoints{};
  int dealsSent = 0;
  bool waitingForHost = false;
  bool tickRunning = false;

  void PrepareTable(bool continueGame) override;
  void TableLaidOut() override;
  void ShowWaitingForHost() override;
  void RepaintHand(int seat) override;
  void RepaintTable() override;
  void RepaintDeck() override;
  void RepaintPanels() override;
  void RepaintPanel(int seat) override;
  void MarkSlot(int slot, bool marked) override;
  void FlyToHand(int seat, int handSlot) override;
  void FlyToTable(int seat, HandPlace from, int tableSlot, Card card) override;
  void FlyOff(int seat, const TakenCards& cards) override;
  void PlaySound(std::string_view name, bool wait) override;
  void Wait(int milliseconds) override;
  void SendMove(const MoveRecord& move) override;
  void MoveRefused(const MoveRecord& move) override;
  void SendDeal(const DealState& deal) override;
  void ButtonsChanged() override;
  void SetTickRunning(bool running) override;
  void CloseHint() override;
  void ShowNoMove(int seat) override;
  void DealScored(const SeatPoints& points) override;

  int CountSound(std::string_view name) const;
  int CountCalls(std::string_view call) const;
};

// A move record as RecordingEffects writes it: "put 1 9", "mark 2", "take", "begin".
std::string MoveText(const MoveRecord& move);

}  // namespace mt::test
