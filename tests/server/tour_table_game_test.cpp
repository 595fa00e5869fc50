// One table of the game server without sockets, on each engine's store: the
// seat's proof, the deal, the moves it lets through and those it drops, the
// chat, the clock, a seat that leaves or floods, and the standings of a game
// played out by three seats as the program plays them. Time is made up.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>

#include "netplay/online_records.h"
#include "server/tour_results.h"
#include "server/tour_table_game.h"
#include "tests/server/club_server_fixture.h"
#include "tests/server/tour_seat_player.h"

namespace mt::club {
namespace {

using namespace std::chrono_literals;

constexpr std::array<const char*, 3> kNicks{"Anna", "Boris", "Vera"};
constexpr std::array<const char*, 3> kTokens{"seat1token0", "seat2token0", "seat3token0"};
constexpr const char* kStranger = "Gleb";
constexpr const char* kStrangerToken = "othertoken0";

std::string Connect(int seat, const std::string& token) { return *net::EncodeConnect({seat, token}); }
std::string Connect(int seat) { return Connect(seat, kTokens[static_cast<std::size_t>(seat - 1)]); }
std::string Chat(int seat, const std::string& text) { return *net::EncodeOnlineChat({seat, text}); }
std::string MoveRecordOf(int seat, MoveRecord move) { return *net::EncodeOnlineMove({move, seat}); }
std::string Notice(net::RecordKind kind, int seat) { return *net::EncodeSeatNotice(kind, seat); }
const MoveRecord kBegin{MoveRecord::Kind::Begin, 0, 0};

// What one connection was sent, and whether it was closed.
struct Peer {
  std::vector<std::string> got;
  bool closed = false;
};

class TourTableGameTest : public test::ClubServerFixture {
 protected:
  void SetUp() override {
    ClubServerFixture::SetUp();
    for (const char* nick : kNicks) ASSERT_EQ(Create(nick, "secret1"), "ok");
    ASSERT_EQ(Create(kStranger, "secret1"), "ok");
    game.emplace(1, *store, TableTimes{});
  }

  void Seat(int seat) {
    const auto i = static_cast<std::size_t>(seat - 1);
    ASSERT_EQ(store->TakeSeat(1, seat, kNicks[i], "127.0.0.1", kTokens[i], true), SeatTake::Taken);
  }
  void Open(ConnectionId id) {
    game->Opened(id, now);
    Collect();
  }
  void Send(ConnectionId id, std::string_view bytes) {
    game->Received(id, bytes, now);
    Collect();
  }
  void Lose(ConnectionId id) {
    game->Lost(id);
    Collect();
  }
  void Pass(std::chrono::milliseconds time) {
    now += time;
    game->Tick(now);
    Collect();
  }
  void Collect() {
    for (TableAction& a : game->TakeActions()) {
      Peer& peer = peers[a.connection];
      EXPECT_FALSE(peer.closed) << "connection " << a.connection << " was closed already";
      if (a.kind == TableAction::Kind::Send)
        peer.got.push_back(std::move(a.bytes));
      else
        peer.closed = true;
    }
  }
  std::vector<std::string> Got(ConnectionId id) { return std::exchange(peers[id].got, {}); }
  bool Closed(ConnectionId id) { return peers[id].closed; }

  // The connection of seat s in the game at hand.
  ConnectionId Conn(int seat) const { return seated[static_cast<std::size_t>(seat - 1)]; }
  void ToSeat(int seat, std::string_view bytes) { Send(Conn(seat), bytes); }
  // The member of seat s sits down and connects on a new connection.
  void Join(int seat) {
    Seat(seat);
    seated[static_cast<std::size_t>(seat - 1)] = ++lastId;
    Open(lastId);
    Send(lastId, Connect(seat));
  }
  // The three members sit down and connect: the game starts with the deal.
  void StartGame() {
    for (int seat = 1; seat <= 3; ++seat) Join(seat);
    ASSERT_EQ(game->CurrentPhase(), TourTableGame::Phase::Playing);
    deal.clear();
    for (int seat = 1; seat <= 3; ++seat) {
      const std::vector<std::string> got = Got(Conn(seat));
      ASSERT_EQ(got.size(), 1u);
      if (seat > 1) {
        EXPECT_EQ(got[0], deal) << "one deal for all three";
      }
      deal = got[0];
    }
  }
  // The records sent to seats 1-3 since the last look.
  std::array<std::vector<std::string>, 3> Sent() { return {Got(Conn(1)), Got(Conn(2)), Got(Conn(3))}; }
  bool AllClosed() { return Closed(Conn(1)) && Closed(Conn(2)) && Closed(Conn(3)); }
  std::array<TourStanding, 3> Standings() {
    std::array<TourStanding, 3> standings;
    for (std::size_t i = 0; i < standings.size(); ++i) standings[i] = store->Standing(kNicks[i]).value_or(TourStanding{});
    return standings;
  }
  void ExpectTableFree() {
    for (const char* token : kTokens) EXPECT_FALSE(store->SeatOfToken(token)) << token;
    const auto tables = store->TourTables();
    ASSERT_TRUE(tables);
    EXPECT_FALSE(tables->back().playing) << "table 1 is listed last";
    EXPECT_EQ(game->CurrentPhase(), TourTableGame::Phase::Gathering);
  }

  GameClock::time_point now = GameClock::time_point(1h);
  std::optional<TourTableGame> game;
  std::map<ConnectionId, Peer> peers;
  std::array<ConnectionId, 3> seated{};
  std::array<std::unique_ptr<test::TourSeatPlayer>, 3> players;
  ConnectionId lastId = 0;
  std::string deal;
};

// Each seat's standing after `before` and a game with these results.
void ExpectStandings(const std::array<TourStanding, 3>& before, const net::OnlineResults& results,
                     const std::array<TourStanding, 3>& after, const std::string& what) {
  for (std::size_t i = 0; i < before.size(); ++i) {
    const TourStanding expected = StandingAfter(before[i], results[i]);
    EXPECT_TRUE(after[i].recorded) << what << " seat " << i + 1;
    EXPECT_EQ(after[i].score, expected.score) << what << " seat " << i + 1;
    EXPECT_EQ(after[i].kon, expected.kon) << what << " seat " << i + 1;
    EXPECT_NEAR(after[i].rating, expected.rating, 1e-9) << what << " seat " << i + 1;
  }
}

TEST_P(TourTableGameTest, AConnectionWithoutItsSeatsProofIsClosedWithoutAWord) {
  Seat(1);
  ASSERT_EQ(store->TakeSeat(2, 1, kStranger, "127.0.0.1", kStrangerToken, true), SeatTake::Taken);
  std::string seatDigits = Connect(1);
  seatDigits[7] = '2';  // seat 2 in the message, seat 1 in byte 20
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"a token nobody holds", Connect(1, "zzzzzzzzzzz")},
      {"the token of a seat at another table", Connect(1, kStrangerToken)},
      {"seat 1's token for seat 2", Connect(2, kTokens[0])},
      {"two seats in one record", seatDigits},
      {"a chat line first", Chat(1, "hello")},
      {"a move first", MoveRecordOf(1, kBegin)},
      {"bytes that are no record", "xyz"},
  };
  ConnectionId id = 100;
  for (const Case& c : cases) {
    Open(++id);
    Send(id, c.bytes);
    EXPECT_TRUE(Closed(id)) << c.what;
    EXPECT_TRUE(Got(id).empty()) << c.what;
  }
  EXPECT_EQ(game->SeatedCount(), 0);
  EXPECT_TRUE(store->SeatOfToken(kTokens[0])) << "a stranger's attempt leaves the seat with its holder";

  // A connection that says nothing has ten seconds.
  Open(200);
  Pass(9999ms);
  EXPECT_FALSE(Closed(200));
  Pass(1ms);
  EXPECT_TRUE(Closed(200));
  EXPECT_FALSE(game->NextDeadline()) << "nothing left to wait for";
}

TEST_P(TourTableGameTest, ASeatHasOneConnection) {
  Join(1);
  EXPECT_EQ(game->SeatedCount(), 1);
  Open(100);
  Send(100, Connect(1));
  EXPECT_TRUE(Closed(100)) << "the seat's second connection";
  EXPECT_FALSE(Closed(Conn(1)));
  Join(2);
  ToSeat(1, Chat(1, "hi"));
  EXPECT_EQ(Got(Conn(2)), std::vector<std::string>{Chat(1, "hi")}) << "the first connection still holds the seat";
  EXPECT_TRUE(Got(100).empty());
}

TEST_P(TourTableGameTest, ThreeSeatsGetOneDealAndTheTablePlays) {
  StartGame();
  const net::Decoded<net::DealRecord> decoded = net::DecodeOnlineDeal(deal);
  ASSERT_TRUE(decoded) << decoded.error;
  EXPECT_FALSE(decoded->figuresHavePoints) << "the classic rule";
  const auto tables = store->TourTables();
  ASSERT_TRUE(tables);
  EXPECT_TRUE(tables->back().playing);
  Open(100);
  Send(100, Connect(2));
  EXPECT_TRUE(Closed(100)) << "nobody joins a table in play";
  EXPECT_EQ(game->SeatedCount(), 3);
}

TEST_P(TourTableGameTest, OnlyTheSeatToMoveMovesAndOnlyAsTheRulesAllow) {
  StartGame();
  const std::array<std::vector<std::string>, 3> nothing{};
  std::string forged = MoveRecordOf(1, kBegin);
  forged.back() = '2';
  const MoveRecord lay{MoveRecord::Kind::Put, 1, 5};
  struct Case {
    const char* what;
    int from;
    std::string bytes;
  };
  const Case beforeBegin[] = {
      {"seat 2 begins", 2, MoveRecordOf(2, kBegin)},
      {"seat 1's begin under seat 2's digit", 1, forged},
      {"seat 1 lays before the begin", 1, MoveRecordOf(1, lay)},
      {"seat 2 lays before the begin", 2, MoveRecordOf(2, lay)},
      {"seat 1 takes before the begin", 1, MoveRecordOf(1, {MoveRecord::Kind::Take, 0, 0})},
  };
  for (const Case& c : beforeBegin) {
    ToSeat(c.from, c.bytes);
    EXPECT_EQ(Sent(), nothing) << c.what;
  }
  const std::string begin = MoveRecordOf(1, kBegin);
  ToSeat(1, begin);
  EXPECT_EQ(Sent(), (std::array<std::vector<std::string>, 3>{{{}, {begin}, {begin}}})) << "relayed unchanged";
  const Case afterBegin[] = {
      {"a second begin", 1, begin},
      {"seat 1 is not to move", 1, MoveRecordOf(1, lay)},
      {"seat 3 is not to move", 3, MoveRecordOf(3, lay)},
      {"seat 2 lays on a card", 2, MoveRecordOf(2, {MoveRecord::Kind::Put, 1, 1})},
      {"seat 2 lays a card it lacks", 2, MoveRecordOf(2, {MoveRecord::Kind::Put, 5, 5})},
      {"seat 2 marks an empty slot", 2, MoveRecordOf(2, {MoveRecord::Kind::Mark, 0, 7})},
      {"seat 2 takes nothing", 2, MoveRecordOf(2, {MoveRecord::Kind::Take, 0, 0})},
      {"seat 2 sends seat 1's results", 2, *net::EncodeResults({1, 2, -3}, 2)},
      {"seat 2 connects again", 2, Connect(2)},
  };
  for (const Case& c : afterBegin) {
    ToSeat(c.from, c.bytes);
    EXPECT_EQ(Sent(), nothing) << c.what;
  }
  EXPECT_FALSE(Closed(Conn(1)) || Closed(Conn(2)) || Closed(Conn(3))) << "refused records are dropped, not punished";
  const std::string seat2Lays = MoveRecordOf(2, lay);
  ToSeat(2, seat2Lays);
  EXPECT_EQ(Sent(), (std::array<std::vector<std::string>, 3>{{{seat2Lays}, {}, {seat2Lays}}}));
}

TEST_P(TourTableGameTest, ChatGoesToTheOtherSeatsUnderItsSendersSeat) {
  Join(1);
  Join(2);
  std::string claimed = Chat(2, "hello");
  claimed.back() = '3';
  ToSeat(2, claimed);
  EXPECT_EQ(Got(Conn(1)), std::vector<std::string>{Chat(2, "hello")}) << "before the game too";
  EXPECT_TRUE(Got(Conn(2)).empty());
  Join(3);
  ASSERT_EQ(game->CurrentPhase(), TourTableGame::Phase::Playing);
  Sent();
  ToSeat(3, Chat(3, "good luck"));
  EXPECT_EQ(Sent(), (std::array<std::vector<std::string>, 3>{{{Chat(3, "good luck")}, {Chat(3, "good luck")}, {}}}));
  std::string control = Chat(1, "bell");
  control[2] = '\x07';
  ToSeat(1, control);
  EXPECT_EQ(Sent(), (std::array<std::vector<std::string>, 3>{})) << "a line with a control byte is dropped";
}

TEST_P(TourTableGameTest, TheClockGivesEachMoveItsTimeAndGraceOnly) {
  // Each game: the moves made ten seconds apart, then the seat to move is silent.
  struct Case {
    std::vector<std::pair<int, MoveRecord>> moves;
    int silent;
  };
  const Case cases[] = {
      {{}, 1},
      {{{1, kBegin}}, 2},
      {{{1, kBegin}, {2, {MoveRecord::Kind::Put, 1, 5}}}, 3},
  };
  for (const Case& c : cases) {
    StartGame();
    for (const auto& [seat, move] : c.moves) {
      Pass(10s);
      ToSeat(seat, MoveRecordOf(seat, move));
    }
    Sent();
    const std::array<TourStanding, 3> before = Standings();
    Pass(29999ms);
    EXPECT_FALSE(AllClosed()) << "seat " << c.silent << " still has time";
    Pass(1ms);
    const std::string timeUp = Notice(net::RecordKind::TimeUp, c.silent);
    EXPECT_EQ(timeUp.back(), '0' + c.silent);
    EXPECT_EQ(Sent(), (std::array<std::vector<std::string>, 3>{{{timeUp}, {timeUp}, {timeUp}}})) << c.silent;
    EXPECT_TRUE(AllClosed());
    ExpectStandings(before, ForfeitResults(c.silent), Standings(), "time up");
    ExpectTableFree();
  }
}

TEST_P(TourTableGameTest, AGameBrokenOffCostsTheSeatAtFault) {
  struct Case {
    const char* what;
    std::function<void()> act;
    int seatAtFault;
    net::RecordKind notice;
  };
  const Case cases[] = {
      {"seat 1 says its time ran out",
       [this] {
         ToSeat(2, Notice(net::RecordKind::TimeOut, 2));  // not seat 2's turn: dropped
         ToSeat(1, Notice(net::RecordKind::TimeOut, 1));
       },
       1, net::RecordKind::TimeUp},
      {"seat 3's connection is lost", [this] { Lose(Conn(3)); }, 3, net::RecordKind::Abort},
      {"seat 2 leaves the table",
       [this] {
         ToSeat(1, MoveRecordOf(1, kBegin));
         ToSeat(2, Notice(net::RecordKind::LeaveTable, 2));
       },
       2, net::RecordKind::Abort},
      {"seat 1 floods the server",
       [this] {
         for (int i = 0; i <= static_cast<int>(kMostRecordsPerSecond); ++i) ToSeat(1, Chat(1, "spam"));
       },
       1, net::RecordKind::Abort},
      {"seat 3 sends a byte that is no record", [this] { ToSeat(3, "\x01"); }, 3,
       net::RecordKind::Abort},
  };
  for (const Case& c : cases) {
    StartGame();
    const std::array<TourStanding, 3> before = Standings();
    c.act();
    const std::string notice = Notice(c.notice, c.seatAtFault);
    const std::array<std::vector<std::string>, 3> sent = Sent();
    for (int seat = 1; seat <= 3; ++seat) {
      const std::vector<std::string>& got = sent[static_cast<std::size_t>(seat - 1)];
      // Whoever broke off gets no abort; a time-up goes to all three.
      if (seat == c.seatAtFault && c.notice == net::RecordKind::Abort) {
        EXPECT_TRUE(got.empty() || got.back() != notice) << c.what;
        continue;
      }
      ASSERT_FALSE(got.empty()) << c.what << " seat " << seat;
      EXPECT_EQ(got.back(), notice) << c.what << " seat " << seat;
    }
    EXPECT_TRUE(AllClosed()) << c.what;
    ExpectStandings(before, ForfeitResults(c.seatAtFault), Standings(), c.what);
    ExpectTableFree();
  }
}

TEST_P(TourTableGameTest, FortyRecordsASecondAreAllowed) {
  StartGame();
  Pass(1s);  // the connect record counts too
  const std::vector<std::string> lines(kMostRecordsPerSecond, Chat(2, "hi"));
  for (int second = 0; second < 3; ++second) {
    for (const std::string& line : lines) ToSeat(2, line);
    EXPECT_EQ(Got(Conn(1)), lines) << second;
    Pass(1s);
  }
  EXPECT_FALSE(Closed(Conn(2)));
  Pass(500ms);
  // All at once in one read, forty more and one too many.
  std::string burst;
  for (std::size_t i = 0; i <= kMostRecordsPerSecond; ++i) burst += Chat(2, "hi");
  ToSeat(2, burst);
  EXPECT_TRUE(Closed(Conn(2)));
  EXPECT_EQ(Got(Conn(1)).back(), Notice(net::RecordKind::Abort, 2));
}

TEST_P(TourTableGameTest, BeforeTheGameALostSeatIsFreedAndTheFirstSeatTakesTheTable) {
  Join(1);
  Join(2);
  const ConnectionId first = Conn(1);
  Lose(Conn(2));
  EXPECT_FALSE(store->SeatOfToken(kTokens[1])) << "seat 2 is free again";
  EXPECT_TRUE(store->SeatOfToken(kTokens[0]));
  EXPECT_FALSE(Closed(first));
  Join(2);
  Lose(first);
  EXPECT_FALSE(store->SeatOfToken(kTokens[1])) << "without seat 1 the table closes";
  EXPECT_TRUE(Closed(Conn(2))) << "and its seat's connection goes with it";
  EXPECT_EQ(game->SeatedCount(), 0);
}

TEST_P(TourTableGameTest, ASeatGivenUpMeanwhileLosesItsConnectionWhenTheTableNextChanges) {
  Join(1);
  Join(2);
  const ConnectionId boris = Conn(2);
  ASSERT_TRUE(store->LeaveSeat(1, 2, kNicks[1], SeatLeave::GiveUp));
  ASSERT_EQ(store->TakeSeat(1, 2, kStranger, "127.0.0.1", kStrangerToken, true), SeatTake::Taken);
  Join(3);
  EXPECT_TRUE(Closed(boris));
  EXPECT_EQ(game->CurrentPhase(), TourTableGame::Phase::Gathering);
  EXPECT_TRUE(store->SeatOfToken(kStrangerToken)) << "the seat's new holder keeps it";
  Open(100);
  Send(100, Connect(2, kStrangerToken));
  EXPECT_EQ(game->CurrentPhase(), TourTableGame::Phase::Playing) << "the new holder plays";
  EXPECT_EQ(Got(100).size(), 1u);
}

// Each record the table sent to a seat, handed to that seat's player.
void Deliver(const std::vector<std::string>& records, test::TourSeatPlayer& player) {
  for (const std::string& record : records) {
    net::RecordSplitter splitter(net::Sender::Server);
    splitter.Feed(record);
    const net::Piece piece = splitter.Next();
    ASSERT_EQ(piece.status, net::Piece::Status::Record) << record;
    player.Take(piece.kind, piece.bytes);
  }
}

TEST_P(TourTableGameTest, AGamePlayedOutIsScoredFromTheReplayIntoTheStandings) {
  // How each game ends once the deal is scored.
  struct Case {
    const char* what;
    std::function<void()> end;
    std::array<bool, 3> getEnd;
  };
  const Case cases[] = {
      {"seat 1 sends its results",
       [this] {
         const std::optional<std::string> results = players[0]->ResultsRecord();
         ASSERT_TRUE(results);
         ToSeat(1, *results);
       },
       {true, true, true}},
      {"seat 1 says nothing for 30 s",
       [this] {
         Pass(29999ms);
         EXPECT_FALSE(AllClosed());
         Pass(1ms);
       },
       {true, true, true}},
      {"seat 1 leaves", [this] { Lose(Conn(1)); }, {false, true, true}},
  };
  for (const Case& c : cases) {
    StartGame();
    for (int seat = 1; seat <= 3; ++seat) {
      players[static_cast<std::size_t>(seat - 1)] = std::make_unique<test::TourSeatPlayer>(seat);
      players[static_cast<std::size_t>(seat - 1)]->Take(net::RecordKind::Deal, deal);
    }
    const std::array<TourStanding, 3> before = Standings();
    std::optional<std::string> results;
    for (int round = 0; round < 1000 && game->CurrentPhase() == TourTableGame::Phase::Playing; ++round) {
      for (int seat = 1; seat <= 3 && game->CurrentPhase() == TourTableGame::Phase::Playing; ++seat) {
        // A person's pace, far below the flood limit.
        Pass(200ms);
        for (const std::string& record : players[static_cast<std::size_t>(seat - 1)]->Play()) ToSeat(seat, record);
        const std::array<std::vector<std::string>, 3> sent = Sent();
        for (std::size_t i = 0; i < 3; ++i) Deliver(sent[i], *players[i]);
      }
    }
    ASSERT_EQ(game->CurrentPhase(), TourTableGame::Phase::Scored) << c.what;
    EXPECT_EQ(game->NextDeadline(), now) << "the standings are written at once, after the last move went out";
    Pass(0ms);
    for (const auto& player : players) {
      EXPECT_TRUE(player->Fault().empty()) << player->Fault();
      ASSERT_TRUE(player->Scored()) << c.what;
      EXPECT_EQ(player->Results(), players[0]->Results()) << "every seat computes the same";
    }
    ExpectStandings(before, players[0]->Results(), Standings(), c.what);
    c.end();
    const std::array<std::vector<std::string>, 3> sent = Sent();
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(sent[i], c.getEnd[i] ? std::vector<std::string>{net::EncodeGameOver()} : std::vector<std::string>{})
          << c.what << " seat " << i + 1;
    EXPECT_TRUE(AllClosed()) << c.what;
    ExpectTableFree();
  }
}

TEST_P(TourTableGameTest, AGameLeftInPlayByAStoppedServerIsFreedAtStart) {
  for (int seat = 1; seat <= 3; ++seat) Seat(seat);
  EXPECT_FALSE(store->StartTablePlay(1, {kTokens[0], kTokens[1], kStrangerToken})) << "the seats' holders differ";
  EXPECT_FALSE(store->StartTablePlay(2, {kTokens[0], kTokens[1], kTokens[2]})) << "another table";
  game->Recover();
  EXPECT_TRUE(store->SeatOfToken(kTokens[2])) << "seats at a table not in play wait for their players";
  ASSERT_TRUE(store->StartTablePlay(1, {kTokens[0], kTokens[1], kTokens[2]}));
  EXPECT_FALSE(store->StartTablePlay(1, {kTokens[0], kTokens[1], kTokens[2]})) << "it plays already";
  game->Recover();
  ExpectTableFree();
}

INSTANTIATE_TEST_SUITE_P(Engines, TourTableGameTest, ::testing::ValuesIn(test::Engines()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mt::club
