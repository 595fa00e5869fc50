/*
 * Maps this machine's part in a game to local seats and seat controllers, and guards a move under
 * way so that records arriving meanwhile wait.
 */
#include "core/match.h"

#include "core/received_move.h"

namespace mt {

int OwnParticipant(const GameKind& kind) {
  if (kind.NetGame) return static_cast<int>(kind.Role);
  if (kind.TourGame) return kind.TourSeat;
  return 1;
}

int LocalSeatOf(int globalPosition, int ownParticipant) {
  // C++ % keeps the sign of the dividend, so kSeats is added before the second %: own 2 and
  // position 1 give -1, then 2, then seat 3.
  return ((globalPosition - ownParticipant) % kSeats + kSeats) % kSeats + 1;
}

PerSeat<SeatControl> SeatControlsOf(const GameKind& kind) {
  PerSeat<SeatControl> seats;
  seats.fill(SeatControl::RemotePerson);
  seats[kPlayerSeat] = SeatControl::Player;
  if (kind.IsLocal()) {
    seats[1] = seats[2] = SeatControl::Computer;
  } else if (kind.IsHost() && !kind.HasTwoClients()) {
    // The host plays the seat of the missing second client itself: global
    // position 2, its local seat 2.
    seats[2] = SeatControl::Computer;
  } else if (kind.IsClient() && !kind.HasTwoClients()) {
    // Only participant 2 reaches this branch, since HasTwoClients holds for participant 3;
    // LocalSeatOf(2, 2) is seat 1.
    seats[LocalSeatOf(2, OwnParticipant(kind))] = SeatControl::RemoteComputer;
  }
  return seats;
}

void AssignSeats(Match& match) {
  const PerSeat<SeatControl> controls = SeatControlsOf(match.kind);
  for (int seat = 1; seat <= kSeats; ++seat)
    match.seats[seat] = {controls[seat], controls[seat] == SeatControl::Computer ? match.computers[seat] : nullptr};
}

// outermost_ is read before busy is set, so a nested guard leaves clearing busy to the outer one.
MoveUnderWay::MoveUnderWay(Match& match) : match_(match), outermost_(!match.busy) { match_.busy = true; }

MoveUnderWay::~MoveUnderWay() {
  if (!outermost_) return;
  match_.busy = false;
  // busy is cleared first so the waiting records can apply; each one runs under its own guard.
  ApplyWaitingMoves(match_);
}

TableEffects& Match::fx() const {
  static TableEffects none;
  return effects ? *effects : none;
}

}  // namespace mt
