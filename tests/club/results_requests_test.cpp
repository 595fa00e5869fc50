// The records and statistics scripts' requests and the club game's start and
// end: the form each one sends, and what it makes of the answer.

#include "club/results_requests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "club/results_answers.h"
#include "tests/club/fake_poster.h"

namespace mt {
namespace {

using test::FakePoster;
using test::SentRequest;

const PassportEntry kPassport{"Ivan", "1-001", "\xCC\xEE\xF1\xEA\xE2\xE0", 'W'};

TEST(ResultsRequests, SendTheirFormsInOrder) {
  struct Case {
    const char* what;
    std::function<void(ClubPoster&)> send;
    SentRequest expected;
  };
  const std::array<std::int64_t, 12> line{20, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const Case cases[] = {
      {"list", [](ClubPoster& p) { ReadScoreList(p, kRecordsScriptPath, 367); },
       {"POST", "club/records", {{"gid", "367"}}}},
      {"count", [](ClubPoster& p) { ReadScoreCount(p, kRecordsScriptPath, 67); },
       {"POST", "club/records", {{"rgid", "67"}}}},
      {"neighbourhood", [](ClubPoster& p) { ReadNeighbourhood(p, "http://w/r.php", 167, "Ivan", "Kiev"); },
       {"POST", "http://w/r.php", {{"gid", "167"}, {"nick", "Ivan"}, {"city", "Kiev"}}}},
      {"write", [](ClubPoster& p) { WriteScore(p, kRecordsScriptPath, 67, kPassport, -12, "a1b2c3d4e5"); },
       {"POST",
        "club/records",
        {{"gid", "67"},
         {"nick", "Ivan"},
         {"city", kPassport.city},
         {"country", "1-001"},
         {"score", "-12"},
         {"R7", "W"},
         {"R8", "5.7f"},
         {"R9", "#"},
         {"R10", "#*"},
         {"game", "a1b2c3d4e5"}}}},
      {"chat",
       [](ClubPoster& p) {
         SendChatMessage(p, kRecordsScriptPath, kPassport, "Ivan_1", "pw&=", "12:05:33_09.10.2022_T", "Hi_there");
       },
       {"POST",
        "club/records",
        {{"gid", "100"},
         {"nick", "Ivan"},
         {"city", kPassport.city},
         {"country", "1-001"},
         {"score", "0"},
         {"R7", "W"},
         {"R8", "5.7f"},
         {"R9", "12:05:33_09.10.2022_T"},
         {"R10", "Hi_there*"},
         {"member", "Ivan_1"},
         {"pw", "pw&="}}}},
      {"stats", [](ClubPoster& p) { ReadStats(p, kStatsScriptPath); }, {"POST", "club/stats", {{"gid", "67"}}}},
      {"unique start", [](ClubPoster& p) { CountStart(p, kStatsScriptPath, true); },
       {"POST", "club/stats", {{"gid", "67"}, {"stat1", "1"}, {"stat2", "1"}}}},
      {"start", [](ClubPoster& p) { CountStart(p, kStatsScriptPath, false); },
       {"POST", "club/stats", {{"gid", "67"}, {"stat1", "1"}, {"stat2", "0"}}}},
      {"like", [](ClubPoster& p) { SendLike(p, kStatsScriptPath, "Vova", "Ivan_1", "x"); },
       {"POST", "club/stats", {{"gid", "67"}, {"stat3", "1"}, {"stat4", "Vova"}, {"member", "Ivan_1"}, {"pw", "x"}}}},
      {"game line", [&](ClubPoster& p) { SendGameLine(p, kStatsScriptPath, line); },
       {"POST",
        "club/stats",
        {{"gid", "67"}, {"R1", "20"}, {"R2", "1"}, {"R3", "6"}, {"R4", "0"}, {"R5", "0"}, {"R6", "0"}, {"R7", "0"},
         {"R8", "0"}, {"R9", "0"}, {"R10", "0"}, {"R11", "0"}, {"R12", "0"}}}},
      {"club game start", [](ClubPoster& p) { StartClubGame(p, "Ivan_1", "x"); },
       {"POST", "club/account", {{"nick", "Ivan_1"}, {"pw", "x"}, {"crdmerv3start", "0"}}}},
      {"club game end", [](ClubPoster& p) { EndClubGame(p, "Ivan_1", "x", 17, -4); },
       {"POST", "club/account",
        {{"nick", "Ivan_1"}, {"pw", "x"}, {"crdmerv3end", "17"}, {"crdmerv3balance", "-4"}}}},
  };
  for (const Case& c : cases) {
    FakePoster poster;
    c.send(poster);
    ASSERT_EQ(poster.sent.size(), 1u) << c.what;
    EXPECT_EQ(poster.sent.front(), c.expected) << c.what;
  }
}

TEST(ResultsRequests, ScoreListsKeepTheirFieldsAndLeaveOutBrokenRecords) {
  FakePoster poster({"$1 67 150 Ivan 1-001 Kiev M 5.7f # #*$2 67 x Bad 1-001 Kiev M 5.7f # #*$3 67 -4 Olga 2-014 "
                     "Rome W 5.7f # #*$4 67 9 Cut"});
  const auto list = ReadScoreList(poster, kRecordsScriptPath, 67);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].place, 1);
  EXPECT_EQ((*list)[0].score, 150);
  EXPECT_EQ((*list)[0].nick, "Ivan");
  EXPECT_EQ((*list)[0].gid, 67);
  EXPECT_EQ((*list)[1].score, -4);
  EXPECT_EQ((*list)[1].country, "2-014");
  EXPECT_EQ((*list)[1].city, "Rome");
  EXPECT_EQ((*list)[1].r07, "W");
  EXPECT_EQ((*list)[1].r10, "#");

  FakePoster silent;
  EXPECT_FALSE(ReadScoreList(silent, kRecordsScriptPath, 67));
  FakePoster empty({""});
  const auto none = ReadScoreList(empty, kRecordsScriptPath, 67);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

TEST(ResultsRequests, AWriteGivesThePlaceOrNothing) {
  struct Case {
    std::optional<std::string> answer;
    std::optional<std::int64_t> place;
  };
  const Case cases[] = {{"$7$", 7}, {"fail", std::nullopt}, {std::nullopt, std::nullopt}, {"$$", std::nullopt}};
  for (const Case& c : cases) {
    FakePoster poster({c.answer});
    EXPECT_EQ(WriteScore(poster, kRecordsScriptPath, 67, kPassport, 10, "token-0001"), c.place)
        << c.answer.value_or("(none)");
  }
}

TEST(ResultsRequests, StatisticsNeedTheirFirstSixteenFields) {
  const auto full = ParseStats("$120 40 7 Vova 300 15 90 30 2 1 0 0 0 0 0 0 0 #*");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->stat1, 120);
  EXPECT_EQ(full->stat2, 40);
  EXPECT_EQ(full->stat3, 7);
  EXPECT_EQ(full->stat4, "Vova");
  EXPECT_EQ(full->statX[0], 300);
  EXPECT_EQ(full->statX[3], 30);
  EXPECT_EQ(full->statX[5], 1);
  EXPECT_EQ(full->statZ, "#");
  for (const char* broken : {"$120 40 7 Vova 300 15 90 30 2 1 0 0 0 0 0*", "$1 2 x # 0 0 0 0 0 0 0 0 0 0 0 0 0 #*",
                             "120 40 7 Vova 300 15 90 30 2 1 0 0 0 0 0 0 0 #", "no"})
    EXPECT_FALSE(ParseStats(broken)) << broken;
}

TEST(ResultsRequests, CountedAnswersBeginWithOkAfterTheLastDollar) {
  struct Case {
    const char* answer;
    bool counted;
  };
  const Case cases[] = {{"$ok#", true}, {"x$okay#", true}, {"$ok", true},   {"$1$no#ok", false},
                        {"ok", false},  {"$ no#", false},  {"$fail#", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(ParseCounted(c.answer), c.counted) << c.answer;
}

TEST(ResultsRequests, ClubGameStartAndEnd) {
  FakePoster started({"$41$", "$0$", "no"});
  EXPECT_EQ(StartClubGame(started, "Ivan", "x"), 41);
  EXPECT_FALSE(StartClubGame(started, "Ivan", "x"));
  EXPECT_FALSE(StartClubGame(started, "Ivan", "x"));

  FakePoster ended({"$22 150 3.645454 2 0 0 0 # 1 25 525$", "$22 150 3.6 2 0 0 0 # 1 25$", "no"});
  const auto end = EndClubGame(ended, "Ivan", "x", 41, 6);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->results.kon, 22);
  EXPECT_EQ(end->results.best, 150);
  EXPECT_DOUBLE_EQ(end->results.rating, 3.645454);
  EXPECT_EQ(end->results.sessions, 2);
  EXPECT_EQ(end->results.konL, 0);
  EXPECT_EQ(end->place, 1);
  EXPECT_EQ(end->reward, 25);
  EXPECT_EQ(end->zors, 525);
  EXPECT_FALSE(EndClubGame(ended, "Ivan", "x", 41, 6)) << "a record without the balance";
  EXPECT_FALSE(EndClubGame(ended, "Ivan", "x", 41, 6));
}

}  // namespace
}  // namespace mt
