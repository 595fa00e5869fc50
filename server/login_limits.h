#pragma once
// Failed log-ins counted per address and per nick: past a few in a short
// while, every log-in from that address or for that nick is refused until
// the while has passed, so that passwords cannot be guessed at speed.
// Kept in memory: each server process counts its own.

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace mt::club {

class LoginLimits {
 public:
  using Clock = std::chrono::steady_clock;
  LoginLimits(int mostFailures = 10, Clock::duration window = std::chrono::minutes(5))
      : mostFailures_(mostFailures), window_(window) {}

  // May a log-in be tried now?
  bool Allowed(const std::string& address, const std::string& nick, Clock::time_point now);
  void Failed(const std::string& address, const std::string& nick, Clock::time_point now);

 private:
  bool Over(std::deque<Clock::time_point>& failures, Clock::time_point now) const;

  int mostFailures_;
  Clock::duration window_;
  std::mutex mutex_;
  std::map<std::string, std::deque<Clock::time_point>> byAddress_, byNick_;
};

}  // namespace mt::club
