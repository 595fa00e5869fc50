// A tournament seat's connection to its game server, driven record by
// record: what it sends, what it applies, and how the game ends.

#include "netplay/online_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/dealing.h"
#include "core/legality.h"
#include "core/turn.h"
#include "netplay/move_clock.h"
#include "netplay/seat_numbers.h"

namespace mt::net {
namespace {

class RecordingWire : public Wire {
 public:
  void Send(int, std::string_view bytes) override { sent.emplace_back(bytes); }
  void Close(int) override { closed = true; }
  std::vector<std::string> sent;
  bool closed = false;
};

struct Events : OnlineTableEvents, TableEffects {
  void GameBegins() override { log.push_back("begins"); }
  void Dealt() override { log.push_back("dealt"); }
  void GameOverArrived() override { log.push_back("over"); }
  void SeatLeft(int seat) override { log.push_back("left " + std::to_string(seat)); }
  void SeatTimedOut(int seat) override { log.push_back("time " + std::to_string(seat)); }
  void ConnectionLost() override { log.push_back("lost"); }
  void ConnectionFailed() override { log.push_back("failed"); }
  void ChatArrived(const ChatLine& line) override {
    log.push_back("chat " + std::to_string(line.seat) + " " + line.text);
  }
  std::vector<std::string> log;
};

constexpr char kToken[] = "a1b2c3d4e5f";

struct Seat {
  explicit Seat(int seat) : session(match, wire, events, seat, kToken) {
    match.effects = &events;
    match.random = &random;
    match.options.FlyCards = false;
  }
  void Deal(std::uint64_t seed = 5) {
    DealState dealt;
    DealRandom shuffle(seed);
    ShuffleDeck(dealt, shuffle);
    ApplyClassicRule(dealt);
    session.Received(0, EncodeOnlineDeal(DealRecordOf(dealt)));
  }
  // The first legal move of the seat to move, as the server would relay it.
  std::string LegalMoveRecord() {
    SettleDeal(match);
    const int seat = SenderOfNextMove(match);
    for (int card = 1; card <= 4; ++card)
      for (int slot = 1; slot <= 9; ++slot)
        if (const MoveRecord put{MoveRecord::Kind::Put, card, slot}; IsLegalMove(match.deal, put))
          return *EncodeOnlineMove({put, seat});
    return {};
  }
  RecordingWire wire;
  Events events;
  DealRandom random{1};
  Match match;
  OnlineTableSession session;
};

TEST(OnlineTable, TheSeatProvesItselfWithItsTokenAndTheFirstDealBeginsTheGame) {
  Seat s(3);
  EXPECT_EQ(s.session.State(), TableLinkState::Connecting);
  s.session.Connected(0);
  ASSERT_EQ(s.wire.sent.size(), 1u);
  EXPECT_EQ(s.wire.sent[0], std::string("connect3") + kToken + "3");
  EXPECT_EQ(s.session.State(), TableLinkState::Connected);

  s.Deal();
  EXPECT_EQ(s.events.log, (std::vector<std::string>{"begins", "dealt"}));
  EXPECT_TRUE(s.match.kind.TourGame);
  EXPECT_EQ(s.match.kind.TourSeat, 3);
  EXPECT_EQ(s.match.deal.HandCount[kPlayerSeat], 4);
  EXPECT_EQ(s.session.TakeMovesApplied(), 1) << "the deal starts the clock";

  // Seat 1 says "To Begin"; its begin, split across two reads, is applied
  // here, and seat 2, at the deal's first position, plays.
  const std::string begin = *EncodeOnlineMove({{MoveRecord::Kind::Begin, 0, 0}, 1});
  s.session.Received(0, begin.substr(0, 7));
  s.session.Received(0, begin.substr(7) + *EncodeOnlineChat({1, "hi"}));
  EXPECT_EQ(s.match.deal.Phase, DealPhase::Playing);
  EXPECT_EQ(s.events.log.back(), "chat 1 hi");
  const std::string put = s.LegalMoveRecord();
  ASSERT_EQ(put.back(), '2');
  s.session.Received(0, put);
  EXPECT_EQ(s.session.TakeMovesApplied(), 2);
  EXPECT_EQ(s.session.State(), TableLinkState::Connected);
}

TEST(OnlineTable, ARecordThatDoesNotFitTheTableEndsTheConnection) {
  const struct {
    const char* what;
    std::string record;
  } cases[] = {
      {"the own seat's move sent back", *EncodeOnlineMove({{MoveRecord::Kind::Begin, 0, 0}, 2})},
      {"a move out of turn", *EncodeOnlineMove({{MoveRecord::Kind::Begin, 0, 0}, 3})},
      {"a move the rules forbid", *EncodeOnlineMove({{MoveRecord::Kind::Take, 0, 0}, 1})},
      {"a second deal", std::string()},
      {"bytes that are no record", std::string(20, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Seat s(2);
    s.session.Connected(0);
    s.Deal();
    if (c.record.empty())
      s.Deal(9);
    else
      s.session.Received(0, c.record);
    EXPECT_EQ(s.events.log.back(), "lost");
    EXPECT_TRUE(s.wire.closed);
    EXPECT_EQ(s.session.State(), TableLinkState::None);
  }
}

TEST(OnlineTable, TheServerEndsTheGameAndLaterNewsIsIgnored) {
  const struct {
    std::string record;
    const char* event;
    bool closes;
  } cases[] = {
      {*EncodeSeatNotice(RecordKind::Abort, 3), "left 3", true},
      {*EncodeSeatNotice(RecordKind::TimeUp, 1), "time 1", true},
      {EncodeGameOver(), "over", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    Seat s(2);
    s.session.Connected(0);
    s.Deal();
    s.session.Received(0, c.record + *EncodeSeatNotice(RecordKind::Abort, 1) + EncodeGameOver());
    EXPECT_EQ(s.events.log.back(), c.event);
    EXPECT_EQ(s.session.State(), TableLinkState::Ended);
    EXPECT_EQ(s.wire.closed, c.closes);
    s.session.Disconnected(0);
    EXPECT_EQ(s.events.log.back(), c.event) << "a close after the end is no loss";
  }
}

TEST(OnlineTable, AClosedConnectionIsAFailureBeforeTheGameAndALossDuringIt) {
  Seat before(1);
  before.session.Connected(0);
  before.session.Disconnected(0);
  EXPECT_EQ(before.events.log, std::vector<std::string>{"failed"});

  Seat during(1);
  during.session.Connected(0);
  during.Deal();
  during.session.Disconnected(0);
  EXPECT_EQ(during.events.log.back(), "lost");

  // Leaving from the lobby tells the server, and nothing is reported.
  Seat leaving(3);
  leaving.session.Connected(0);
  leaving.session.Leave();
  EXPECT_EQ(leaving.wire.sent.back(), "disA###############3");
  EXPECT_TRUE(leaving.wire.closed);
  leaving.session.Disconnected(0);
  EXPECT_TRUE(leaving.events.log.empty());
}

TEST(OnlineTable, OwnRecordsCarryTheOwnSeat) {
  Seat s(3);
  s.session.Connected(0);
  s.session.SendChat("good#game");  // refused: the text would end at '#'
  s.session.SendChat("gg");
  s.session.SendTimeOut();
  s.session.SendChat("after");
  EXPECT_EQ(s.wire.sent, (std::vector<std::string>{std::string("connect3") + kToken + "3", "sgg################3",
                                                   "TOut###############3"}));
  EXPECT_TRUE(s.wire.closed);
}

TEST(OnlineTable, ResultsAreTwiceTheOwnTotalLessTheOthersInSeatOrder) {
  // Local seat 3 is the own seat, local 1 the next in turn order.
  PerSeat<std::int32_t> totals{};
  totals[1] = 10;  // seat 3 when own seat is 2
  totals[2] = 4;   // seat 1
  totals[3] = 7;   // seat 2
  EXPECT_EQ(ResultsOfTotals(totals, 2), (OnlineResults{2 * 4 - 17, 2 * 7 - 14, 2 * 10 - 11}));
  EXPECT_EQ(ResultsOfTotals(totals, 3), (OnlineResults{10 * 2 - 11, 4 * 2 - 17, 7 * 2 - 14}));
}

TEST(MoveClock, CountsDownTheSeatToMoveAndWarnsTheOwnSeat) {
  MoveClock clock;
  EXPECT_FALSE(clock.Tick(true).ownTimeUp) << "a stopped clock does nothing";
  clock.Restart();
  EXPECT_EQ(clock.Seconds(), kMoveSeconds);
  std::vector<ClockSound> sounds;
  ClockStep step;
  for (int second = 0; second < kMoveSeconds; ++second) {
    step = clock.Tick(true);
    sounds.push_back(step.sound);
  }
  EXPECT_TRUE(step.ownTimeUp);
  EXPECT_EQ(step.seconds, 0);
  EXPECT_FALSE(clock.Running());
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), ClockSound::Tick), kMoveSeconds - kHurrySeconds - 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), ClockSound::Hurry), kHurrySeconds);
  EXPECT_EQ(sounds[kMoveSeconds - 1 - kHurrySeconds], ClockSound::Hurry) << "7 left is hurried";

  // Another seat's time runs silently and never ends the game here.
  clock.Restart();
  for (int second = 0; second < kMoveSeconds + 3; ++second) step = clock.Tick(false);
  EXPECT_EQ(step.sound, ClockSound::None);
  EXPECT_FALSE(step.ownTimeUp);
  EXPECT_EQ(step.seconds, 0);
}

}  // namespace
}  // namespace mt::net
