// The club server killed with SIGKILL in the middle of a burst of writes:
// restarted on the same database, it has every write it acknowledged, and
// nothing half-written.

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/server/http_call.h"

extern char** environ;

namespace mt::club {
namespace {

using test::Form;
using test::Post;

// The server as a process of its own, its port read from its first line.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& db) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string program = MERVOLINA_CLUB_SERVER;
    std::vector<std::string> words{program, "--db", db, "--port", "0", "--threads", "4"};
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
  ~ServerProcess() { Kill(SIGTERM); }
  void Kill(int signal) {
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  unsigned short Port() const { return port_; }

 private:
  pid_t pid_ = -1;
  unsigned short port_ = 0;
};

std::string Create(unsigned short port, const std::string& nick) {
  return Post(port, "/club/account",
              Form({{"nick", nick}, {"pw", "secret1"}, {"city", "Moscow"}, {"country1", "Russia"},
                    {"country2", "1-001"}, {"sex", "M"}, {"email", "a@b.ru"}, {"dater", "13.12.2026"},
                    {"R01", "xxx"}, {"R02", "xxx"}, {"R03", "xxx"}, {"R04", "0"}, {"R05", "0"}, {"R06", "0"}}))
      .body;
}

TEST(ClubServerKilled, KeepsEveryAcknowledgedWrite) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("club-kill-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string db = (folder / "club.sqlite").string();
  std::set<std::string> acknowledged;
  {
    ServerProcess server(db);
    ASSERT_NE(server.Port(), 0);
    std::mutex mutex;
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
      writers.emplace_back([&, w] {
        for (int i = 0; !stop; ++i) {
          std::string nick(1, 'm');
          nick += std::to_string(w);
          nick += 'x';
          nick += std::to_string(i);
          if (Create(server.Port(), nick) == "ok") {
            const std::lock_guard lock(mutex);
            acknowledged.insert(nick);
          }
        }
      });
    while (true) {
      {
        const std::lock_guard lock(mutex);
        if (acknowledged.size() >= 20) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    server.Kill(SIGKILL);
    stop = true;
    for (std::thread& t : writers) t.join();
  }
  ServerProcess again(db);
  ASSERT_NE(again.Port(), 0) << "the database opens after the kill";
  for (const std::string& nick : acknowledged)
    EXPECT_EQ(Post(again.Port(), "/club/account", Form({{"nick", nick}, {"labelzorread", "0"}})).body, "$0$") << nick;
  const std::string count = Post(again.Port(), "/club/account", "label1=0").body;
  const long long members = std::stoll(count.substr(1));
  EXPECT_GE(members, static_cast<long long>(acknowledged.size()));
  EXPECT_LE(members, static_cast<long long>(acknowledged.size()) + 4) << "at most one unacknowledged per writer";
  again.Kill(SIGTERM);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace mt::club
