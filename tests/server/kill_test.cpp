// The club server killed with SIGKILL in the middle of a burst of writes:
// restarted on the same database, it has every write it acknowledged, and
// nothing half-written.

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <unistd.h>

#include "tests/server/http_call.h"
#include "tests/server/server_process.h"

namespace mt::club {
namespace {

using test::Form;
using test::Post;
using test::ServerProcess;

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
          if (test::CreateMember(server.Port(), nick) == "ok") {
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
