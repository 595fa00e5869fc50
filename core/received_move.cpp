/*
 * Routes move records from other machines into the deal: applied at once, queued while a move is
 * under way here, or refused and reported through MoveRefused.
 */
#include "core/received_move.h"

#include "core/legality.h"
#include "core/moves.h"
#include "core/turn.h"

namespace mt {
namespace {

bool ApplyNow(Match& match, const MoveRecord& move, bool ownPlayer) {
  DealState& deal = match.deal;
  if (!IsLegalMove(deal, move)) return false;
  // Only seats that someone else plays move by records: never this machine's
  // own player (but in a replay), never a computer seat this machine runs.
  const SeatControl control = match.ControlOf(deal.SeatToMove);
  // A replay accepts only the player's seat, and a received move only a seat played elsewhere; a
  // begin skips this test.
  const bool byRecord = ownPlayer ? control == SeatControl::Player : PlayedElsewhere(control);
  if (move.kind != MoveRecord::Kind::Begin && !byRecord) return false;
  // Marks the move under way, so records arriving during its effects are queued and then drained
  // when it ends.
  const MoveUnderWay underWay(match);
  switch (move.kind) {
    case MoveRecord::Kind::Begin:
      BeginPlay(match, false);
      break;
    case MoveRecord::Kind::Put:
      deal.Phase = DealPhase::Playing;
      PlayCard(match, deal.SeatToMove, move.handSlot, move.tableSlot, false);
      break;
    case MoveRecord::Kind::Mark:
      ToggleTableCard(match, move.tableSlot);
      break;
    case MoveRecord::Kind::Take:
      deal.Phase = DealPhase::Playing;
      TakeSelection(match, deal.SeatToMove);
      break;
  }
  return true;
}

}  // namespace

Receipt ReceiveMove(Match& match, const MoveRecord& move) {
  if (match.busy) {
    // Queued records are checked only when they are applied, against the deal as it is by then.
    match.receivedMoves.push_back(move);
    return Receipt::Queued;
  }
  if (ApplyNow(match, move, false)) return Receipt::Applied;
  match.fx().MoveRefused(move);
  return Receipt::Refused;
}

Receipt ReplayOwnMove(Match& match, const MoveRecord& move) {
  // A replay is never queued: while busy it is refused.
  if (!match.busy && ApplyNow(match, move, true)) return Receipt::Applied;
  match.fx().MoveRefused(move);
  return Receipt::Refused;
}

void ApplyWaitingMoves(Match& match) {
  while (!match.busy && !match.receivedMoves.empty()) {
    // Copied before pop_front, which destroys the front element.
    const MoveRecord move = match.receivedMoves.front();
    match.receivedMoves.pop_front();
    if (!ApplyNow(match, move, false)) match.fx().MoveRefused(move);
  }
}

}  // namespace mt
