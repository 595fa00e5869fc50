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

// A local game in play with empty hands and table and the deck used up.
void SetUpPlay(Match& match, int seatToMove, bool figuresHavePoints = false);

struct SoundPlayed {
  std::string name;
  bool wait;
  bool operator==(const SoundPlayed&) const = default;
};

class RecordingEffects : public TableEffects {
 public:
  std::vector<SoundPlayed> sounds;
  std::vector<MoveRecord> sent;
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

  void PlaySound(std::string_view name, bool wait) override { sounds.push_back({std::string(name), wait}); }
  void SendMove(const MoveRecord& move) override { sent.push_back(move); }
  void SendDeal(const DealState&) override { ++dealsSent; }
  void Wait(int ms) override { waits.push_back(ms); }
  void FlyToHand(int seat, int slot) override { flightsToHand.emplace_back(seat, slot); }
  void FlyToTable(int, int, int, Card) override { ++flightsToTable; }
  void FlyOff(int, const TakenCards&) override { ++flightsOff; }
  void ShowNoMove(int seat) override { noMoveSeat = seat; }
  void DealScored(const SeatPoints& points) override {
    ++dealsScored;
    lastPoints = points;
  }
  void ShowWaitingForHost() override { waitingForHost = true; }
  void SetTickRunning(bool running) override { tickRunning = running; }

  int CountSound(std::string_view name) const;
};

}  // namespace mt::test
