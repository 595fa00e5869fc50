// The club game's start with its tries, the rewards of the account table's
// places, and the member's row in the club list.

#include "club/club_game.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/club/fake_poster.h"

namespace mt {
namespace {

using test::FakePoster;

constexpr char kResults[] = "$20 150 3.5 1 18 40 0 #$";

TEST(ClubGame, StartTriesThreeTimesWithTheWaitsBetween) {
  struct Case {
    const char* what;
    std::deque<std::optional<std::string>> answers;
    std::optional<std::int64_t> id;
    std::vector<int> waits;
  };
  const Case cases[] = {
      {"at once", {kResults, "$5$"}, 5, {}},
      {"third try", {kResults, std::nullopt, "fail", "$9$"}, 9, {2000, 3000}},
      {"never", {kResults, "fail", "fail", "no"}, std::nullopt, {2000, 3000, 0}},
      {"results unread", {std::nullopt}, std::nullopt, {0}},
      {"results cut", {"$20 150 3.5 1$"}, std::nullopt, {0}},
  };
  for (const Case& c : cases) {
    FakePoster poster(c.answers);
    std::vector<int> waits;
    const auto start = BeginClubGame(poster, "Ivan", "pw", [&](int ms) { waits.push_back(ms); });
    EXPECT_EQ(waits, c.waits) << c.what;
    ASSERT_EQ(start.has_value(), c.id.has_value()) << c.what;
    if (!start) continue;
    EXPECT_EQ(start->gameId, *c.id) << c.what;
    EXPECT_EQ(start->results.kon, 20) << c.what;
    EXPECT_EQ(start->results.konL, 18) << c.what;
    EXPECT_DOUBLE_EQ(start->results.rating, 3.5) << c.what;
  }
}

TEST(ClubGame, PlacesEarnZors) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {{1, 25}, {2, 10}, {10, 10}, {11, 0}, {0, 0}, {-1, 0}};
  for (const auto& [place, zors] : cases) EXPECT_EQ(PlaceReward(place), zors) << place;
}

TEST(ClubGame, AccountRowInBothModes) {
  TZorGame results;
  results.kon = 122;
  results.konL = 2;
  results.score = -14;
  results.rating = 2.5;
  const std::string name = "Ivan" + std::string(16, ' ');
  EXPECT_EQ(AccountClubRow("Ivan", results, 1), name + "    " + "  2" + "    " + "   -14");
  // 2.5 rounds to the even 2, 3.5 to 4.
  EXPECT_EQ(AccountClubRow("Ivan", results, 2), name + "  " + "    122" + "  " + "     2");
  results.rating = 3.5;
  EXPECT_EQ(AccountClubRow("A_very_long_nick_name_x", results, 2), "A_very_long_nick_nam" + std::string("  ") + "    122" + "  " + "     4");
}

}  // namespace
}  // namespace mt
