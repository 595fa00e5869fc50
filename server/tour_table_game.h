#pragma once
// One tournament table of the game server, apart from the sockets: the bytes
// each connection sends and the passing of time go in, the bytes for each
// connection and the connections to close come out. It proves each seat by
// its token, deals when the three seats are there, lets through only the
// moves its own replay accepts, keeps the move clock, and settles the game
// in the club's store.

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/deal_random.h"
#include "netplay/record_splitter.h"
#include "server/club_store.h"
#include "server/tour_replay.h"

namespace mt::club {

using GameClock = std::chrono::steady_clock;
using ConnectionId = std::uint64_t;

struct TableTimes {
  // The connect record must come within this time of the connection.
  std::chrono::milliseconds handshake{10000};
  // The seat to move has `move` and then `grace` before the server calls
  // its time up; every accepted move starts the clock again.
  std::chrono::milliseconds move{26000};
  std::chrono::milliseconds grace{4000};
  // After the deal, how long seat 1's results may take before the game ends.
  std::chrono::milliseconds results{30000};
};

// A connection sending more records than this within a second is flooding.
// A seat sends at most some 170 records in a whole deal (16 cards, each put
// with up to eight marks and a take), and a computer seat may play its part
// of a deal within a second.
inline constexpr std::size_t kMostRecordsPerSecond = 200;

struct TableAction {
  enum class Kind : std::uint8_t { Send, Close };
  Kind kind = Kind::Send;
  ConnectionId connection = 0;
  std::string bytes;  // with Send
};

class TourTableGame {
 public:
  TourTableGame(int table, ClubStore& store, const TableTimes& times);

  // A game the table was playing when its server stopped is lost: its seats
  // are cleared and the table is free again. For a server that starts.
  void Recover();
  void Opened(ConnectionId connection, GameClock::time_point now);
  void Received(ConnectionId connection, std::string_view bytes, GameClock::time_point now);
  // The peer closed or the connection failed.
  void Lost(ConnectionId connection);
  // Time passed: handshakes, the move clock, the standings of a deal just
  // scored and the wait for the results.
  void Tick(GameClock::time_point now);
  // When Tick has something to do next, if ever.
  std::optional<GameClock::time_point> NextDeadline() const;

  // What to send and close, in order; a closed connection gets nothing more.
  // Sending comes before closing, so a connection closed after a record
  // receives the record first.
  std::vector<TableAction> TakeActions();

  enum class Phase : std::uint8_t { Gathering, Playing, Scored };
  Phase CurrentPhase() const { return phase_; }
  // The seats with a proven connection.
  int SeatedCount() const;

 private:
  struct Link {
    GameClock::time_point opened;
    net::RecordSplitter splitter{net::Sender::Program};
    std::deque<GameClock::time_point> recent;  // the last records' times
    int seat = 0;                               // 0 until the connect record proved it
    std::string token, nick;
  };

  void Handle(ConnectionId id, Link& link, net::RecordKind kind, std::string_view bytes, GameClock::time_point now);
  bool Floods(Link& link, GameClock::time_point now);
  void Prove(ConnectionId id, Link& link, std::string_view bytes, GameClock::time_point now);
  // Closes a connection the table forgets, proven or not.
  void Forget(ConnectionId id);
  // Closes the connections whose seat was given up or taken by someone else.
  void DropStaleSeats();
  void StartGame(GameClock::time_point now);
  void Move(const Link& link, std::string_view bytes, GameClock::time_point now);
  void Chat(const Link& link, std::string_view bytes);
  // The connection leaves, whatever the reason, as the phase of the game has it.
  void Leave(ConnectionId id);
  // The game ends early: `notice` to those still connected, and the seat
  // loses the game.
  void Forfeit(int seatAtFault, const std::string& notice);
  void Scored(GameClock::time_point now);
  void Settle();
  void Finish();
  void WriteStandings(const net::OnlineResults& results);
  // Every connection closed, the seats cleared and the table free again.
  void CloseTable();

  void Send(ConnectionId id, std::string bytes);
  void SendToSeats(const std::string& bytes, int exceptSeat = 0);
  void Close(ConnectionId id);
  GameClock::time_point MoveDeadline(GameClock::time_point now) const { return now + times_.move + times_.grace; }

  int table_;
  ClubStore& store_;
  TableTimes times_;
  DealRandom random_;
  std::map<ConnectionId, Link> links_;
  std::array<std::optional<ConnectionId>, kTourSeats> seats_;
  std::array<std::string, kTourSeats> nicks_;  // of the game under way
  Phase phase_ = Phase::Gathering;
  TourReplay replay_;
  GameClock::time_point deadline_;  // the move clock, or the wait for the results
  bool unsettled_ = false;          // the deal is scored, the standings not yet written
  std::vector<TableAction> actions_;
};

}  // namespace mt::club
