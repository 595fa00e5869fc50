// Whole network games between machines joined by in-memory wires: the
// host's and clients' sessions, their checks, relaying, departures and
// rejoining, with the bytes cut into pieces the way a TCP stream may cut them.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "netplay/deal_record.h"
#include "netplay/move_record.h"
#include "netplay/seat_numbers.h"
#include "core/start_deal.h"
#include "tools/match/net_participant.h"

namespace mt {
namespace {

using net::Wire;
using net::WireListener;

// Machine 0 is the host; machine i > 0 a client, whose connection on the
// host is numbered i. A send arrives later, cut into pieces of at most
// `piece` bytes (0: whole), after what was sent before it on the same link.
class MemoryNet {
 public:
  explicit MemoryNet(std::size_t piece = 0, std::uint64_t seed = 7) : piece_(piece), random_(seed) {}

  Wire& WireOf(int machine) {
    auto& wire = wires_[machine];
    if (!wire) wire = std::make_unique<End>(*this, machine);
    return *wire;
  }
  void Attach(int machine, WireListener& listener) { listeners_[machine] = &listener; }
  // A client connects to the host.
  void Connect(int client) {
    Post(0, [this, client] { listeners_[0]->Connected(client); });
    Post(client, [this, client] { listeners_[client]->Connected(0); });
  }
  // The client's machine is gone: the host sees the connection close.
  void Kill(int client) {
    closedBy_[client] = client;
    listeners_.erase(client);
    Post(0, [this, client] { listeners_[0]->Disconnected(client); });
  }
  // Delivers one event; false when nothing is under way.
  bool Pump() {
    if (events_.empty()) return false;
    auto [machine, deliver] = std::move(events_.front());
    events_.pop_front();
    if (listeners_.count(machine)) deliver();
    return true;
  }
  bool Idle() const { return events_.empty(); }

 private:
  class End : public Wire {
   public:
    End(MemoryNet& net, int machine) : net_(net), machine_(machine) {}
    void Send(int connection, std::string_view bytes) override {
      const int client = machine_ == 0 ? connection : machine_;
      if (net_.closedBy_.count(client)) return;
      const int to = machine_ == 0 ? connection : 0;
      const int from = machine_ == 0 ? 0 : machine_;
      std::string rest(bytes);
      while (!rest.empty()) {
        const std::size_t n = net_.PieceSize(rest.size());
        std::string piece = rest.substr(0, n);
        rest.erase(0, n);
        // What was sent before a close still arrives, unless the receiver closed.
        net_.Post(to, [this, to, from, client, piece] {
          if (net_.closedBy_.count(client) == 0 || net_.closedBy_[client] != to)
            net_.listeners_[to]->Received(to == 0 ? from : 0, piece);
        });
      }
    }
    void Close(int connection) override {
      const int client = machine_ == 0 ? connection : machine_;
      if (net_.closedBy_.count(client)) return;
      net_.closedBy_[client] = machine_;
      const int other = machine_ == 0 ? connection : 0;
      const int seenAs = machine_ == 0 ? 0 : machine_;
      net_.Post(other, [this, other, seenAs] { net_.listeners_[other]->Disconnected(seenAs); });
    }

   private:
    MemoryNet& net_;
    int machine_;
  };

  std::size_t PieceSize(std::size_t left) {
    if (piece_ == 0) return left;
    return std::min(left, std::uniform_int_distribution<std::size_t>(1, piece_)(random_));
  }
  void Post(int machine, std::function<void()> deliver) { events_.push_back({machine, std::move(deliver)}); }

  std::size_t piece_;
  std::mt19937_64 random_;
  std::map<int, std::unique_ptr<End>> wires_;
  std::map<int, WireListener*> listeners_;
  std::map<int, int> closedBy_;  // client link -> the machine that closed it
  std::deque<std::pair<int, std::function<void()>>> events_;
};

struct Machines {
  explicit Machines(std::size_t piece = 0, int deals = 6) : net(piece) { options.deals = deals; }

  NetParticipant& Add(int machine, const std::string& name) {
    NetPlayOptions own = options;
    own.name = name;
    auto participant = std::make_unique<NetParticipant>(
        machine == 0 ? NetParticipant::Role::Host : NetParticipant::Role::Client, net.WireOf(machine), own);
    net.Attach(machine, participant->Listener());
    NetParticipant& added = *participant;
    all[machine] = std::move(participant);
    if (machine > 0) net.Connect(machine);
    return added;
  }
  NetParticipant& operator[](int machine) { return *all.at(machine); }

  // Delivers and plays until nothing is under way; `stop` ends it early.
  void Run(const std::function<bool()>& stop = [] { return false; }) {
    for (int round = 0; round < 2000000; ++round) {
      if (stop()) return;
      if (net.Pump() && !eager) continue;
      for (auto& [machine, participant] : all) participant->Step();
      if (net.Idle()) return;
    }
    FAIL() << "the machines never came to rest";
  }

  NetPlayOptions options;
  MemoryNet net;
  // Every machine plays after each piece of bytes, not only once all arrived.
  bool eager = false;
  std::map<int, std::unique_ptr<NetParticipant>> all;
};

// Anna hosts; the names given join in order; the game begins.
void SeatAndStart(Machines& m, std::initializer_list<const char*> clients) {
  m.Add(0, "Anna");
  int machine = 0;
  for (const char* name : clients) m.Add(++machine, name);
  m.Run();
  ASSERT_TRUE(m[0].CanStart());
  m[0].StartGame();
}

void ExpectTheSameGame(Machines& m, std::initializer_list<int> machines, int deals) {
  for (const int machine : machines) {
    EXPECT_TRUE(m[machine].Finished()) << "machine " << machine;
    EXPECT_EQ(m[machine].Failure(), "") << "machine " << machine;
    EXPECT_EQ(m[machine].ClosingLine(), m[0].ClosingLine()) << "machine " << machine;
  }
  EXPECT_EQ(m[0].Tally().deals, deals);
}

TEST(NetGame, ThreeMachinesPlayAWholeGameInStepHoweverTheStreamIsCut) {
  for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{400}}) {
    SCOPED_TRACE("pieces of at most " + std::to_string(piece) + " bytes");
    Machines m(piece, 20);
    SeatAndStart(m, {"Boris", "Vera"});
    m.Run();
    ExpectTheSameGame(m, {0, 1, 2}, 20);
    EXPECT_EQ(m[1].OwnSeat(), 2);
    EXPECT_EQ(m[2].OwnSeat(), 3);
    // Each machine draws its own seat at the bottom, the names in turn order.
    EXPECT_EQ(m[0].Game().SeatNames[1], "Boris");
    EXPECT_EQ(m[0].Game().SeatNames[2], "Vera");
    EXPECT_EQ(m[1].Game().SeatNames[1], "Vera");
    EXPECT_EQ(m[1].Game().SeatNames[2], "Anna");
    EXPECT_EQ(m[2].Game().SeatNames[1], "Anna");
    EXPECT_EQ(m[2].Game().SeatNames[3], "Vera");
  }
}

TEST(NetGame, WithOneClientTheHostsComputerPlaysTheThirdSeat) {
  for (const bool figures : {false, true}) {
    Machines m(3, 8);
    m.options.figuresHavePoints = figures;
    SeatAndStart(m, {"Boris"});
    m.Run();
    ExpectTheSameGame(m, {0, 1}, 8);
    EXPECT_EQ(m[1].Game().SeatNames[1], "PC");
    EXPECT_EQ(m[1].Game().deal.FiguresHavePoints, figures) << "the host's rule";
  }
}

// With one client the host plays its computer in seat 2 and its own seat 3;
// the client its own seat 3. Each machine plays them at its own strengths,
// and a strength for a seat another machine plays changes nothing.
TEST(NetGame, EachMachinePlaysItsOwnComputerSeatsAtItsOwnStrengths) {
  const auto play = [](const SeatStrengths& host, const SeatStrengths& client) {
    Machines m(3, 6);
    m.options.seed = 29;
    m.options.strengths = host;
    m.Add(0, "Anna");
    m.options.strengths = client;
    m.Add(1, "Boris");
    m.Run();
    EXPECT_TRUE(m[0].CanStart());
    m[0].StartGame();
    m.Run();
    ExpectTheSameGame(m, {0, 1}, 6);
    return m[0].ClosingLine();
  };
  const auto expertAt = [](int seat) {
    SeatStrengths strengths{};
    strengths[seat] = ComputerStrength::Expert;
    return strengths;
  };
  const std::string classic = play({}, {});
  struct Case {
    const char* what;
    SeatStrengths host, client;
    bool changesPlay;
  };
  const Case cases[] = {
      {"the host's computer", expertAt(2), {}, true},
      {"the host's own seat", expertAt(3), {}, true},
      {"the client's own seat", {}, expertAt(3), true},
      {"the host's seat 1, which the client plays", expertAt(1), {}, false},
      {"the client's seat 2, which the host's computer plays", {}, expertAt(2), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string line = play(c.host, c.client);
    if (c.changesPlay)
      EXPECT_NE(line, classic);
    else
      EXPECT_EQ(line, classic);
  }
}

TEST(NetGame, TheHostRefusesAThirdClientAndKeepsItsSeatsWhenOneLeavesBeforeTheGame) {
  Machines m;
  m.Add(0, "Anna");
  m.Add(1, "Boris");
  m.Add(2, "Vera");
  m.Add(3, "Gleb");
  m.Run();
  EXPECT_TRUE(m[3].Finished());
  EXPECT_EQ(m[3].Failure(), "there are no accessible games");

  // Seat 2 goes before the game; the next to come takes it, and the client in
  // seat 3 learns the new name.
  m.net.Kill(1);
  m.Run();
  EXPECT_FALSE(m[0].CanStart());
  EXPECT_EQ(m[0].Game().SeatNames[1], "");
  m.Add(4, "Dina");
  m.Run();
  ASSERT_TRUE(m[0].CanStart());
  EXPECT_EQ(m[4].OwnSeat(), 2);
  m[0].StartGame();
  m.Run();
  ExpectTheSameGame(m, {0, 2, 4}, 6);
  EXPECT_EQ(m[2].Game().SeatNames[1], "Anna");
  EXPECT_EQ(m[2].Game().SeatNames[2], "Dina");
}

// Stops in the middle of the game's third deal, once the deck is more than half dealt.
std::function<bool()> MidDeal(Machines& m) {
  return [&m] {
    const DealState& deal = m[0].Game().deal;
    return deal.DealsThisGame == 3 && deal.Phase == DealPhase::Playing && deal.NextCard > 30;
  };
}

TEST(NetGame, AClientThatDropsMidDealRejoinsUnderItsNameAndTheGameFinishes) {
  for (const bool eager : {false, true}) {
    SCOPED_TRACE(eager ? "machines play after every piece" : "machines play once all arrived");
    Machines m(7, 6);
    // Playing between pieces, the returning client would otherwise make its
    // own seat's move before the host's replay of that move has arrived.
    m.eager = eager;
    SeatAndStart(m, {"Boris", "Vera"});
    m.Run(MidDeal(m));
    ASSERT_FALSE(m[0].Finished());

    m.net.Kill(2);
    m.Run();
    EXPECT_EQ(m[0].AwaySeats(), std::vector<int>{3});
    EXPECT_FALSE(m[0].Finished()) << "the game waits for the seat";
    EXPECT_EQ(m[1].Log().back(), "chat 1: seat 3 away...");

    // Somebody else cannot take the waiting seat.
    m.Add(3, "Gleb");
    m.Run();
    EXPECT_EQ(m[3].Failure(), "there are no accessible games");

    m.Add(4, "Vera");
    m.Run();
    EXPECT_TRUE(m[0].AwaySeats().empty());
    EXPECT_EQ(m[1].Log().back(), "chat 1: seat 3 is back");
    ExpectTheSameGame(m, {0, 1, 4}, 6);
    EXPECT_EQ(m[4].OwnSeat(), 3);
    EXPECT_FALSE(m[4].Game().ownMovesFromHost);
  }
}

TEST(NetGame, TheHostsPlayerCannotTypeTheHostsNoticesAboutASeat) {
  Machines m;
  SeatAndStart(m, {"Boris", "Vera"});
  auto& host = dynamic_cast<net::HostSession&>(m[0].Listener());
  for (const char* typed : {"seat 2 returns", "seat 3 is back", "hello all"}) host.SendChat(typed);
  m.Run();
  EXPECT_EQ(m[1].Log().back(), "chat 1: hello all");
  EXPECT_EQ(std::count(m[1].Log().begin(), m[1].Log().end(), "chat 1: seat 2 returns"), 0);
  EXPECT_EQ(std::count(m[1].Log().begin(), m[1].Log().end(), "chat 1: seat 3 is back"), 0);
}

TEST(NetGame, ASeatThatDoesNotComeBackEndsTheGameEverywhere) {
  Machines m(0, 6);
  SeatAndStart(m, {"Boris", "Vera"});
  m.Run(MidDeal(m));
  m.net.Kill(1);
  m.Run();
  ASSERT_FALSE(m[0].Finished());
  dynamic_cast<net::HostSession&>(m[0].Listener()).RejoinTimeUp(2);
  m.Run();
  EXPECT_EQ(m[0].Failure(), "seat 2 did not come back");
  EXPECT_EQ(m[2].Failure(), "the host broke the game off");
}

TEST(NetGame, AClientThatLeavesOnPurposeEndsTheGameAtOnce) {
  Machines m(0, 6);
  SeatAndStart(m, {"Boris", "Vera"});
  m.Run(MidDeal(m));
  dynamic_cast<net::ClientSession&>(m[1].Listener()).Leave();
  m.Run();
  EXPECT_EQ(m[0].Failure(), "seat 2 left the game");
  EXPECT_EQ(m[2].Failure(), "the host broke the game off");
}

// A peer that speaks for itself: it joins, and sends what the test says.
class RawPeer : public WireListener {
 public:
  // `connection`: the client a raw host speaks to, 0 for a raw client.
  RawPeer(MemoryNet& net, int machine, int connection = 0) : wire_(net.WireOf(machine)), connection_(connection) {
    net.Attach(machine, *this);
  }
  void Connected(int) override { connected = true; }
  void Received(int, std::string_view bytes) override { received += bytes; }
  void Disconnected(int) override { closed = true; }
  void Send(std::string_view bytes) { wire_.Send(connection_, bytes); }
  bool connected = false;
  bool closed = false;
  std::string received;

 private:
  Wire& wire_;
  int connection_;
};

TEST(NetGame, TheHostRefusesEveryBadRecordOfAHostilePeerAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<std::string(const Match& host)> record;
    const char* why;
  };
  // The hostile peer sits in seat 3; at the moment of the record seat 2 or the
  // host is to move, or seat 3 itself.
  const Case cases[] = {
      {"a move in the name of another seat", [](const Match&) { return std::string("htake##2"); },
       "seat 3 sent a move in the name of seat 2"},
      {"a move out of turn", [](const Match&) { return std::string("hsell1#3"); }, "seat 3 moved in the turn of"},
      {"a digit out of range", [](const Match&) { return std::string("hputs0a3"); },
       "seat 3 sent a move that cannot be read"},
      {"a deal from a client",
       [](const Match& host) { return net::EncodeDeal(net::DealRecordOf(host.deal)); },
       "seat 3 sent bytes that are no record"},
      {"garbage", [](const Match&) { return std::string("\x01\x02zzzz"); }, "seat 3 sent bytes that are no record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Machines m(0, 6);
    m.Add(0, "Anna");
    m.Add(1, "Boris");
    RawPeer hostile(m.net, 2);
    m.net.Connect(2);
    m.Run();
    hostile.Send(*net::EncodeJoinRequest({"Evil"}));
    m.Run();
    ASSERT_EQ(hostile.received.substr(0, 10), "connect2+3");
    m[0].StartGame();
    // Play until seat 2 is to move in the first deal.
    m.Run([&] {
      const Match& host = m[0].Game();
      return host.deal.Phase == DealPhase::Playing && net::SenderOfNextMove(host) == 2 && !host.busy;
    });
    ASSERT_EQ(net::SenderOfNextMove(m[0].Game()), 2);
    const DealState before = m[0].Game().deal;
    // Straight to the host, so that it meets the record in the state seen here.
    m[0].Listener().Received(2, c.record(m[0].Game()));
    EXPECT_TRUE(m[0].Finished());
    EXPECT_NE(m[0].Failure().find(c.why), std::string::npos) << m[0].Failure();
    EXPECT_TRUE(m[0].Game().deal == before) << "the refused record changed the host's deal";
    m.Run();
    EXPECT_EQ(m[1].Failure(), "the host broke the game off");
    EXPECT_EQ(m[1].Log().back(), "chat 1: seat 3 refused");
    EXPECT_TRUE(hostile.closed);
  }
}

TEST(NetGame, AClientRefusesAHostThatBreaksTheRulesAndTellsIt) {
  // A dealer on its own: the deal the raw host sends. The client sits in
  // seat 3 beside a person in seat 2, who opens the first deal.
  Match dealer;
  DealRandom random(5);
  dealer.random = &random;
  dealer.kind = GameKind{true, NetRole::Host, 1};
  StartDeal(dealer, false);
  const std::string deal = net::EncodeDeal(net::DealRecordOf(dealer.deal));
  std::string twoAces = deal;
  twoAces.replace(3, 2, deal.substr(1, 2));

  struct Case {
    const char* name;
    std::string records;
    const char* why;
  };
  const Case cases[] = {
      {"a move of a seat not to move", deal + "hsell1#1", "seat 1 moved in the turn of seat 2"},
      {"an illegal put", deal + "hputs912", "seat 2 made a move the rules do not allow here"},
      {"a deal with a card twice", twoAces, "the host's deal cannot be dealt: "},
      {"a second deal in the middle of one", deal + "hbegin#2" + deal, "the host dealt while a deal is in play here"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryNet net;
    RawPeer host(net, 0, 1);
    NetParticipant client(NetParticipant::Role::Client, net.WireOf(1), {});
    net.Attach(1, client.Listener());
    net.Connect(1);
    while (net.Pump()) {
    }
    host.Send(*net::EncodeAcceptance({3, {"Anna  ", "Boris ", "Mr.X  "}}) + c.records);
    while (net.Pump()) client.Step();
    EXPECT_TRUE(client.Finished());
    EXPECT_EQ(client.Failure().substr(0, std::string(c.why).size()), c.why) << client.Failure();
    EXPECT_NE(host.received.find("abort"), std::string::npos) << "the host is told";
  }
}

// A window's client begins its game only after its waiting dialog has
// closed; a deal that came with the acceptance waits for it.
TEST(NetGame, ADealThatComesWithTheAcceptanceWaitsForTheGameToBegin) {
  MemoryNet net;
  RawPeer host(net, 0, 1);
  Match match;
  net::SessionEvents quiet;
  net::ClientSession client(match, net.WireOf(1), quiet, "Boris");
  net.Attach(1, client);
  net.Connect(1);
  while (net.Pump()) {
  }
  Match dealer;
  DealRandom random(5);
  dealer.random = &random;
  dealer.kind = GameKind{true, NetRole::Host, 0};
  StartDeal(dealer, false);
  host.Send(*net::EncodeAcceptance({2, {"Anna  ", "Boris ", "PC    "}}) + net::EncodeDeal(net::DealRecordOf(dealer.deal)));
  while (net.Pump()) {
  }
  ASSERT_TRUE(client.Accepted());
  EXPECT_FALSE(client.Broken());
  EXPECT_EQ(client.Waiting(), 1u);

  client.BeginGame();
  StartDeal(match, false);
  client.Drain();
  EXPECT_EQ(match.deal.Phase, DealPhase::WaitsForBegin);
  EXPECT_EQ(match.deal.Table, dealer.deal.Table);
}

}  // namespace
}  // namespace mt
