#include "netplay/seat_numbers.h"

namespace mt::net {

int SenderOfNextMove(const Match& match) {
  const DealState& deal = match.deal;
  if (!deal.GameRunning || deal.DealOver || deal.Phase == DealPhase::None || !IsSeat(deal.SeatToMove)) return 0;
  // At a tournament table the first seat says "To Begin", whoever plays first.
  if (match.kind.TourGame && deal.Phase == DealPhase::WaitsForBegin) return 1;
  const SeatControl control = match.ControlOf(deal.SeatToMove);
  if (control == SeatControl::Computer || control == SeatControl::RemoteComputer) return kHostSeat;
  return SeatOfLocal(deal.SeatToMove, OwnParticipant(match.kind));
}

}  // namespace mt::net
