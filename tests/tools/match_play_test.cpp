#include <gtest/gtest.h>

#include "tools/match/match_play.h"

namespace mt {
namespace {

bool operator==(const SeatTally& a, const SeatTally& b) {
  return a.points == b.points && a.cards == b.cards && a.clubs == b.clubs && a.specials == b.specials;
}

TEST(MatchPlay, SameSeedSameResultOtherSeedOtherResult) {
  const MatchTally a = PlayDeals({300, 5, false});
  const MatchTally b = PlayDeals({300, 5, false});
  const MatchTally c = PlayDeals({300, 6, false});
  EXPECT_EQ(a.deals, 300);
  EXPECT_EQ(a.blocked, b.blocked);
  for (int seat = 1; seat <= kSeats; ++seat) EXPECT_TRUE(a.seats[seat] == b.seats[seat]);
  EXPECT_FALSE(a.seats[1] == c.seats[1] && a.seats[2] == c.seats[2]);
}

TEST(MatchPlay, TalliesAddUp) {
  for (bool figures : {false, true}) {
    const MatchTally t = PlayDeals({500, 11, figures});
    ASSERT_EQ(t.deals, 500);
    long points = 0, cards = 0, specials = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
      points += t.seats[seat].points;
      cards += t.seats[seat].cards;
      specials += t.seats[seat].specials;
    }
    EXPECT_LE(points, 5L * t.deals);
    // Only blocked deals leave cards uncaptured.
    EXPECT_LE(cards, 52L * t.deals);
    EXPECT_GE(cards, 52L * (t.deals - t.blocked));
    EXPECT_GE(specials, 2L * (t.deals - t.blocked));
    EXPECT_GT(t.blocked, 0) << "full tables do happen";
    EXPECT_LT(t.blocked, t.deals / 5);
  }
}

}  // namespace
}  // namespace mt
