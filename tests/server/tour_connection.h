#pragma once
// Tournament seats talking to the game server over real TCP on loopback,
// as the program's connection to its table does: one connection per seat,
// the connect record with the seat's token first, then the seat's records
// out and the server's in, cut by the splitter of what a server sends.

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "netplay/record_splitter.h"
#include "tests/server/tour_seat_player.h"

namespace mt::club::test {

struct ServerRecord {
  net::RecordKind kind = net::RecordKind::Move;
  std::string bytes;
};

class TourConnection {
 public:
  // Connects to 127.0.0.1:`port`; Ended at once when nobody listens there.
  explicit TourConnection(unsigned short port);
  ~TourConnection();
  TourConnection(const TourConnection&) = delete;
  TourConnection& operator=(const TourConnection&) = delete;

  void Send(std::string_view bytes);
  // Reads what has arrived without waiting and hands out whole records.
  std::vector<ServerRecord> Take();
  // The next record, waiting at most `wait`; nothing when none came or the
  // connection ended.
  std::optional<ServerRecord> Next(std::chrono::milliseconds wait);
  // The server closed the connection (or broke its stream).
  bool Ended() const { return ended_; }
  // Closes at once, as when the program is killed.
  void Kill();
  int Descriptor() const { return fd_; }

 private:
  // Reads what has arrived and cuts it into ready records.
  void Fill();

  int fd_ = -1;
  bool ended_ = false;
  net::RecordSplitter splitter_{net::Sender::Server};
  std::deque<ServerRecord> ready_;
};

// Keeps one seat's records under the server's flood limit, as a person's
// clicks are: forty in any second at most, with a margin for the way.
class RecordPace {
 public:
  std::chrono::steady_clock::time_point NextAllowed() const;
  void Sent(std::chrono::steady_clock::time_point at);

 private:
  std::deque<std::chrono::steady_clock::time_point> sent_;
};

// Waits until one of the connections has something to read, or `wait` passed.
void WaitForAny(const std::vector<int>& descriptors, std::chrono::milliseconds wait);

// The three seats of one table, each connected with its token.
class TourTableClients {
 public:
  TourTableClients(unsigned short port, const std::array<std::string, 3>& tokens);

  TourSeatPlayer& Player(int seat) { return *players_[static_cast<std::size_t>(seat - 1)]; }
  TourConnection& Connection(int seat) { return *connections_[static_cast<std::size_t>(seat - 1)]; }
  // A chat line of the seat, sent in its turn with its records.
  void Say(int seat, const std::string& text);
  // A silent seat reads but never moves, as a player who walked away.
  void Silence(int seat) { silent_[static_cast<std::size_t>(seat - 1)] = true; }

  // Every seat takes what has arrived and sends what it plays now, as fast
  // as the server's flood limit allows; no wait.
  void Step();
  // Steps until `done` holds or `limit` passed; false when the limit came first.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);
  // Each seat's game ended, or its connection did.
  bool AllEnded();
  std::vector<int> Descriptors() const;

 private:
  std::array<std::unique_ptr<TourSeatPlayer>, 3> players_;
  std::array<std::unique_ptr<TourConnection>, 3> connections_;
  std::array<bool, 3> silent_{};
  bool resultsSent_ = false;
  // Each seat's records waiting for the flood limit.
  std::array<std::deque<std::string>, 3> waiting_;
  std::array<RecordPace, 3> pace_;
};

}  // namespace mt::club::test
