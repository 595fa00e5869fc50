#pragma once
// Moves that arrive from another machine.

#include "core/match.h"

namespace mt {

enum class Receipt { Applied, Queued, Refused };

// Applies a received move to the seat to move, as if it had been made here,
// without sending it again. While a move is under way here the record waits
// and is applied when the move is done. A move that is not legal then, or
// is for a seat not played elsewhere, changes nothing and is reported
// through MoveRefused.
Receipt ReceiveMove(Match& match, const MoveRecord& move);

// A move of this machine's own player, made before its connection dropped,
// which the host sends back to bring the table of a rejoining machine up to
// date. Applied like a received move; refused while a move is under way.
Receipt ReplayOwnMove(Match& match, const MoveRecord& move);

// Applies the records that waited for the move under way, in order.
void ApplyWaitingMoves(Match& match);

}  // namespace mt
