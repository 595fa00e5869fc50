// Three seats of mervolina-match play a whole tournament game against the
// real club server: each takes its seat through the table script, joins the
// table's game server with its token and plays; the three agree on the game,
// and the club's standings are the server's own results of it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/server/http_call.h"
#include "tests/server/server_process.h"

extern char** environ;

namespace mt {
namespace {

using club::test::CreateMember;
using club::test::Post;
using club::test::ServerProcess;

// A program run with its output in a file; its exit status once it ended.
class ProgramRun {
 public:
  ProgramRun(std::vector<std::string> words, const std::filesystem::path& out) : out_(out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~ProgramRun() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // The exit status, or -1 when it did not end within `seconds`.
  int Wait(int seconds) {
    for (int tick = 0; tick < seconds * 20 && pid_ > 0; ++tick) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  std::vector<std::string> Lines() const {
    std::ifstream in(out_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  std::filesystem::path out_;
  pid_t pid_ = -1;
};

TEST(TournamentMatch, ThreeSeatsPlayAGameAndTheClubKeepsTheServersResults) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tour-match-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const int base = club::test::FreeGamePort(4);
  ASSERT_NE(base, 0);
  ServerProcess server((folder / "club.sqlite").string(), {"--game-port", std::to_string(base), "--tables", "4-4"});
  ASSERT_NE(server.Port(), 0);
  const std::vector<std::string> nicks{"Alla", "Boris", "Vera"};
  for (const std::string& nick : nicks) ASSERT_EQ(CreateMember(server.Port(), nick), "ok");

  std::vector<std::unique_ptr<ProgramRun>> seats;
  for (const std::string& nick : nicks)
    seats.push_back(std::make_unique<ProgramRun>(
        std::vector<std::string>{MERVOLINA_MATCH, "--tournament", "127.0.0.1:" + std::to_string(server.Port()),
                                 "--table", "4", "--nick", nick, "--password", "secret1"},
        folder / (nick + ".out")));

  std::vector<std::string> closing;
  std::map<std::string, int> seatOf;
  for (std::size_t i = 0; i < seats.size(); ++i) {
    const int status = seats[i]->Wait(60);
    const std::vector<std::string> lines = seats[i]->Lines();
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    ASSERT_EQ(status, 0) << nicks[i] << ":\n" << all;
    ASSERT_FALSE(lines.empty());
    closing.push_back(lines.back());
    int seat = 0, port = 0;
    for (const std::string& line : lines)
      if (std::sscanf(line.c_str(), "seat %d of table 4, game server 127.0.0.1:%d", &seat, &port) == 2) {
        seatOf[nicks[i]] = seat;
        EXPECT_EQ(port, base + 4) << "table 4 listens at the base port + 4";
      }
  }
  EXPECT_EQ(closing[0], closing[1]);
  EXPECT_EQ(closing[0], closing[2]);
  ASSERT_EQ(closing[0].find("points="), 0u) << closing[0];

  // results=r1/r2/r3 in seat order; the club's standing is the server's own.
  int results[3] = {};
  ASSERT_EQ(std::sscanf(closing[0].c_str() + closing[0].find("results="), "results=%d/%d/%d", &results[0], &results[1],
                        &results[2]),
            3);
  EXPECT_EQ(results[0] + results[1] + results[2], 0);
  for (const std::string& nick : nicks) {
    ASSERT_TRUE(seatOf.count(nick)) << nick;
    const std::string standing =
        Post(server.Port(), "/club/tables", "readrating67=0&nick=" + nick).body;
    long score = 0, kon = 0;
    ASSERT_EQ(std::sscanf(standing.c_str(), "$%ld %ld", &score, &kon), 2) << standing;
    EXPECT_EQ(score, results[seatOf[nick] - 1]) << nick;
    EXPECT_EQ(kon, 1) << nick;
  }
  // The game freed the table.
  const std::string seat1 = Post(server.Port(), "/club/tables", "readclient1=0&gid=67&num=4").body;
  EXPECT_EQ(seat1.rfind("$X ", 0), 0u) << seat1;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace mt
