#pragma once
// Moves that arrive from another machine.

#include "core/match.h"

namespace mt {

// Applies a received move to the seat to move, as if it had been made here,
// without sending it again. Returns false, and changes nothing, when the
// move is not legal now or the seat to move is not played from elsewhere.
bool ApplyReceivedMove(Match& match, const MoveRecord& move);

}  // namespace mt
