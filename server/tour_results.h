#pragma once
// What a tournament game is worth to each seat, and a member's standing
// after it. One game is one deal.

#include "core/deal_state.h"
#include "netplay/online_records.h"
#include "server/club_store.h"

namespace mt::club {

// A seat that broke off the game (left, or let its time run out) loses this
// much, and each of the two others wins kForfeitWin.
inline constexpr int kForfeitLoss = -20;
inline constexpr int kForfeitWin = 10;

// Each seat's result in seat order: twice its points minus the two others'.
net::OnlineResults ResultsOf(const SeatPoints& points);
net::OnlineResults ForfeitResults(int seatAtFault);

// The standing after one more game with `result`: the score adds it, Kon
// counts the game, and the rating is the mean result per game, kept within
// the rating's limits.
TourStanding StandingAfter(const TourStanding& before, int result);

}  // namespace mt::club
