#pragma once
// The lobby's door to a tournament table's connection to the game server.
// The lobby opens it once the club gave it a seat and leaves it when the
// member gives the seat up; whoever owns the connection tells the lobby
// when the game server dealt (the game starts) or the connection failed.

#include <string>

namespace mt {

struct SeatTicket {
  std::string address;  // the game server, table 1's IP of the tables answer
  int port = 0;         // the base port + the table
  int table = 0, seat = 0;
  std::string token;    // the seat write's proof, sent in the connect record
};

class TourTableLink {
 public:
  virtual ~TourTableLink() = default;
  virtual void Open(const SeatTicket& ticket) = 0;
  // Sends "disA" when connected, then closes.
  virtual void Leave() = 0;
};

}  // namespace mt
