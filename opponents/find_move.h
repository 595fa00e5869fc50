#pragma once
// The computer's choice of a capture, and of the card it lays when it has
// none.

#include <cstdint>

#include "core/card.h"
#include "core/deal_state.h"

namespace mt {

using HandCards = PerHandSlot<Card>;
using HandValues = PerHandSlot<std::uint8_t>;
using TableCards = PerTableSlot<Card>;
using TableValues = PerTableSlot<std::uint8_t>;

struct MoveSearch {
  int handSlot = 0;       // the hand slot that captures, 0 = no legal capture
  SlotSet takeSet;        // table slots 1-8 it takes (slot 9 not included)
  unsigned capturable = 0;  // bit h set: hand slot h has a legal capture

  bool CanCapture(int handSlot) const { return capturable >> handSlot & 1u; }
};

// The best capture over every hand card and every set of occupied table
// slots 1-8: most worth wins; ties go to the smaller set, then to the set
// first in lexicographic slot order, then to the lower hand slot.
MoveSearch FindMove(const HandCards& hand, const HandValues& handValues, const TableCards& table,
                    const TableValues& tableValues, bool figuresHavePoints);
MoveSearch FindMoveFor(const DealState& deal, int seat);

// The hand slot (1-4) of the card to lay when there is no capture: the first
// card of a fixed order of preference; 0 for an empty hand.
int ChooseCardToLay(const HandCards& hand, bool figuresHavePoints);

}  // namespace mt
