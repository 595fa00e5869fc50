#include "tests/server/server_process.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>

extern char** environ;

namespace mt::club::test {

namespace {

bool CanListen(unsigned short port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  const bool free = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return free;
}

}  // namespace

unsigned short FreeGamePort(int tables) {
  std::random_device device;
  std::uniform_int_distribution<int> below(20000, 32000 - tables);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int base = below(device);
    bool free = true;
    for (int t = 1; t <= tables && free; ++t) free = CanListen(static_cast<unsigned short>(base + t));
    if (free) return static_cast<unsigned short>(base);
  }
  return 0;
}

ServerProcess::ServerProcess(const std::string& db, const std::vector<std::string>& options) {
  int out[2];
  if (pipe(out) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string program = MERVOLINA_CLUB_SERVER;
  std::vector<std::string> words{program, "--db", db, "--port", "0", "--threads", "4",
                                 "--game-port", std::to_string(FreeGamePort(1)), "--tables", "1-1"};
  words.insert(words.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  FILE* lines = fdopen(out[0], "r");
  char line[128];
  if (lines && std::fgets(line, sizeof line, lines)) std::sscanf(line, "listening on port %hu", &port_);
  if (lines) std::fclose(lines);
}

void ServerProcess::Kill(int signal) {
  if (pid_ <= 0) return;
  ::kill(pid_, signal);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace mt::club::test
