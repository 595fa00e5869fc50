#pragma once
// One machine's part in a network game, apart from its sockets: the host
// seats the clients, deals, checks every record against the connection it
// came on and the rules, relays it and keeps the game's records for a client
// that rejoins; a client joins, lays the host's deals and applies the moves.
// Bytes come in through WireListener and go out through Wire, so the same
// code runs on TCP sockets and on the in-memory wires of the tests.

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/match.h"
#include "netplay/chat.h"
#include "netplay/host_table.h"
#include "netplay/record_splitter.h"
#include "netplay/session_records.h"

namespace mt::net {

// How long a dropped player's seat waits for its return.
inline constexpr int kRejoinWaitMs = 2 * 60 * 1000;
// A client that has not reached its host by then gives up.
inline constexpr int kConnectTimeoutMs = 10000;

// The connections of this machine. A client has one, number 0, to its host.
class Wire {
 public:
  virtual ~Wire() = default;
  virtual void Send(int connection, std::string_view bytes) = 0;
  // Nothing more is sent or received on it; no Disconnected follows.
  virtual void Close(int connection) = 0;
};

class WireListener {
 public:
  virtual ~WireListener() = default;
  virtual void Connected(int connection) = 0;
  virtual void Received(int connection, std::string_view bytes) = 0;
  // The connection closed or failed (on a client: also before it was made).
  virtual void Disconnected(int connection) = 0;
};

// Why a game between machines ended before its time.
struct Breakage {
  enum class Cause : std::uint8_t {
    Departure,  // a player left, or did not come back in time
    OutOfStep,  // a record was refused: the tables would drift apart
    Lost,       // a client lost its host
  };
  Cause cause = Cause::Departure;
  int seat = 0;      // the seat at fault or gone; 0 when not known
  std::string why;   // for the log and the message, English
};

class SessionEvents {
 public:
  virtual ~SessionEvents() = default;
  // Host: a client took or gave up a seat before the game. Client: the
  // host accepted it, or told it who sits at the table.
  virtual void TableChanged() {}
  virtual void ChatArrived(const ChatLine& /*line*/) {}
  // Host: a client dropped during the game; its seat waits for it.
  virtual void SeatAway(int /*seat*/) {}
  virtual void SeatBack(int /*seat*/) {}
  // The game is over for this machine; every connection is closed.
  virtual void GameBroken(const Breakage& /*breakage*/) {}
  // Client: the host closed the connection between deals, its game is over.
  virtual void HostClosed() {}
};

// The chat lines the host sends about a seat, short enough for a chat line.
std::string SeatAwayLine(int seat);
std::string SeatBackLine(int seat);
std::string SeatRefusedLine(int seat);
// To the returning client before the game's records, ended by SeatBackLine.
std::string SeatReturnsLine(int seat);
// Whether a text is one of the lines above, which only the host may send.
bool IsHostNotice(std::string_view text);

// What both ends share: records wait in arrival order while a move is under
// way on this machine, and are applied once it is done.
class SessionBase : public WireListener {
 public:
  // Applies the records that waited for a move under way.
  void Drain();
  bool Broken() const { return broken_; }
  // Records waiting; a window catching up on many of them may skip flights.
  std::size_t Waiting() const { return waiting_.size(); }

 protected:
  struct Pending {
    int connection;
    RecordKind kind;
    std::string bytes;
  };
  SessionBase(Match& match, Wire& wire, SessionEvents& events) : match_(match), wire_(wire), events_(events) {}
  // Cuts the bytes into records and applies them; a fault breaks the stream.
  void Take(int connection, RecordSplitter& splitter, std::string_view bytes);
  virtual void Apply(const Pending& record) = 0;
  // Whether the record at the head of the queue may be applied now.
  virtual bool Ready(const Pending& /*record*/) const { return true; }
  // Called when nothing waits any more.
  virtual void Drained() {}
  virtual void StreamFault(int connection, const std::string& why) = 0;
  void Forget(int connection);

  Match& match_;
  Wire& wire_;
  SessionEvents& events_;
  bool broken_ = false;
  std::deque<Pending> waiting_;
};

class HostSession : public SessionBase {
 public:
  HostSession(Match& match, Wire& wire, SessionEvents& events, std::string_view hostName);

  void Connected(int connection) override;
  void Received(int connection, std::string_view bytes) override;
  void Disconnected(int connection) override;

  const HostTable& Table() const { return table_; }
  // The game begins with the clients seated now: the kind of game and the
  // seat names of the match are set, and the caller lays out the first deal.
  void BeginGame(int deals);
  // The host's table hands these over from its TableEffects.
  void SendMove(const MoveRecord& move);
  void SendDeal(const DealState& deal);
  void SendChat(std::string_view text);
  // A seat waited for its player long enough: the game ends.
  void RejoinTimeUp(int seat);
  // The host leaves: every connection closes.
  void Close();

 private:
  void Apply(const Pending& record) override;
  void StreamFault(int connection, const std::string& why) override;
  void Join(int connection, std::string_view bytes);
  void ApplyMove(int seat, std::string_view bytes);
  void ApplyChat(int seat, std::string_view bytes);
  // Sends to every seated client but the one in `skipSeat`.
  void SendToSeats(std::string_view bytes, int skipSeat);
  void Break(const Breakage& breakage);
  bool GameOver() const;

  HostTable table_;
  std::map<int, RecordSplitter> connections_;
  // Every deal and move of the game in the order they were played: what a
  // rejoining client needs to reach the same table.
  std::vector<std::string> played_;
};

class ClientSession : public SessionBase {
 public:
  ClientSession(Match& match, Wire& wire, SessionEvents& events, std::string_view name);

  void Connected(int connection) override;
  void Received(int connection, std::string_view bytes) override;
  void Disconnected(int connection) override;

  bool Accepted() const { return seat_ != 0; }
  // The connection failed or closed before the host accepted this client.
  bool ConnectFailed() const { return failed_; }
  int Seat() const { return seat_; }
  const SeatNameList& Names() const { return names_; }
  // The game begins: the kind of game and the seat names of the match are
  // set, and the caller lays out the deal, which waits for the host's.
  void BeginGame();
  void SendMove(const MoveRecord& move);
  void SendChat(std::string_view text);
  // The player leaves: the host is told, so that it need not wait for a
  // return, and the connection closes.
  void Leave();

 private:
  void Apply(const Pending& record) override;
  bool Ready(const Pending& record) const override;
  void StreamFault(int connection, const std::string& why) override;
  void Drained() override;
  void ApplyDeal(std::string_view bytes);
  void ApplyMove(std::string_view bytes);
  void TakeNames(const SeatNameList& names, int lastClientIndex);
  // The host's lines about this client's own seat.
  void TakeNotice(const ChatLine& line);
  void OutOfStep(int seat, const std::string& why);

  RecordSplitter splitter_{Sender::Host};
  std::string name_;
  bool connected_ = false;
  bool failed_ = false;
  bool playing_ = false;  // BeginGame was called
  bool hostGone_ = false;
  // A move of this machine's seat comes from the host only when it replays
  // the game to a client that rejoins, before that client moved itself.
  bool movedHere_ = false;
  int seat_ = 0;
  int lastClientIndex_ = 0;
  SeatNameList names_;
};

}  // namespace mt::net
