#pragma once
// A network game played from the command line over TCP: the host listens,
// deals and plays; a client joins and plays. Prints the game's results.

#include <string>

#include "tools/match/net_participant.h"

namespace mt {

struct NetRunOptions {
  NetPlayOptions play;
  bool host = false;
  int port = 0;            // the host's; 0 takes any free port and prints it
  std::string hostAddress;  // a client's
  int clients = 2;          // the host starts when this many have joined
  int pauseMs = 0;          // between the passes of the game's loop; 0 plays at full speed
};

// The exit status: 0 when the game was played to its end.
int RunNetGame(const NetRunOptions& options);

}  // namespace mt
