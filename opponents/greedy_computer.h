#pragma once
// The computer player of the game: the most worthy capture there is, else
// the card first in its order of preference.

#include "core/seats.h"

namespace mt {

class GreedyComputer : public ComputerPlayer {
 public:
  TurnPlan PlanTurn(const DealState& deal, int seat) override;
};

}  // namespace mt
