#include "server/tour_results.h"

#include <algorithm>

#include "server/settlement.h"

namespace mt::club {

net::OnlineResults ResultsOf(const SeatPoints& points) {
  const int all = points[1] + points[2] + points[3];
  net::OnlineResults results{};
  for (int seat = 1; seat <= kSeats; ++seat) results[static_cast<std::size_t>(seat - 1)] = 3 * points[seat] - all;
  return results;
}

net::OnlineResults ForfeitResults(int seatAtFault) {
  net::OnlineResults results{};
  for (int seat = 1; seat <= kSeats; ++seat)
    results[static_cast<std::size_t>(seat - 1)] = seat == seatAtFault ? kForfeitLoss : kForfeitWin;
  return results;
}

TourStanding StandingAfter(const TourStanding& before, int result) {
  TourStanding after;
  after.recorded = true;
  after.score = before.score + result;
  after.kon = before.kon + 1;
  const double total = static_cast<double>(before.kon) * before.rating + result;
  after.rating = std::clamp(total / static_cast<double>(after.kon), -kRatingLimit, kRatingLimit);
  return after;
}

}  // namespace mt::club
