// The club game's settlement as plain arithmetic: the charge, the end, the
// cycle, the rating's limits and the rewards.

#include <gtest/gtest.h>

#include "server/settlement.h"
#include "tests/server/played.h"

namespace mt::club {
namespace {

using test::Played;

TEST(Settlement, TheChargeCountsTheGameAsLostBy20AndTheEndTakesItBack) {
  struct Case {
    long long kon;
    double rating;
    long long balance;
    double charged, settled;
  };
  // T = K (R - K/20); charged (K+2)/20 + (T - 20)/(K+2); settled with K now
  // K+2: K/20 + (20 + K (R - K/20) + b)/K.
  const Case cases[] = {
      {20, 3.5, 6, 1.1 + 30.0 / 22, 1.1 + 56.0 / 22},
      {0, 0, 20, 0.1 - 10, 0.1 + 10},
      {0, 7.25, -10, 0.1 - 10, 0.1 - 5},
      {100, -2, 0, 5.1 + (100 * (-2 - 5.0) - 20) / 102, 5.1 + (100 * (-2 - 5.0)) / 102},
      // The rating's limits.
      {2000, 99.99, 20, 99.99, 99.99},
      {2, -500, -10, -99.99, 0.2 + (4 * (-99.99 - 0.2) + 20 - 10) / 4},
  };
  for (const Case& c : cases) {
    const GameResults charged = Charged(Played(c.kon, c.rating));
    EXPECT_EQ(charged.kon, c.kon + 2) << c.kon << " " << c.rating;
    EXPECT_NEAR(charged.rating, c.charged, 1e-9) << c.kon << " " << c.rating;
    const Settled settled = Settle(charged, c.balance);
    EXPECT_EQ(settled.results.kon, c.kon + 2);
    EXPECT_NEAR(settled.results.rating, c.settled, 1e-9) << c.kon << " " << c.rating << " " << c.balance;
  }
  EXPECT_EQ(Settle(Played(0, 1.5), 20).results.rating, 1.5) << "a Kon of 0 leaves the rating";
}

TEST(Settlement, TheTwentiethDealCompletesTheCycle) {
  struct Case {
    long long konl, score, best, balance;
    bool done;
    long long cycleScore, newBest, konlAfter, scoreAfter, sessions;
  };
  const Case cases[] = {
      {0, 0, 0, 6, false, 0, 0, 2, 6, 0},        {16, -12, 33, -3, false, 0, 33, 18, -15, 0},
      {18, 30, 40, 15, true, 45, 45, 0, 0, 1},   {18, 40, 50, 5, true, 45, 50, 0, 0, 1},
      {18, -60, 0, -10, true, -70, 0, 0, 0, 1},  {19, 1, 0, 1, true, 2, 2, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const Settled s = Settle(Played(20, 1, c.konl, c.score, c.best), c.balance);
    EXPECT_EQ(s.cycleDone, c.done) << c.konl;
    EXPECT_EQ(s.cycleScore, c.cycleScore) << c.konl;
    EXPECT_EQ(s.results.best, c.newBest) << c.konl;
    EXPECT_EQ(s.results.konl, c.konlAfter) << c.konl;
    EXPECT_EQ(s.results.score, c.scoreAfter) << c.konl;
    EXPECT_EQ(s.results.sessions, c.sessions) << c.konl;
  }
  EXPECT_EQ(Charged(Played(20, 1, 18, 30)).konl, 18) << "the start leaves the cycle";
  EXPECT_EQ(Charged(Played(20, 1, 18, 30)).score, 30);
}

TEST(Settlement, PlacesOneToTenEarnZors) {
  struct Case {
    long long place, reward;
  };
  for (const Case& c : {Case{1, 25}, Case{2, 10}, Case{10, 10}, Case{11, 0}, Case{0, 0}, Case{-1, 0}})
    EXPECT_EQ(RewardForPlace(c.place), c.reward) << c.place;
}

TEST(Settlement, TheEndsAnswerIsOneClosedRecord) {
  GameResults r = Played(22, 1.25, 2, 6, 0);
  r.r1 = 3;
  r.r2 = "";
  EXPECT_EQ(EndAnswer(r, 0, 0, 0), "$22 0 1.25 0 2 6 3 # 0 0 0$");
  r.r2 = "two words";
  EXPECT_EQ(EndAnswer(r, 1, 25, 125), "$22 0 1.25 0 2 6 3 two_words 1 25 125$");
}

}  // namespace
}  // namespace mt::club
