#include "server/login_limits.h"

namespace mt::club {

bool LoginLimits::Over(std::deque<Clock::time_point>& failures, Clock::time_point now) const {
  while (!failures.empty() && now - failures.front() >= window_) failures.pop_front();
  return static_cast<int>(failures.size()) >= mostFailures_;
}

bool LoginLimits::Allowed(const std::string& address, const std::string& nick, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const bool byAddress = Over(byAddress_[address], now);
  const bool byNick = Over(byNick_[nick], now);
  return !byAddress && !byNick;
}

void LoginLimits::Failed(const std::string& address, const std::string& nick, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  byAddress_[address].push_back(now);
  byNick_[nick].push_back(now);
}

}  // namespace mt::club
