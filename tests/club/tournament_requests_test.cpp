// The requests of the tournament's table script: the forms they send, and
// what is made of each answer, of a refusal and of none.

#include "club/tournament_requests.h"

#include <gtest/gtest.h>

#include "tests/club/fake_poster.h"

namespace mt {
namespace {

using test::FakePoster;
using test::SentRequest;

std::optional<std::string> Answer(const char* text) { return text ? std::optional<std::string>(text) : std::nullopt; }

// A tables answer: table 10 first, each with a seat-1 nick of its own.
std::string TablesAnswer(int records) {
  std::string answer;
  for (int t = 10; t > 10 - records; --t) {
    const std::string n = std::to_string(t);
    for (const std::string& piece : {std::string("$"), n, std::string(" 10.0.0.5 "), std::to_string(5000 + t),
                                     std::string(" 2 0 X Nick"), n, std::string(" 1"), n})
      answer += piece;
    answer += " 4 1.5 Ukraine Kiev W X X 0 0 0 X X X X X 0 0 0 X X X X*";
  }
  return answer;
}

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

TEST(TournamentTopTen, ReadsPlaceNickCityCountrySexAndValue) {
  FakePoster poster({"$1 Anna Kiev 1-047 W 118*$2 Boris Moscow 1-001 M 97*"});
  const auto lines = ReadTournamentTopTen(poster, TournamentKind::Score);
  ASSERT_TRUE(lines);
  const std::vector<TourTopLine> expected = {{1, "Anna", "Kiev", "1-047", 'W', "118"},
                                             {2, "Boris", "Moscow", "1-001", 'M', "97"}};
  EXPECT_EQ(*lines, expected);
}

TEST(TournamentTopTen, LeavesOutLinesItCannotRead) {
  struct Case {
    const char* what;
    TournamentKind kind;
    const char* answer;
    std::size_t lines;
  };
  const Case cases[] = {
      {"an empty list", TournamentKind::Score, "", 0},
      {"a short line", TournamentKind::Score, "$1 Anna Kiev 1-047 W*$2 Boris Moscow 1-001 M 97*", 1},
      {"a score that is no number", TournamentKind::Score, "$1 Anna Kiev 1-047 W 11x*", 0},
      {"a score that is a real", TournamentKind::Score, "$1 Anna Kiev 1-047 W 11.5*", 0},
      {"a rating that is a real", TournamentKind::Rating, "$1 Anna Kiev 1-047 W -2.75*", 1},
      {"a rating that is no number", TournamentKind::Rating, "$1 Anna Kiev 1-047 W 2,7x*", 0},
      {"deals that are no number", TournamentKind::Deals, "$1 Anna Kiev 1-047 W many*", 0},
      {"a place that is no number", TournamentKind::Score, "$one Anna Kiev 1-047 W 118*", 0},
      {"an unclosed last line", TournamentKind::Score, "$1 Anna Kiev 1-047 W 118*$2 Boris Mos", 1},
  };
  for (const Case& c : cases) {
    FakePoster poster({c.answer});
    const auto lines = ReadTournamentTopTen(poster, c.kind);
    ASSERT_TRUE(lines) << c.what;
    EXPECT_EQ(lines->size(), c.lines) << c.what;
  }
}

TEST(TournamentTopTen, FailsWithoutAListAnswer) {
  for (const char* answer : {static_cast<const char*>(nullptr), "fail", "unknown\n"}) {
    FakePoster poster({Answer(answer)});
    EXPECT_EQ(ReadTournamentTopTen(poster, TournamentKind::Deals), std::nullopt) << (answer ? answer : "(none)");
  }
}

TEST(TourTables, AskForTheTablesOfThisGame) {
  FakePoster poster({TablesAnswer(10)});
  ASSERT_TRUE(ReadTourTables(poster));
  const SentRequest expected{"POST", "club/tables", {{"readtable310", "67"}, {"gid", "67"}}};
  EXPECT_EQ(poster.sent, std::vector<SentRequest>{expected});
}

TEST(TourTables, TheFirstRecordIsTableTenAndTheLastTableOne) {
  FakePoster poster({TablesAnswer(10)});
  const std::optional<TourTables> tables = ReadTourTables(poster);
  ASSERT_TRUE(tables);
  for (int t = 1; t <= kTourTables; ++t) {
    const TZorTable3& table = (*tables)[static_cast<std::size_t>(t - 1)];
    EXPECT_EQ(table.seats[0].nick, std::string("Nick").append(std::to_string(t)));
    EXPECT_EQ(table.port, 5000 + t);
  }
  TZorTable3 table1;
  table1.ip = "10.0.0.5";
  table1.port = 5001;
  table1.free = "2";
  table1.seats[0] = {"Nick1", 11, 4, 1.5, "Ukraine", "Kiev", 'W', "X"};
  table1.seats[1] = table1.seats[2] = ClearedClient();
  EXPECT_EQ((*tables)[0], table1);
}

TEST(TourTables, TablesTheAnswerDoesNotReachAreAsBeforeAnyRead) {
  FakePoster poster({TablesAnswer(3)});
  const std::optional<TourTables> tables = ReadTourTables(poster);
  ASSERT_TRUE(tables);
  EXPECT_EQ((*tables)[7].seats[0].nick, "Nick8");
  for (std::size_t t = 0; t < 7; ++t) EXPECT_EQ((*tables)[t], TZorTable3{}) << t + 1;
  EXPECT_EQ(TZorTable3{}.ip, "0.0.0.0");
  EXPECT_EQ(TZorTable3{}.seats[2], (TZorClient{"X", 0, 0, 0, "X", "X", 'M', "X"}));
}

TEST(TourTables, FailWithoutWholeRecords) {
  const char* answers[] = {nullptr, "fail", "", "$10 10.0.0.5 5010 3 0 X X 0 0 0 X X X X X 0 0",
                           "$10 10.0.0.5 port 3 0 X*", "$10 10.0.0.5 5010 3 0 X Anna many 0 0 X X X X*",
                           "$10 10.0.0.5 5010 3 0 X Anna 1 0 high X X X X*"};
  for (const char* answer : answers) {
    FakePoster poster({Answer(answer)});
    EXPECT_EQ(ReadTourTables(poster), std::nullopt) << (answer ? answer : "(none)");
  }
}

TEST(TourServerInfo, StatusLetterAndTextWithBlanks) {
  struct Case {
    const char* answer;
    std::optional<TourServerInfo> info;
  };
  const Case cases[] = {
      {"$Y Welcome_to_the_spring_cup$", TourServerInfo{'Y', "Welcome to the spring cup"}},
      {"$N Back_at_nine$", TourServerInfo{'N', "Back at nine"}},
      {"$Yes #$", TourServerInfo{'Y', ""}},
      {"$$", TourServerInfo{'X', ""}},
      {"fail", std::nullopt},
      {"$Y unclosed", std::nullopt},
      {nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    FakePoster poster({Answer(c.answer)});
    EXPECT_EQ(ReadServerInfo(poster), c.info) << (c.answer ? c.answer : "(none)");
    const SentRequest expected{"POST", "club/tables", {{"serverinforead", "0"}, {"gid", "67"}}};
    EXPECT_EQ(poster.sent, std::vector<SentRequest>{expected});
  }
}

TEST(TourSeatWrite, SendsTheSeatsRecordAndTheAskingMember) {
  FakePoster poster({"$ok a1b2c3d4e5f$"});
  const TZorClient boris{"Boris", 14, 3, -2.5, "Russia", "Moscow", 'M', "93.1.2.3"};
  WriteSeat(poster, 7, 2, SeatCan::Take, boris, "Boris", "secret1");
  const SentRequest expected{"POST",
                             "club/tables",
                             {{"client3on2", "0"},
                              {"gid", "67"},
                              {"num", "7"},
                              {"can", "1"},
                              {"nick2", "Boris"},
                              {"score2", "14"},
                              {"kon2", "3"},
                              {"rating2", "-2.5"},
                              {"country2", "Russia"},
                              {"city2", "Moscow"},
                              {"sex2", "M"},
                              {"ip2", "93.1.2.3"},
                              {"nick", "Boris"},
                              {"pw", "secret1"}}};
  EXPECT_EQ(poster.sent, std::vector<SentRequest>{expected});
}

TEST(TourSeatWrite, TheClubsAnswer) {
  struct Case {
    SeatCan can;
    const char* answer;
    SeatWriteAnswer result;
  };
  const Case cases[] = {
      {SeatCan::Take, "$ok a1b2c3d4e5f$", {SeatWrite::Done, "a1b2c3d4e5f"}},
      {SeatCan::Take, "is", {SeatWrite::Taken, ""}},
      {SeatCan::Take, "ip\r\n", {SeatWrite::SameAddress, ""}},
      {SeatCan::Take, "no", {SeatWrite::Failed, ""}},
      {SeatCan::Take, "fail", {SeatWrite::Failed, ""}},
      {SeatCan::Take, nullptr, {SeatWrite::Failed, ""}},
      // A seat the connection cannot prove is no seat.
      {SeatCan::Take, "ok", {SeatWrite::Failed, ""}},
      {SeatCan::Take, "$ok a1b2c3d4e5$", {SeatWrite::Failed, ""}},
      {SeatCan::Take, "$ok a1b2c3d4e5f6$", {SeatWrite::Failed, ""}},
      {SeatCan::Take, "$ok A1B2C3D4E5F$", {SeatWrite::Failed, ""}},
      {SeatCan::Take, "$ok a1b2c3/4e5f$", {SeatWrite::Failed, ""}},
      {SeatCan::Take, "$ok a1b2c3d4e5f X$", {SeatWrite::Failed, ""}},
      {SeatCan::Take, "$is a1b2c3d4e5f$", {SeatWrite::Failed, ""}},
      {SeatCan::GiveUp, "ok", {SeatWrite::Done, ""}},
      {SeatCan::GiveUp, "no", {SeatWrite::Failed, ""}},
      {SeatCan::GiveUp, "Tokyo", {SeatWrite::Failed, ""}},
      {SeatCan::Clear, "ok", {SeatWrite::Done, ""}},
      {SeatCan::Clear, "is", {SeatWrite::Taken, ""}},
      {SeatCan::Clear, nullptr, {SeatWrite::Failed, ""}},
  };
  for (const Case& c : cases) {
    FakePoster poster({Answer(c.answer)});
    EXPECT_EQ(WriteSeat(poster, 1, 1, c.can, ClearedClient(), "Boris", "secret1"), c.result)
        << static_cast<int>(c.can) << " " << (c.answer ? c.answer : "(none)");
  }
}

TEST(TourSeatWrite, ACleanedSeatIsNobody) {
  FakePoster poster({"ok"});
  WriteSeat(poster, 3, 1, SeatCan::Clear, ClearedClient(), "Boris", "secret1");
  ASSERT_EQ(poster.sent.size(), 1u);
  const ClubFields& fields = poster.sent[0].fields;
  const ClubFields record(fields.begin() + 4, fields.begin() + 12);
  EXPECT_EQ(record, (ClubFields{{"nick1", "X"},
                                {"score1", "0"},
                                {"kon1", "0"},
                                {"rating1", "0"},
                                {"country1", "X"},
                                {"city1", "X"},
                                {"sex1", "X"},
                                {"ip1", "X"}}));
  EXPECT_EQ(ClearedClient('M').sex, 'M');
}

TEST(TourSeatRead, ReadsTheOccupant) {
  struct Case {
    const char* answer;
    std::optional<TZorClient> client;
  };
  const Case cases[] = {
      {"$Anna 12 3 1.5 Ukraine Kiev Woman X$", TZorClient{"Anna", 12, 3, 1.5, "Ukraine", "Kiev", 'W', "X"}},
      {"$X 0 0 0 X X X X$", TZorClient{"X", 0, 0, 0, "X", "X", 'X', "X"}},
      {"$Anna 12 3$", TZorClient{"Anna", 12, 3, 0, "X", "X", 'M', "X"}},
      {"$Anna twelve 3 1.5 Ukraine Kiev W X$", std::nullopt},
      {"$Anna 12 3 1,5 Ukraine Kiev W X$", std::nullopt},
      {"$Anna 12 3 1.5 Ukraine Kiev W X", std::nullopt},
      {"fail", std::nullopt},
      {nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    FakePoster poster({Answer(c.answer)});
    EXPECT_EQ(ReadSeat(poster, 9, 3), c.client) << (c.answer ? c.answer : "(none)");
    const SentRequest expected{"POST", "club/tables", {{"readclient3", "0"}, {"gid", "67"}, {"num", "9"}}};
    EXPECT_EQ(poster.sent, std::vector<SentRequest>{expected});
  }
}

TEST(TourStandingRead, AMemberWithoutStandingStartsAtNothing) {
  struct Case {
    const char* answer;
    std::optional<TourStanding> standing;
  };
  const Case cases[] = {
      {"$15 4 3.75$", TourStanding{15, 4, 3.75}},
      {"$-20 1 -20$", TourStanding{-20, 1, -20}},
      {"$-1 0 0$", TourStanding{0, 0, 0}},
      {"$15 4$", std::nullopt},
      {"$15 four 3.75$", std::nullopt},
      {"fail", std::nullopt},
      {nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    FakePoster poster({Answer(c.answer)});
    EXPECT_EQ(ReadOwnStanding(poster, "Boris"), c.standing) << (c.answer ? c.answer : "(none)");
    const SentRequest expected{"POST", "club/tables", {{"readrating67", "0"}, {"nick", "Boris"}}};
    EXPECT_EQ(poster.sent, std::vector<SentRequest>{expected});
  }
}

TEST(TourPlaceRead, SendsTheValueInTheFieldOfItsKind) {
  struct Case {
    TournamentKind kind;
    double value;
    ClubFields fields;
  };
  const Case cases[] = {
      {TournamentKind::Score, 42, {{"places67", "0"}, {"score1", "42"}}},
      {TournamentKind::Rating, -2.5, {{"placer67", "0"}, {"rating1", "-2.5"}}},
      {TournamentKind::Deals, 7, {{"placek67", "0"}, {"kon1", "7"}}},
  };
  for (const Case& c : cases) {
    FakePoster poster({"$3$"});
    EXPECT_EQ(ReadTourPlace(poster, c.kind, c.value), 3);
    EXPECT_EQ(poster.sent, (std::vector<SentRequest>{{"POST", "club/tables", c.fields}}));
  }
  for (const char* answer : {static_cast<const char*>(nullptr), "fail", "$$"}) {
    FakePoster poster({Answer(answer)});
    EXPECT_EQ(ReadTourPlace(poster, TournamentKind::Score, 1), std::nullopt) << (answer ? answer : "(none)");
  }
}

}  // namespace
}  // namespace mt
