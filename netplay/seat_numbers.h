#pragma once
// Seats as the network numbers them and as a machine draws them. The host
// sits in seat 1, the clients in seats 2 and 3, turn order 1, 2, 3; every
// machine draws its own seat as local seat 3, the next in turn order as
// local seat 1 and the one after as local seat 2.

#include "core/match.h"

namespace mt::net {

inline constexpr int kHostSeat = 1;

inline int LocalSeat(int seat, int ownSeat) { return ((seat - ownSeat - 1) % kSeats + kSeats) % kSeats + 1; }
inline int SeatOfLocal(int localSeat, int ownSeat) { return (ownSeat + localSeat - 1) % kSeats + 1; }

// The seat whose machine sends the next move of the deal: the seat to move
// (the one that opens, for the begin; at a tournament table seat 1), or the
// host for the seat its computer plays. 0 when no deal is on the table or it
// is over.
int SenderOfNextMove(const Match& match);

}  // namespace mt::net
