#pragma once
// Moves that arrive from another machine are checked against the deal before
// they touch it, so that a bad record is refused instead of corrupting the
// deal or reaching outside its arrays.

#include "core/match.h"

namespace mt {

bool IsLegalBegin(const DealState& deal);
// Put hand slot `handSlot` of the seat to move into table slot `tableSlot`.
bool IsLegalPut(const DealState& deal, int handSlot, int tableSlot);
// Toggle table slot `slot` in the selection of the capture under way.
bool IsLegalMark(const DealState& deal, int slot);
// Take the selection: the capture under way must be legal.
bool IsLegalTake(const DealState& deal);
bool IsLegalMove(const DealState& deal, const MoveRecord& move);

// Applies a received move to the seat to move, as if it had been made here,
// without sending it again. Returns false, and changes nothing, when the
// move is not legal now or the seat to move is not played from elsewhere.
bool ApplyReceivedMove(Match& match, const MoveRecord& move);

}  // namespace mt
