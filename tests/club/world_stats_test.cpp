// The rows of the statistics window, and a like counted into them.

#include "club/world_stats.h"

#include <gtest/gtest.h>

namespace mt {
namespace {

TZorStat SomeStats() {
  TZorStat stats;
  stats.stat1 = 5120;
  stats.stat2 = 801;
  stats.stat3 = 44;
  stats.stat4 = "\xC2\xE5\xF0\xE0";  // "Вера"
  stats.statX = {1500, 31, 920, 580, 64, 12, 0, 0, 0, 0, 0, 0};
  return stats;
}

TEST(StatRows, LabelEveryCounter) {
  SetCurrentLanguage(ENG);
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"Number of starts", "5120"},
      {"Number of unique starts", "801"},
      {"Likes", "44"},
      {"Last Like", "Вера"},
      {"Games played with PC", "1500"},
      {"Cycles played with PC", "31"},
      {"Winning people (game with PC)", "920"},
      {"Loss of people (game with PC)", "580"},
      {"Games played Net", "64"},
      {"Games played Online", "12"},
  };
  const std::vector<StatRow> rows = StatRows(SomeStats());
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(Text(rows[k].label), expected[k].first);
    EXPECT_EQ(rows[k].value, expected[k].second) << expected[k].first;
  }
}

TEST(StatRows, NobodyBeforeTheFirstLike) {
  TZorStat stats = SomeStats();
  stats.stat4 = TZorStat{}.stat4;  // the placeholder, "#"
  EXPECT_EQ(StatRows(stats)[3].value, "");
}

TEST(StatRows, NoConnectInTheFirstValueOnly) {
  SetCurrentLanguage(ENG);
  const std::vector<StatRow> rows = StatRows(std::nullopt);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].value, "No Connect");
  for (std::size_t k = 1; k < rows.size(); ++k) EXPECT_EQ(rows[k].value, "") << k;
}

TEST(StatRows, AnOwnLikeCountsOnceMoreAndIsTheLast) {
  TZorStat stats = SomeStats();
  CountOwnLike(stats, "Anna");
  const std::vector<StatRow> rows = StatRows(stats);
  EXPECT_EQ(rows[2].value, "45");
  EXPECT_EQ(rows[3].value, "Anna");
}

}  // namespace
}  // namespace mt
