#include "server/settlement.h"

#include <algorithm>

#include "server/answers.h"

namespace mt::club {
namespace {

// The balance summed over the deals that a rating over `kon` deals stands
// for, and back.
double Total(long long kon, double rating) { return static_cast<double>(kon) * (rating - static_cast<double>(kon) / 20); }
double RatingOf(long long kon, double total) {
  const double k = static_cast<double>(kon);
  return std::clamp(k / 20 + total / k, -kRatingLimit, kRatingLimit);
}

}  // namespace

GameResults Charged(const GameResults& before) {
  GameResults after = before;
  after.kon = before.kon + kDealsPerGame;
  after.rating = RatingOf(after.kon, Total(before.kon, before.rating) + kCharge);
  return after;
}

Settled Settle(const GameResults& charged, long long balance) {
  Settled s{charged, false, 0};
  GameResults& r = s.results;
  if (r.kon != 0) r.rating = RatingOf(r.kon, Total(r.kon, r.rating) - kCharge + static_cast<double>(balance));
  const long long cycleScore = r.score + balance;
  if (r.konl + kDealsPerGame >= kDealsPerCycle) {
    s.cycleDone = true;
    s.cycleScore = cycleScore;
    r.best = std::max(r.best, cycleScore);
    ++r.sessions;
    r.konl = 0;
    r.score = 0;
  } else {
    r.konl += kDealsPerGame;
    r.score = cycleScore;
  }
  return s;
}

long long RewardForPlace(long long place) {
  if (place == 1) return 25;
  if (place >= 2 && place <= 10) return 10;
  return 0;
}

std::string EndAnswer(const GameResults& r, long long place, long long reward, long long zors) {
  return Record({std::to_string(r.kon), std::to_string(r.best), RealText(r.rating), std::to_string(r.sessions),
                 std::to_string(r.konl), std::to_string(r.score), std::to_string(r.r1), r.r2, std::to_string(place),
                 std::to_string(reward), std::to_string(zors)});
}

}  // namespace mt::club
