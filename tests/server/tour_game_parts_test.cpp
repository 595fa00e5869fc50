// The game server's plain parts: the tables a process serves, what a game is
// worth and the standing after it, and the server's own replay of a deal
// played by three seats as the program plays them.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "netplay/online_records.h"
#include "server/tour_game_server.h"
#include "server/tour_replay.h"
#include "server/tour_results.h"
#include "tests/server/tour_seat_player.h"

namespace mt::club {
namespace {

TEST(TourTableRange, TakesTwoTablesInOrderWithinTheTen) {
  struct Case {
    const char* text;
    std::optional<TableRange> range;
  };
  const Case cases[] = {
      {"1-10", TableRange{1, 10}}, {"1-5", TableRange{1, 5}}, {"6-10", TableRange{6, 10}},
      {"3-3", TableRange{3, 3}},   {"0-5", std::nullopt},     {"5-3", std::nullopt},
      {"1-11", std::nullopt},      {"1", std::nullopt},       {"-", std::nullopt},
      {"a-b", std::nullopt},       {"1-5-7", std::nullopt},   {" 1-5", std::nullopt},
      {"", std::nullopt},          {"+1-5", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTableRange(c.text), c.range) << c.text;
}

TEST(TourResults, TwiceOwnPointsLessTheOthersOrTheForfeit) {
  struct Case {
    std::array<int, 3> points;
    net::OnlineResults results;
  };
  const Case cases[] = {
      {{2, 1, 1}, {2, -1, -1}}, {{0, 0, 0}, {0, 0, 0}}, {{4, 0, 1}, {7, -5, -2}}, {{0, 3, 3}, {-6, 3, 3}}};
  for (const Case& c : cases) {
    SeatPoints points{};
    for (int seat = 1; seat <= 3; ++seat) points[seat] = c.points[static_cast<std::size_t>(seat - 1)];
    EXPECT_EQ(ResultsOf(points), c.results) << c.points[0] << " " << c.points[1] << " " << c.points[2];
  }
  EXPECT_EQ(ForfeitResults(1), (net::OnlineResults{-20, 10, 10}));
  EXPECT_EQ(ForfeitResults(3), (net::OnlineResults{10, 10, -20}));
}

TEST(TourResults, TheStandingCountsTheGameAndRatesTheMeanResult) {
  struct Case {
    TourStanding before;
    int result;
    long long score, kon;
    double rating;
  };
  const Case cases[] = {
      {{}, 5, 5, 1, 5},                     // the first game
      {{true, 10, 1, 10}, -4, 6, 2, 3},     // (10 - 4) / 2
      {{true, 7, 3, 2.5}, 0, 7, 4, 1.875},  // 7.5 / 4
      {{}, 300, 300, 1, 99.99},             // within the rating's limits
      {{true, -50, 1, -99.99}, -300, -350, 2, -99.99},
  };
  for (const Case& c : cases) {
    const TourStanding after = StandingAfter(c.before, c.result);
    EXPECT_TRUE(after.recorded);
    EXPECT_EQ(after.score, c.score) << c.result;
    EXPECT_EQ(after.kon, c.kon) << c.result;
    EXPECT_DOUBLE_EQ(after.rating, c.rating) << c.result;
  }
}

// The three seats and the replay, each fed what the server would relay.
struct Table {
  TourReplay replay;
  std::array<std::unique_ptr<test::TourSeatPlayer>, 3> seats;

  Table() {
    for (int seat = 1; seat <= 3; ++seat) seats[static_cast<std::size_t>(seat - 1)] = std::make_unique<test::TourSeatPlayer>(seat);
  }
  test::TourSeatPlayer& Seat(int seat) { return *seats[static_cast<std::size_t>(seat - 1)]; }
  void Deal(DealRandom& random) {
    const std::string deal = replay.Deal(random);
    ASSERT_EQ(deal.size(), net::kOnlineDealLength);
    for (auto& s : seats) s->Take(net::RecordKind::Deal, deal);
  }
  // Plays until the replay has scored the deal; every move a seat makes must
  // be the replay's next and be accepted.
  void Play() {
    for (int round = 0; round < 1000 && !replay.Over(); ++round) {
      for (int seat = 1; seat <= 3; ++seat) {
        for (const std::string& record : Seat(seat).Play()) {
          if (record[0] != 'h') continue;
          const net::Decoded<net::SeatMove> move = net::DecodeOnlineMove(record);
          ASSERT_TRUE(move) << move.error;
          ASSERT_EQ(replay.SenderOfNextMove(), seat) << record;
          ASSERT_TRUE(replay.Apply(move->move)) << "seat " << seat << " " << record;
          for (int other = 1; other <= 3; ++other)
            if (other != seat) Seat(other).Take(net::RecordKind::Move, record);
        }
      }
    }
    ASSERT_TRUE(replay.Over());
    EXPECT_EQ(replay.SenderOfNextMove(), 0);
  }
};

TEST(TourReplay, AgreesWithTheThreeSeatsOverManyDeals) {
  DealRandom random(20261213);
  int decided = 0;
  for (int deal = 0; deal < 60; ++deal) {
    Table table;
    table.Deal(random);
    EXPECT_EQ(table.replay.SenderOfNextMove(), 1) << "seat 1 begins";
    table.Play();
    for (int seat = 1; seat <= 3; ++seat) {
      test::TourSeatPlayer& s = table.Seat(seat);
      EXPECT_TRUE(s.Fault().empty()) << s.Fault();
      ASSERT_TRUE(s.Scored()) << "deal " << deal << " seat " << seat;
      EXPECT_EQ(s.Results(), table.replay.Results()) << "deal " << deal << " seat " << seat;
    }
    const net::OnlineResults results = table.replay.Results();
    EXPECT_EQ(results[0] + results[1] + results[2], 0);
    decided += results != net::OnlineResults{};
  }
  EXPECT_GT(decided, 30) << "most deals have a winner";
}

TEST(TourReplay, RefusesMovesTheRulesDoNotAllowAndChangesNothing) {
  TourReplay replay;
  EXPECT_EQ(replay.SenderOfNextMove(), 0) << "no deal yet";
  EXPECT_FALSE(replay.Apply({MoveRecord::Kind::Begin, 0, 0}));
  DealRandom random(7);
  replay.Deal(random);
  const MoveRecord refusedBeforeBegin[] = {
      {MoveRecord::Kind::Put, 1, 5}, {MoveRecord::Kind::Take, 0, 0}, {MoveRecord::Kind::Mark, 0, 1}};
  for (const MoveRecord& move : refusedBeforeBegin) EXPECT_FALSE(replay.Apply(move)) << static_cast<int>(move.kind);
  EXPECT_EQ(replay.SenderOfNextMove(), 1);
  ASSERT_TRUE(replay.Apply({MoveRecord::Kind::Begin, 0, 0}));
  // The seat at global position 1 of the core's tournament seats opens the play.
  EXPECT_EQ(replay.SenderOfNextMove(), 2);
  const MoveRecord refused[] = {
      {MoveRecord::Kind::Begin, 0, 0},  // once
      {MoveRecord::Kind::Put, 1, 1},    // slot 1 holds a dealt card
      {MoveRecord::Kind::Put, 5, 5},    // four cards in the hand
      {MoveRecord::Kind::Put, 0, 5},
      {MoveRecord::Kind::Mark, 0, 6},   // an empty slot
      {MoveRecord::Kind::Take, 0, 0},   // nothing selected
  };
  for (const MoveRecord& move : refused)
    EXPECT_FALSE(replay.Apply(move)) << static_cast<int>(move.kind) << " " << move.handSlot << " " << move.tableSlot;
  EXPECT_EQ(replay.SenderOfNextMove(), 2);
  EXPECT_TRUE(replay.Apply({MoveRecord::Kind::Put, 1, 5})) << "a lay in a free slot";
  EXPECT_EQ(replay.SenderOfNextMove(), 3);
  EXPECT_FALSE(replay.Over());
}

}  // namespace
}  // namespace mt::club
