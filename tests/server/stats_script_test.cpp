// The statistics script over real HTTP on loopback, on each engine: starts,
// likes and game lines counted, implausible lines refused.

#include <gtest/gtest.h>

#include "tests/server/club_server_fixture.h"

namespace mt::club {
namespace {

using test::Fields;

// A game line R1-R12 of this game's table.
Fields GameLine(const std::array<std::string, 12>& r) {
  Fields form{{"gid", "67"}};
  for (std::size_t i = 0; i < r.size(); ++i) {
    std::string name(1, 'R');
    name += std::to_string(i + 1);
    form.emplace_back(name, r[i]);
  }
  return form;
}

class StatsScriptTest : public test::ClubServerFixture {
 protected:
  std::string Stats(const Fields& fields) { return Script("stats", fields); }
  std::string Like(const std::string& shown, const std::string& member, const std::string& pw) {
    return Stats({{"gid", "67"}, {"stat3", "1"}, {"stat4", shown}, {"member", member}, {"pw", pw}});
  }
};

TEST_P(StatsScriptTest, StartsAndGameLinesAreCountedAndReadBack) {
  EXPECT_EQ(Stats({{"gid", "67"}}), "$0 0 0 # 0 0 0 0 0 0 0 0 0 0 0 0 0 #*") << "Stat4 '#' before the first like";
  EXPECT_EQ(Stats({{"gid", "67"}, {"stat1", "1"}, {"stat2", "1"}}), "$ok#");
  EXPECT_EQ(Stats({{"gid", "67"}, {"stat1", "1"}, {"stat2", "0"}}), "$ok#");
  EXPECT_EQ(Stats({{"gid", "67"}, {"stat1", "1"}}), "$ok#");
  EXPECT_EQ(Stats(GameLine({"3", "1", "30", "15", "2", "1", "0", "0", "0", "0", "0", "0"})), "$ok#");
  EXPECT_EQ(Stats(GameLine({"100000", "0", "7", "0", "0", "0", "0", "0", "0", "0", "0", "0"})), "$ok#")
      << "the edges";
  EXPECT_EQ(Stats({{"gid", "67"}}), "$3 1 0 # 100003 1 37 15 2 1 0 0 0 0 0 0 0 #*");
}

TEST_P(StatsScriptTest, ImplausibleGameLinesAreRefusedAndCountNothing) {
  using Line = std::array<std::string, 12>;
  const Line good{"3", "1", "30", "15", "2", "1", "0", "0", "0", "0", "0", "0"};
  struct Change {
    std::size_t field;  // 0 for R1
    const char* value;
  };
  const Change changes[] = {{0, "-1"}, {0, "100001"}, {1, "2"},  {1, "-1"}, {2, "31"}, {3, "16"},  {4, "1"},
                            {4, "3"},  {5, "2"},      {6, "1"},  {11, "1"}, {2, "x"},  {0, "1.5"}, {0, ""},
                            {0, "3'; DELETE FROM game_stats; --"}};
  for (const Change& c : changes) {
    Line line = good;
    line[c.field] = c.value;
    EXPECT_EQ(Stats(GameLine(line)), "fail") << "R" << c.field + 1 << "=" << c.value;
  }
  Fields shortLine = GameLine(good);
  shortLine.pop_back();
  EXPECT_EQ(Stats(shortLine), "fail") << "R12 missing";
  EXPECT_EQ(Stats({{"gid", "67"}}), "$0 0 0 # 0 0 0 0 0 0 0 0 0 0 0 0 0 #*");
}

TEST_P(StatsScriptTest, AMembersLikeCountsOnce) {
  ASSERT_EQ(Create("Anna", "secret1"), "ok");
  ASSERT_EQ(Create("Boris", "secret2"), "ok");
  EXPECT_EQ(Like("Anna", "Anna", "wrong1"), "no");
  EXPECT_EQ(Like("Anna", "Nobody", "secret1"), "no");
  EXPECT_EQ(Like("x'; DROP TABLE stat_likes; --", "Anna", "secret1"), "fail");
  EXPECT_EQ(Like("", "Anna", "secret1"), "fail");
  EXPECT_EQ(Stats({{"gid", "67"}}).substr(0, 9), "$0 0 0 # ");
  EXPECT_EQ(Like("Anna", "Anna", "secret1"), "$ok#");
  EXPECT_EQ(Like("Annushka", "anna", "secret1"), "$ok#") << "a repeat, whatever the case of the nick";
  EXPECT_EQ(Stats({{"gid", "67"}}).substr(0, 12), "$0 0 1 Anna ");
  const std::string boris = "\xC1\xEE\xF0\xE8\xF1";  // a passport's Cyrillic nick
  EXPECT_EQ(Like(boris, "Boris", "secret2"), "$ok#");
  EXPECT_EQ(Stats({{"gid", "67"}}).substr(0, 13), "$0 0 2 " + boris + " ");
}

TEST_P(StatsScriptTest, OnlyThisGamesTableIsServed) {
  ASSERT_EQ(Create("Anna", "secret1"), "ok");
  for (const char* gid : {"68", "067x", "", "-"}) {
    const auto with = [&](Fields form) {
      if (std::string(gid) != "-") form.emplace_back("gid", gid);
      return form;
    };
    EXPECT_EQ(Stats(with({{"stat1", "1"}})), "fail") << gid;
    EXPECT_EQ(Stats(with({{"stat3", "1"}, {"stat4", "Anna"}, {"member", "Anna"}, {"pw", "secret1"}})), "fail") << gid;
    EXPECT_EQ(Stats(with({})), "fail") << gid;
  }
  EXPECT_EQ(Stats({{"gid", "67"}}), "$0 0 0 # 0 0 0 0 0 0 0 0 0 0 0 0 0 #*");
}

INSTANTIATE_TEST_SUITE_P(Engines, StatsScriptTest, ::testing::ValuesIn(test::Engines()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mt::club
