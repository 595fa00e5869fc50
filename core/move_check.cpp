/*
 * Checks a move record against the deal and applies it to the seat to move without sending it
 * again. Each check bounds a slot before it reads an array; ApplyReceivedMove refuses an illegal
 * record or one for a seat this machine plays, and otherwise drives the same operations as a move
 * made here.
 */
#include "core/move_check.h"

#include "core/capture.h"
#include "core/moves.h"
#include "core/turn.h"
#include "opponents/find_move.h"

namespace mt {
namespace {

bool InPlay(const DealState& deal) {
  return deal.GameRunning && !deal.DealOver && deal.SeatToMove >= 1 && deal.SeatToMove <= kSeats;
}

}  // namespace

bool IsLegalBegin(const DealState& deal) { return deal.GameRunning && !deal.DealOver && deal.Phase == 1; }

bool IsLegalPut(const DealState& deal, int handSlot, int tableSlot) {
  if (!InPlay(deal)) return false;
  const int seat = deal.SeatToMove;
  if (handSlot < 1 || handSlot > deal.HandCount[seat] || deal.Hands[seat][handSlot].IsEmpty())
    return false;
  // The target slot must lie in 1-9 and be empty; the range is checked before Table is indexed.
  if (tableSlot < 1 || tableSlot > kPlaySlot || !deal.Table[tableSlot].IsEmpty()) return false;
  // While any card lies in the play slot no put is allowed, not even into a free slot 1-8.
  if (!deal.Table[kPlaySlot].IsEmpty()) return false;  // a capture is under way
  // A lay needs nothing more; a put into the play slot needs FindMoveFor to report a capture for
  // that hand card.
  return tableSlot != kPlaySlot || FindMoveFor(deal, seat).CanCapture(handSlot);
}

bool IsLegalMark(const DealState& deal, int slot) {
  // Any slot 1-9 holding a card may be toggled while a capture is under way.
  return InPlay(deal) && slot >= 1 && slot <= kPlaySlot && !deal.Table[kPlaySlot].IsEmpty() &&
         !deal.Table[slot].IsEmpty();
}

bool IsLegalTake(const DealState& deal) {
  return InPlay(deal) && !deal.Table[kPlaySlot].IsEmpty() &&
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

bool ApplyReceivedMove(Match& match, const MoveRecord& move) {
  DealState& deal = match.deal;
  if (!IsLegalMove(deal, move)) return false;
  // Only seats that someone else plays move by records: never this machine's
  // own player, never a computer seat this machine runs.
  const bool othersSeat = deal.SeatToMove != 3 && !IsComputerSeat(match.kind, deal.SeatToMove);
  // A begin is accepted whoever is to move.
  if (move.kind != MoveRecord::Kind::Begin && !othersSeat) return false;
  switch (move.kind) {
    case MoveRecord::Kind::Begin:
      BeginPlay(match, false);
      break;
    case MoveRecord::Kind::Put:
      deal.Phase = 2;
      PlayCard(match, deal.SeatToMove, move.handSlot, move.tableSlot, false);
      break;
    case MoveRecord::Kind::Mark:
      ToggleTableCard(match, move.tableSlot);
      break;
    case MoveRecord::Kind::Take:
      deal.Phase = 2;
      TakeSelection(match, deal.SeatToMove);
      break;
  }
  return true;
}

}  // namespace mt
