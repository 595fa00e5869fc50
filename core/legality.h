#pragma once
// What the seat to move may do now. One rule for every source of a move: the
// player's clicks ask it before they act, and records from other machines
// pass it before they touch the deal, so that a bad record is refused instead
// of corrupting the deal or reaching outside its arrays.

#include "core/deal_state.h"
#include "core/table_effects.h"

namespace mt {

bool IsLegalBegin(const DealState& deal);
// Put hand slot `handSlot` of the seat to move into table slot `tableSlot`:
// a free slot 1-8 to lay it, or the play slot 9 when the card can capture.
bool IsLegalPut(const DealState& deal, int handSlot, int tableSlot);
// Toggle a table slot in the selection of the capture under way: a slot 1-8
// holding a card, or the play slot while it has not joined the selection
// (a computer's capture on another machine marks it too).
bool IsLegalMark(const DealState& deal, int slot);
// Take the selection: the capture under way must be legal.
bool IsLegalTake(const DealState& deal);
bool IsLegalMove(const DealState& deal, const MoveRecord& move);

// A whole capture as a computer plans it: hand slot `handSlot` of the seat to
// move into the play slot, taking the table slots of `takeSet` (1-8).
bool IsLegalCapture(const DealState& deal, int handSlot, SlotSet takeSet);

}  // namespace mt
