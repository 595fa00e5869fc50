#pragma once
// This machine's part at a tournament table: one connection to the table's
// game server, which deals and relays the other two seats' moves. Bytes come
// in through WireListener and go out through Wire, as in a game between
// machines on the local network.

#include <string>
#include <string_view>

#include "netplay/net_session.h"
#include "netplay/online_records.h"

namespace mt::net {

// How the table's connection stands.
enum class TableLinkState : std::uint8_t {
  None = 0,        // no connection, or left
  Connecting = 1,  // the seat is taken, the connection is being made
  Connected = 2,   // "connect" sent
  Ended = 10,      // game over, abort, time-out or the end record
};

class OnlineTableEvents : public SessionEvents {
 public:
  // The server dealt. On the first deal the game begins: the owner sets the
  // match's kind of game, player and seat names before the deal is laid.
  virtual void GameBegins() {}
  // The deal is laid and started.
  virtual void Dealt() {}
  // The server's end record: the game is over, its results are the server's.
  virtual void GameOverArrived() {}
  // Another seat (tournament numbering) left, or its time ran out.
  virtual void SeatLeft(int /*seat*/) {}
  virtual void SeatTimedOut(int /*seat*/) {}
  // The connection ended while the game was not over.
  virtual void ConnectionLost() {}
  // The connection failed before the game began.
  virtual void ConnectionFailed() {}
};

class OnlineTableSession : public SessionBase {
 public:
  // `seat` is the tournament seat the club gave with `token`.
  OnlineTableSession(Match& match, Wire& wire, OnlineTableEvents& events, int seat, std::string token);

  void Connected(int connection) override;
  void Received(int connection, std::string_view bytes) override;
  void Disconnected(int connection) override;

  TableLinkState State() const { return state_; }
  int Seat() const { return seat_; }
  bool GameBegun() const { return begun_; }
  // Moves, local or relayed, applied since the last call: each restarts the
  // move clock.
  int TakeMovesApplied();
  // Why this seat ended the connection itself; empty when it did not.
  const std::string& Fault() const { return fault_; }

  void SendMove(const MoveRecord& move);
  void SendChat(std::string_view text);
  // Seat 1 at the end of the game: each seat's result in tournament seat
  // order; the connection state becomes ended.
  void SendResults(const OnlineResults& results);
  // The own move time ran out: the server is told and the connection closes.
  void SendTimeOut();
  // The member leaves the table from the lobby.
  void Leave();

 private:
  void Apply(const Pending& record) override;
  void StreamFault(int connection, const std::string& why) override;
  void ApplyDeal(std::string_view bytes);
  void ApplyMove(std::string_view bytes);
  // Ends the game here for a reason the server gave.
  void End();
  void Lost(std::string why);

  OnlineTableEvents& tableEvents_;
  RecordSplitter splitter_{Sender::Server};
  int seat_;
  std::string token_;
  TableLinkState state_ = TableLinkState::Connecting;
  bool begun_ = false;
  int movesApplied_ = 0;
  std::string fault_;
};

// Each seat's result in tournament seat order from the local seats' totals:
// twice the seat's total less the other two.
OnlineResults ResultsOfTotals(const PerSeat<std::int32_t>& localTotals, int ownSeat);

}  // namespace mt::net
