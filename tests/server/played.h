#pragma once
// A member's results for the club game's tests: what the settlement reads.

#include "server/club_store.h"

namespace mt::club::test {

inline GameResults Played(long long kon, double rating, long long konl = 0, long long score = 0, long long best = 0) {
  GameResults r;
  r.kon = kon;
  r.rating = rating;
  r.konl = konl;
  r.score = score;
  r.best = best;
  return r;
}

}  // namespace mt::club::test
