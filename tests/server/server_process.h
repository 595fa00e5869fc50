#pragma once
// The club server as a process of its own, on a free port that it names in
// its first line; ended with SIGTERM unless killed before.

#include <sys/types.h>

#include <csignal>
#include <string>
#include <vector>

namespace mt::club::test {

class ServerProcess {
 public:
  // `options` follow the database and the port on the command line.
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
