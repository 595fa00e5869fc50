#pragma once
// A tournament game played from the command line: a seat is taken at a
// table through the club's table script, the table's game server is joined
// with the seat's token, and the computer plays the seat. Prints the game's
// results.

#include <string>

namespace mt {

struct TourRunOptions {
  std::string clubHost;  // the club server's HTTP address
  int clubPort = 0;
  int table = 1;
  std::string nick, password;
  int pauseMs = 0;  // between the passes of the game's loop; 0 plays at full speed
};

// The exit status: 0 when the game was played to its end.
int RunTournamentGame(const TourRunOptions& options);

}  // namespace mt
