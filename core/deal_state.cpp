#include "core/deal_state.h"

namespace mt {

int FirstFreeSlot(const DealState& deal) {
  for (int slot = 1; slot <= kTableSlots; ++slot)
    if (deal.Table[slot].IsEmpty()) return slot;
  return 0;
}

bool HasFreeSlot(const DealState& deal) { return FirstFreeSlot(deal) != 0; }

int HandIndexOf(const DealState& deal, int seat, Card card) {
  for (int slot = 1; slot <= kHandSlots; ++slot)
    if (deal.Hands[seat][slot] == card) return slot;
  return 0;
}

bool HandContains(const DealState& deal, int seat, Card card) {
  return HandIndexOf(deal, seat, card) != 0;
}

bool AllHandsEmpty(const DealState& deal) {
  for (int seat = 1; seat <= kSeats; ++seat)
    if (deal.HandCount[seat] > 0) return false;
  return true;
}

void ClearHand(DealState& deal, int seat) {
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    deal.Hands[seat][slot] = kNoCard;
    deal.HandOrder[seat][slot] = kNoValue;
    deal.HandValue[seat][slot] = kNoValue;
  }
  deal.HandCount[seat] = 0;
}

void ClearTable(DealState& deal) {
  for (int slot = 1; slot <= kPlaySlot; ++slot) {
    deal.Table[slot] = kNoCard;
    deal.TableOrder[slot] = kNoValue;
    deal.TableValue[slot] = kNoValue;
  }
  deal.Selection.Clear();
}

}  // namespace mt
