#pragma once
// The stronger computer player: it deals what it cannot see anew many times,
// plays each of its moves on to the end of the deal in every such deal, and
// makes the move that brought it the most points on average.

#include <cstdint>

#include "core/deal_random.h"
#include "core/seats.h"

namespace mt {

// Deals sampled per move; sized so that a median move costs well under 50 ms
// on one core (see the strength comparison of mervolina-match).
inline constexpr int kExpertSamples = 150;

class ExpertComputer : public ComputerPlayer {
 public:
  // Its own random source, drawn from the game's seed and the seat, so that
  // the deals of a game never depend on who plays them and a seed replays
  // the same moves.
  ExpertComputer(std::uint64_t gameSeed, int seat, int samples = kExpertSamples);
  TurnPlan PlanTurn(const DealState& deal, int seat) override;

 private:
  DealRandom random_;
  int samples_;
};

}  // namespace mt
