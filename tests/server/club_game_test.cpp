// The club game over real HTTP on loopback, on each engine: the start's
// charge, the end's settlement, the completed cycle's record and reward,
// and an end that comes twice.

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "server/answers.h"
#include "tests/server/club_server_fixture.h"
#include "tests/server/played.h"

namespace mt::club {
namespace {

using test::Fields;

class ClubGameTest : public test::ClubServerFixture {
 protected:
  // Anna, a member with these results.
  void SetUp() override {
    test::ClubServerFixture::SetUp();
    ASSERT_EQ(Create("Anna", "secret1"), "ok");
  }
  void Seed(const GameResults& results, const std::string& nick = "Anna") {
    ASSERT_TRUE(store->SaveResults(nick, results));
  }
  std::string Start(const std::string& nick = "Anna", const std::string& pw = "secret1") {
    return Account({{"nick", nick}, {"pw", pw}, {"crdmerv3start", "0"}});
  }
  std::string End(const std::string& game, const std::string& balance, const std::string& nick = "Anna",
                  const std::string& pw = "secret1") {
    return Account({{"nick", nick}, {"pw", pw}, {"crdmerv3end", game}, {"crdmerv3balance", balance}});
  }
  GameResults Results(const std::string& nick = "Anna") { return store->Results(nick).value_or(GameResults{}); }
};

using test::Played;

TEST_P(ClubGameTest, TheStartChargesTheGameAndTheEndSettlesIt) {
  Seed(Played(20, 3.5));
  ASSERT_EQ(Start(), "$1$");
  GameResults charged = Results();
  EXPECT_EQ(charged.kon, 22);
  EXPECT_NEAR(charged.rating, 22.0 / 20 + (20 * (3.5 - 1) - 20) / 22, 1e-9) << "as if the game were lost by 20";
  EXPECT_EQ(charged.konl, 0) << "the cycle waits for the end";
  const double settled = 1.1 + (50.0 + 6) / 22;
  EXPECT_EQ(End("1", "6"), "$22 0 " + RealText(settled) + " 0 2 6 0 # 0 0 0$");
  EXPECT_NEAR(Results().rating, settled, 1e-9);
  EXPECT_EQ(Results().konl, 2);
  EXPECT_EQ(Results().score, 6);
  EXPECT_EQ(Account({{"nick", "Anna"}, {"pw", "secret1"}, {"crdmerv3best", "0"}}),
            "$22 0 " + RealText(settled) + " 0 2 6 0 #$");
}

TEST_P(ClubGameTest, AnEndComingTwiceIsAppliedOnce) {
  Seed(Played(20, 3.5));
  ASSERT_EQ(Start(), "$1$");
  const std::string first = End("1", "6");
  ASSERT_EQ(first.substr(0, 4), "$22 ");
  const GameResults after = Results();
  EXPECT_EQ(End("1", "6"), first);
  EXPECT_EQ(End("1", "-10"), first) << "the game's answer, whatever the repeat says";
  EXPECT_EQ(Results(), after);

  // Two ends racing on one open game: one settles, both give its answer.
  ASSERT_EQ(Start(), "$2$");
  std::string a, b;
  std::thread one([&] { a = End("2", "20"); });
  std::thread two([&] { b = End("2", "20"); });
  one.join();
  two.join();
  EXPECT_EQ(a, b);
  EXPECT_EQ(Results().konl, 4);
  EXPECT_EQ(Results().score, 26);
}

TEST_P(ClubGameTest, OnlyAMembersOwnGameEndsAndOnlyWithAPlausibleBalance) {
  ASSERT_EQ(Create("Boris", "secret2"), "ok");
  EXPECT_EQ(Start("Anna", "wrong1"), "no");
  EXPECT_EQ(Start("Nobody", "secret1"), "no");
  EXPECT_EQ(Start("x'; DROP TABLE club_games; --", "secret1"), "no");
  EXPECT_EQ(Results().kon, 0) << "nothing charged";
  ASSERT_EQ(Start(), "$1$");
  const GameResults charged = Results();
  struct Case {
    const char* game;
    const char* balance;
    const char* nick;
    const char* pw;
    const char* answer;
  };
  const Case cases[] = {
      {"1", "6", "Anna", "wrong1", "no"},    {"1", "6", "Boris", "secret2", "no"}, {"2", "6", "Anna", "secret1", "no"},
      {"0", "6", "Anna", "secret1", "no"},   {"x", "6", "Anna", "secret1", "no"},  {"1 OR 1=1", "6", "Anna", "secret1", "no"},
      {"1", "21", "Anna", "secret1", "fail"}, {"1", "-11", "Anna", "secret1", "fail"},
      {"1", "", "Anna", "secret1", "fail"},  {"1", "2.5", "Anna", "secret1", "fail"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(End(c.game, c.balance, c.nick, c.pw), c.answer) << c.game << " " << c.balance << " " << c.nick;
  EXPECT_EQ(Results(), charged) << "the game is still open";
  EXPECT_EQ(End("1", "20").substr(0, 3), "$2 ");
  EXPECT_EQ(End("1", "20", "Boris", "secret2"), "no") << "not his game, settled or not";
}

TEST_P(ClubGameTest, AMemberWithoutResultsPlaysWithoutDividingByZero) {
  ASSERT_EQ(Start(), "$1$");
  EXPECT_EQ(Results().kon, 2);
  EXPECT_NEAR(Results().rating, 0.1 - 10, 1e-9);
  EXPECT_EQ(End("1", "20"), "$2 0 " + RealText(0.1 + 10) + " 0 2 20 0 # 0 0 0$");
  // A Kon of 0 at the end (the operator reset the results) leaves the rating.
  ASSERT_EQ(Start(), "$2$");
  Seed(Played(0, 1.5));
  EXPECT_EQ(End("2", "4"), "$0 0 1.5 0 2 4 0 # 0 0 0$");
}

TEST_P(ClubGameTest, ACompletedCycleIsRecordedInTheClubsTableAndItsPlaceEarnsZors) {
  Seed(Played(38, 2, 18, 30, 40));
  ASSERT_EQ(Start(), "$1$");
  const GameResults charged = Results();
  const std::string answer = End("1", "15");
  EXPECT_EQ(answer.substr(0, 7), "$40 45 ") << "Best raised to the cycle's 30 + 15";
  EXPECT_EQ(answer.substr(answer.find(' ', 7)), " 1 0 0 0 # 1 25 25$") << answer;
  const GameResults after = Results();
  EXPECT_EQ(after.sessions, 1);
  EXPECT_EQ(after.konl, 0);
  EXPECT_EQ(after.score, 0);
  EXPECT_NEAR(after.rating, 40.0 / 20 + (20 + 40 * (charged.rating - 2) + 15) / 40, 1e-9);
  EXPECT_EQ(Balance("Anna"), "$25$");
  EXPECT_EQ(Script("records", {{"gid", "367"}}), "$1 367 45 Anna 1-001 Moscow W 5.7f # #*");

  // Each member completes a cycle of 45 below the records already there.
  struct Case {
    long long place, reward;
  };
  const Case cases[] = {{2, 10}, {10, 10}, {11, 0}};
  int member = 0;
  for (const Case& c : cases) {
    const std::string nick = test::Numbered("m", ++member);
    ASSERT_EQ(Create(nick, "secret1"), "ok");
    ScoreRecord high{367, 100, "x", "1-001", "Moscow", "M", "5.7f", "#", "#"};
    while (store->ScoreCount(367) < c.place - 1) ASSERT_TRUE(store->WriteScore(high, {}));
    Seed(Played(18, 1, 18, 40, 50), nick);
    ASSERT_TRUE(store->AddZors(nick, 7));
    const std::string started = Start(nick);
    const std::string ended = End(started.substr(1, started.size() - 2), "5", nick);
    EXPECT_EQ(ended.substr(0, 7), "$20 50 ") << "Best stays when not beaten";
    EXPECT_EQ(ended.substr(ended.find(' ', 7)),
              " 1 0 0 0 # " + std::to_string(c.place) + " " + std::to_string(c.reward) + " " +
                  std::to_string(7 + c.reward) + "$");
    EXPECT_EQ(store->Zors(nick), 7 + c.reward);
  }
}

TEST_P(ClubGameTest, AGameWithinTheCycleCarriesItsScoreAndEarnsNothing) {
  Seed(Played(16, 0.8, 16, -12, 33));
  ASSERT_EQ(Start(), "$1$");
  const std::string answer = End("1", "-3");
  EXPECT_EQ(answer.substr(answer.find(' ', 7)), " 0 18 -15 0 # 0 0 0$") << answer;
  EXPECT_EQ(Script("records", {{"rgid", "367"}}), "$0$");
}

INSTANTIATE_TEST_SUITE_P(Engines, ClubGameTest, ::testing::ValuesIn(test::Engines()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mt::club
