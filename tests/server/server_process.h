#pragma once
// The club server as a process of its own, on a free port that it names in
// its first line; ended with SIGTERM unless killed before.

#include <sys/types.h>

#include <csignal>
#include <string>
#include <vector>

namespace mt::club::test {

// A base port P of a game server for the tests: nothing listens at P + 1 ..
// P + `tables` now. Below the ports the system hands out to connections, so
// that no connection of another test takes one meanwhile. 0 when none was found.
unsigned short FreeGamePort(int tables);

class ServerProcess {
 public:
  // `options` follow the database, the port and a free game port for table 1
  // alone (--tables 1-1) on the command line, and may change the last two.
  explicit ServerProcess(const std::string& db, const std::vector<std::string>& options = {});
  ~ServerProcess() { Kill(SIGTERM); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  void Kill(int signal);
  // 0 when the server did not start.
  unsigned short Port() const { return port_; }

 private:
  pid_t pid_ = -1;
  unsigned short port_ = 0;
};

}  // namespace mt::club::test
