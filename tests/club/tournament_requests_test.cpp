// The tournament's top ten: the form of each kind, and what is made of the
// answer or of none.

#include "club/tournament_requests.h"

#include <gtest/gtest.h>

#include "tests/club/fake_poster.h"

namespace mt {
namespace {

using test::FakePoster;
using test::SentRequest;

TEST(TournamentTopTen, AsksForItsKind) {
  const std::pair<TournamentKind, const char*> kinds[] = {
      {TournamentKind::Score, "top10s67"}, {TournamentKind::Rating, "top10r67"}, {TournamentKind::Deals, "top10k67"}};
  for (const auto& [kind, field] : kinds) {
    FakePoster poster({""});
    ASSERT_TRUE(ReadTournamentTopTen(poster, kind));
    const SentRequest expected{"POST", "club/tables", {{field, "0"}, {"nick", "z"}}};
    EXPECT_EQ(poster.sent, std::vector<SentRequest>{expected});
  }
}

TEST(TournamentTopTen, ReadsPlaceNickCityCountrySexAndScore) {
  FakePoster poster({"$1 Anna Kiev 1-047 W 118*$2 Boris Moscow 1-001 M 97*"});
  const auto lines = ReadTournamentTopTen(poster, TournamentKind::Score);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 2u);
  TZorRecord anna;
  anna.gid = kGameCode;
  anna.place = 1;
  anna.nick = "Anna";
  anna.city = "Kiev";
  anna.country = "1-047";
  anna.r07 = "W";
  anna.score = 118;
  EXPECT_EQ((*lines)[0], anna);
  EXPECT_EQ((*lines)[1].nick, "Boris");
  EXPECT_EQ((*lines)[1].score, 97);
}

TEST(TournamentTopTen, LeavesOutLinesItCannotRead) {
  struct Case {
    const char* what;
    const char* answer;
    std::size_t lines;
  };
  const Case cases[] = {
      {"an empty list", "", 0},
      {"a short line", "$1 Anna Kiev 1-047 W*$2 Boris Moscow 1-001 M 97*", 1},
      {"a score that is no number", "$1 Anna Kiev 1-047 W 11x*", 0},
      {"a place that is no number", "$one Anna Kiev 1-047 W 118*", 0},
      {"an unclosed last line", "$1 Anna Kiev 1-047 W 118*$2 Boris Mos", 1},
  };
  for (const Case& c : cases) {
    FakePoster poster({c.answer});
    const auto lines = ReadTournamentTopTen(poster, TournamentKind::Rating);
    ASSERT_TRUE(lines) << c.what;
    EXPECT_EQ(lines->size(), c.lines) << c.what;
  }
}

TEST(TournamentTopTen, FailsWithoutAListAnswer) {
  for (const std::optional<std::string>& answer : {std::optional<std::string>(), std::optional<std::string>("fail"),
                                                   std::optional<std::string>("unknown\n")}) {
    FakePoster poster({answer});
    EXPECT_EQ(ReadTournamentTopTen(poster, TournamentKind::Deals), std::nullopt) << answer.value_or("(none)");
  }
}

}  // namespace
}  // namespace mt
