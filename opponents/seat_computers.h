#pragma once
// The computer players of one table, each seat at its own strength.

#include <cstdint>
#include <memory>

#include "core/match.h"
#include "opponents/expert_computer.h"
#include "opponents/greedy_computer.h"

namespace mt {

using SeatStrengths = PerSeat<ComputerStrength>;

class SeatComputers {
 public:
  // `gameSeed` seeds each expert's own random source, with its seat.
  SeatComputers(const SeatStrengths& strengths, std::uint64_t gameSeed, int expertSamples = kExpertSamples);

  ComputerPlayer* Of(int seat);
  // Gives the match every seat's computer player; the seats take theirs when a game starts.
  void PlaceAt(Match& match);

 private:
  GreedyComputer classic_;
  PerSeat<std::unique_ptr<ExpertComputer>> experts_;
};

}  // namespace mt
