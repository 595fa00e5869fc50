#pragma once
// The host's two client seats and the connections that hold them. Seat 2 is
// filled first; a game needs it. Once the game runs, a seat whose connection
// drops stays the player's for a while, and only a join under the same name
// takes it again.

#include <string>
#include <string_view>

#include "netplay/session_records.h"

namespace mt::net {

enum class SeatHold : std::uint8_t {
  Free,   // nobody; in a running game the host's computer plays seat 3
  Taken,  // a client's connection holds it
  Away,   // the game runs and the client dropped: the seat waits for it
};

struct JoinAnswer {
  enum class Kind : std::uint8_t { Seated, Rejoined, Refused };
  Kind kind = Kind::Refused;
  int seat = 0;
  std::string why;  // with Refused
};

class HostTable {
 public:
  explicit HostTable(std::string_view hostName);

  JoinAnswer Join(int connection, std::string_view name);
  // The connection is gone: the seat it held, or 0. Before the game the seat
  // is free again; during the game it waits for its player.
  int Leave(int connection);
  // The player of a seat will not come back.
  void Free(int seat);
  // The seats taken now are the game's.
  void StartGame();
  bool GameStarted() const { return started_; }

  int SeatOf(int connection) const;
  int ConnectionOf(int seat) const;  // -1 when no connection holds it
  SeatHold Hold(int seat) const { return seats_[Index(seat)].hold; }
  bool CanStart() const { return Hold(2) == SeatHold::Taken; }
  int TakenSeats() const;
  // -1 before any client, 0 with one seat filled, 1 with two.
  int LastClientIndex() const;
  // Seat order 1, 2, 3, six bytes each; a seat nobody holds is the computer's.
  SeatNameList Names() const;

 private:
  struct ClientSeat {
    SeatHold hold = SeatHold::Free;
    int connection = -1;
    std::string name;
  };
  static std::size_t Index(int seat) { return static_cast<std::size_t>(seat - 2); }

  std::string hostName_;
  ClientSeat seats_[2];
  bool started_ = false;
};

}  // namespace mt::net
