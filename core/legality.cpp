/*
 * Decides from the deal alone whether a begin, put, mark, take or whole capture is allowed for the
 * seat to move, without changing the deal. A card in the play slot switches the allowed moves from
 * puts to marks and takes.
 */
#include "core/legality.h"

#include "core/capture.h"

namespace mt {
namespace {

// A client waiting for the host's first deal has no deal to move in.
bool InPlay(const DealState& deal) {
  return deal.GameRunning && deal.Phase != DealPhase::None && !deal.DealOver && IsSeat(deal.SeatToMove);
}

bool CaptureUnderWay(const DealState& deal) { return !deal.Table[kPlaySlot].IsEmpty(); }

}  // namespace

bool IsLegalBegin(const DealState& deal) {
  return deal.GameRunning && !deal.DealOver && deal.Phase == DealPhase::WaitsForBegin;
}

bool IsLegalPut(const DealState& deal, int handSlot, int tableSlot) {
  if (!InPlay(deal) || CaptureUnderWay(deal)) return false;
  const int seat = deal.SeatToMove;
  // HandCount bounds the hand slot before Hands is read, so an out-of-range record is refused
  // rather than indexed.
  if (handSlot < 1 || handSlot > deal.HandCount[seat] || deal.Hands[seat][handSlot].IsEmpty()) return false;
  if (IsTableSlot(tableSlot)) return deal.Table[tableSlot].IsEmpty();
  return tableSlot == kPlaySlot && CanCapture(deal, seat, handSlot);
}

bool IsLegalMark(const DealState& deal, int slot) {
  if (!InPlay(deal) || !CaptureUnderWay(deal)) return false;
  if (IsTableSlot(slot)) return !deal.Table[slot].IsEmpty();
  // The play slot may be marked only while the selection lacks it; slots 1-8 toggle freely while
  // they hold a card.
  return slot == kPlaySlot && !deal.Selection.Has(kPlaySlot);
}

bool IsLegalTake(const DealState& deal) {
  return InPlay(deal) && CaptureUnderWay(deal) &&
         EvaluateCapture(SelectionCaptureSet(deal), deal.FiguresHavePoints) > 0.0;
}

bool IsLegalMove(const DealState& deal, const MoveRecord& move) {
  switch (move.kind) {
    case MoveRecord::Kind::Begin: return IsLegalBegin(deal);
    case MoveRecord::Kind::Put: return IsLegalPut(deal, move.handSlot, move.tableSlot);
    case MoveRecord::Kind::Mark: return IsLegalMark(deal, move.tableSlot);
    case MoveRecord::Kind::Take: return IsLegalTake(deal);
  }
  return false;
}

bool IsLegalCapture(const DealState& deal, int handSlot, SlotSet takeSet) {
  // A put into the play slot already requires that the hand card can capture; slot 0 and the play
  // slot are then barred from the take set, and each marked slot 1-8 must hold a card.
  if (!IsLegalPut(deal, handSlot, kPlaySlot) || takeSet.Has(0) || takeSet.Has(kPlaySlot)) return false;
  for (int slot = 1; slot <= kTableSlots; ++slot)
    if (takeSet.Has(slot) && deal.Table[slot].IsEmpty()) return false;
  const int seat = deal.SeatToMove;
  const CaptureSet set = CaptureSetOf(deal, deal.Hands[seat][handSlot], deal.HandValue[seat][handSlot], takeSet);
  return EvaluateCapture(set, deal.FiguresHavePoints) > 0.0;
}

}  // namespace mt
