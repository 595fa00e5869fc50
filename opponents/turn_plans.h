#pragma once
// The moves a computer seat weighs on its turn.

#include <vector>

#include "core/seats.h"

namespace mt {

// For every hand card of the seat to move: its most worthy capture when it
// has one, and laying it when a table slot is free. Each plan passes the
// core's legality checks. Empty when the seat has no move.
std::vector<TurnPlan> CandidatePlans(const DealState& deal);

}  // namespace mt
