#pragma once
// A deal played on to its end from a position, for the search to judge a move.

#include "core/seats.h"

namespace mt {

// Plays `first` for the seat to move, then every seat as the classic computer
// plays, under the core's own rules, until the deal is scored. Returns the
// deal's points per seat.
SeatPoints PlayOut(const DealState& deal, const TurnPlan& first);

}  // namespace mt
