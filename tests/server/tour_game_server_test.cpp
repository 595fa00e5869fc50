// The game server over real TCP on loopback, on each engine: seats taken
// with the table script over HTTP, three connections that play a whole game
// with the game core, the standings the table script then reports, and the
// ways a game breaks off. Then the server program itself, its tables split
// between two processes on one database.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "netplay/online_records.h"
#include "server/answers.h"
#include "server/tour_game_server.h"
#include "server/tour_results.h"
#include "tests/server/club_server_fixture.h"
#include "tests/server/server_process.h"
#include "tests/server/table_forms.h"
#include "tests/server/tour_connection.h"

namespace mt::club {
namespace {

using namespace std::chrono_literals;

constexpr std::array<const char*, 3> kNicks{"Anna", "Boris", "Vera"};
// Long enough for a whole game between three programs at full speed.
constexpr auto kGameLimit = 30s;

// How the table script reports a standing after games with these results.
std::string StandingAnswer(std::initializer_list<int> results) {
  TourStanding standing;
  for (const int r : results) standing = StandingAfter(standing, r);
  return Record({std::to_string(standing.score), std::to_string(standing.kon), RealText(standing.rating)});
}

class TourGameServerTest : public test::ClubServerFixture {
 protected:
  void SetUp() override {
    ClubServerFixture::SetUp();
    for (const char* nick : kNicks) ASSERT_EQ(Create(nick, "secret1"), "ok");
  }
  void TearDown() override {
    games.reset();
    ClubServerFixture::TearDown();
  }

  // The game server of tables 1 and 2 in this process, beside the fixture's HTTP server.
  void StartGames(const TableTimes& times = {}) {
    gamePort = test::FreeGamePort(2);
    ASSERT_NE(gamePort, 0);
    games.emplace(*store, GameServerOptions{"127.0.0.1", gamePort, {1, 2}, times});
    std::string error;
    ASSERT_TRUE(games->Start(&error)) << error;
  }
  std::string Tables(const test::Fields& fields, unsigned short httpPort) {
    return test::Post(httpPort, "/club/tables", test::Form(fields)).body;
  }
  // The three members take seats 1-3 of `table` over HTTP; their tokens.
  std::array<std::string, 3> TakeSeats(int table, unsigned short httpPort) {
    std::array<std::string, 3> tokens;
    for (int seat = 1; seat <= 3; ++seat) {
      const auto i = static_cast<std::size_t>(seat - 1);
      tokens[i] = test::TokenOf(Tables(test::SeatWrite(kNicks[i], table, seat, 1), httpPort));
      EXPECT_FALSE(tokens[i].empty()) << kNicks[i];
    }
    return tokens;
  }
  std::string StandingOf(const char* nick, unsigned short httpPort) {
    return Tables({{"gid", "67"}, {"readrating67", "0"}, {"nick", nick}}, httpPort);
  }
  // Three programs play a whole game at the table; each seat's results.
  net::OnlineResults PlayWholeGame(unsigned short tablePort, const std::array<std::string, 3>& tokens) {
    test::TourTableClients table(tablePort, tokens);
    // A chat line once all three sit at the table.
    EXPECT_TRUE(table.RunUntil([&] { return table.Player(1).Dealt() && table.Player(3).Dealt(); }, kGameLimit));
    table.Say(2, "good luck");
    EXPECT_TRUE(table.RunUntil([&] { return table.AllEnded(); }, kGameLimit));
    const std::vector<net::ChatLine> chat{{2, "good luck"}};
    EXPECT_EQ(table.Player(1).ChatLines(), chat);
    EXPECT_TRUE(table.Player(2).ChatLines().empty()) << "not back to its sender";
    EXPECT_EQ(table.Player(3).ChatLines(), chat);
    for (int seat = 1; seat <= 3; ++seat) {
      test::TourSeatPlayer& player = table.Player(seat);
      EXPECT_TRUE(player.Fault().empty()) << player.Fault();
      EXPECT_TRUE(player.Scored()) << "seat " << seat;
      EXPECT_TRUE(player.GameOver()) << "seat " << seat << " got the end";
      EXPECT_EQ(player.Results(), table.Player(1).Results()) << "seat " << seat;
    }
    return table.Player(1).Results();
  }

  std::optional<TourGameServer> games;
  unsigned short gamePort = 0;
};

TEST_P(TourGameServerTest, SeatsTakenOverHttpPlayAWholeGameAndTheTableScriptReportsTheStandings) {
  StartGames();
  const net::OnlineResults first = PlayWholeGame(gamePort + 1, TakeSeats(1, port));
  for (std::size_t i = 0; i < kNicks.size(); ++i) EXPECT_EQ(StandingOf(kNicks[i], port), StandingAnswer({first[i]}));
  EXPECT_EQ(Tables({{"gid", "67"}, {"readclient1", "0"}, {"num", "1"}}, port), "$X 0 0 0 X X X X$")
      << "the table is free again";
  // Again at the other table: the standings count both games.
  const net::OnlineResults second = PlayWholeGame(gamePort + 2, TakeSeats(2, port));
  for (std::size_t i = 0; i < kNicks.size(); ++i)
    EXPECT_EQ(StandingOf(kNicks[i], port), StandingAnswer({first[i], second[i]})) << kNicks[i];
}

TEST_P(TourGameServerTest, AConnectionWithAForgedOrForeignTokenIsClosed) {
  StartGames();
  const std::string anna = test::TokenOf(Tables(test::SeatWrite("Anna", 1, 1, 1), port));
  ASSERT_FALSE(anna.empty());
  const std::pair<unsigned short, std::string> attempts[] = {
      {gamePort + 1, *net::EncodeConnect({1, "forgedtoken"})},
      {gamePort + 2, *net::EncodeConnect({1, anna})},  // the seat is at table 1
      {gamePort + 1, *net::EncodeConnect({2, anna})},
  };
  for (const auto& [tablePort, connect] : attempts) {
    test::TourConnection connection(tablePort);
    connection.Send(connect);
    EXPECT_FALSE(connection.Next(5s)) << connect;
    EXPECT_TRUE(connection.Ended()) << connect;
  }
  test::TourConnection own(gamePort + 1);
  own.Send(*net::EncodeConnect({1, anna}));
  EXPECT_FALSE(own.Next(200ms));
  EXPECT_FALSE(own.Ended()) << "the seat's own connection waits for the others";
  EXPECT_FALSE(test::TokenOf(Tables(test::SeatWrite("Boris", 1, 2, 1), port)).empty());
}

TEST_P(TourGameServerTest, TheServerCallsTheTimeOfASilentSeat) {
  TableTimes quick;
  quick.move = 300ms;
  quick.grace = 200ms;
  StartGames(quick);
  test::TourTableClients table(gamePort + 1, TakeSeats(1, port));
  table.Silence(2);
  ASSERT_TRUE(table.RunUntil([&] { return table.AllEnded(); }, kGameLimit));
  for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(table.Player(seat).TimedOutSeat(), 2) << "seat " << seat;
  const net::OnlineResults forfeit = ForfeitResults(2);
  for (std::size_t i = 0; i < kNicks.size(); ++i) EXPECT_EQ(StandingOf(kNicks[i], port), StandingAnswer({forfeit[i]}));
}

TEST_P(TourGameServerTest, AProgramKilledMidGameEndsItForTheOthers) {
  StartGames();
  test::TourTableClients table(gamePort + 1, TakeSeats(1, port));
  ASSERT_TRUE(table.RunUntil([&] { return table.Player(3).Moves() >= 6; }, kGameLimit));
  table.Connection(3).Kill();
  ASSERT_TRUE(table.RunUntil([&] { return table.AllEnded(); }, kGameLimit));
  EXPECT_EQ(table.Player(1).AbortedSeat(), 3);
  EXPECT_EQ(table.Player(2).AbortedSeat(), 3);
  const net::OnlineResults forfeit = ForfeitResults(3);
  for (std::size_t i = 0; i < kNicks.size(); ++i) EXPECT_EQ(StandingOf(kNicks[i], port), StandingAnswer({forfeit[i]}));
}

TEST_P(TourGameServerTest, ATableHoldsAFewStrangersAtMost) {
  StartGames();
  std::vector<std::unique_ptr<test::TourConnection>> strangers;
  for (std::size_t i = 0; i < kMostConnectionsPerTable; ++i)
    strangers.push_back(std::make_unique<test::TourConnection>(gamePort + 1));
  test::TourConnection oneTooMany(gamePort + 1);
  EXPECT_FALSE(oneTooMany.Next(5s));
  EXPECT_TRUE(oneTooMany.Ended()) << "closed long before the ten seconds of a handshake";
  EXPECT_FALSE(strangers.front()->Next(10ms));
  EXPECT_FALSE(strangers.front()->Ended());
  strangers.clear();
  // Once the strangers have gone, the members play.
  const net::OnlineResults results = PlayWholeGame(gamePort + 1, TakeSeats(1, port));
  EXPECT_EQ(StandingOf(kNicks[0], port), StandingAnswer({results[0]}));
}

TEST_P(TourGameServerTest, TwoProgramsOnOneDatabaseServeATableEach) {
  const unsigned short base = test::FreeGamePort(2);
  ASSERT_NE(base, 0);
  const std::string gamePortText = std::to_string(base);
  test::ServerProcess first(db, {"--game-port", gamePortText, "--tables", "1-1"});
  test::ServerProcess second(db, {"--game-port", gamePortText, "--tables", "2-2"});
  ASSERT_NE(first.Port(), 0);
  ASSERT_NE(second.Port(), 0);
  // Seats taken through one program, the game played at the other's table
  // and the standings read from the first again.
  const net::OnlineResults results = PlayWholeGame(base + 2, TakeSeats(2, first.Port()));
  for (std::size_t i = 0; i < kNicks.size(); ++i)
    EXPECT_EQ(StandingOf(kNicks[i], first.Port()), StandingAnswer({results[i]}));
  const net::OnlineResults again = PlayWholeGame(base + 1, TakeSeats(1, second.Port()));
  for (std::size_t i = 0; i < kNicks.size(); ++i)
    EXPECT_EQ(StandingOf(kNicks[i], second.Port()), StandingAnswer({results[i], again[i]}));
}

TEST_P(TourGameServerTest, TheProgramRefusesTablesItCannotServe) {
  for (const char* tables : {"0-3", "4-2", "1-11", "x", "1-"}) {
    test::ServerProcess refused(db, {"--tables", tables});
    EXPECT_EQ(refused.Port(), 0) << tables;
  }
  // A table's port taken by another program.
  const unsigned short base = test::FreeGamePort(1);
  const int taken = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<unsigned short>(base + 1));
  ASSERT_EQ(::bind(taken, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(taken, 1), 0);
  test::ServerProcess blocked(db, {"--game-port", std::to_string(base)});
  EXPECT_EQ(blocked.Port(), 0);
  ::close(taken);
}

INSTANTIATE_TEST_SUITE_P(Engines, TourGameServerTest, ::testing::ValuesIn(test::Engines()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mt::club
