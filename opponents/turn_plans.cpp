/*
 * Lists the plans a computer seat weighs. For each hand card it adds the card's own best capture
 * and, separately, laying it in the first free table slot. Each plan is kept only if the core's
 * legality checks accept it.
 */
#include "opponents/turn_plans.h"

#include "core/legality.h"
#include "opponents/find_move.h"

namespace mt {

std::vector<TurnPlan> CandidatePlans(const DealState& deal) {
  std::vector<TurnPlan> plans;
  const int seat = deal.SeatToMove;
  if (!IsSeat(seat)) return plans;
  // This is found once, so every lay plan uses the same slot. A value of 0 means no lay plan is
  // made at all.
  const int freeSlot = FirstFreeSlot(deal);
  for (int slot = 1; slot <= deal.HandCount[seat]; ++slot) {
    // The search over a hand of this one card gives the card's own best capture.
    HandCards alone{};
    alone.fill(kNoCard);
    alone[slot] = deal.Hands[seat][slot];
    const MoveSearch capture = FindMove(alone, deal.HandValue[seat], deal.Table, deal.TableValue,
                                        deal.FiguresHavePoints);
    // FindMove reports hand slot 0 when this card alone captures nothing, so the slot test drops
    // that case.
    if (capture.handSlot == slot && IsLegalCapture(deal, slot, capture.takeSet))
      plans.push_back({slot, capture.takeSet, 0});
    if (freeSlot != 0 && IsLegalPut(deal, slot, freeSlot)) plans.push_back({0, {}, slot});
  }
  return plans;
}

}  // namespace mt
