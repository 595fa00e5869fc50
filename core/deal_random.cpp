#include "core/deal_random.h"

#include <chrono>

namespace mt {

DealRandom DealRandom::FromClock() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::random_device device;
  return DealRandom(static_cast<std::uint64_t>(now) ^ (std::uint64_t{device()} << 32));
}

int DealRandom::Below(int n) {
  // Rejection keeps every value equally likely.
  const std::uint64_t range = static_cast<std::uint64_t>(n);
  const std::uint64_t limit = engine_.max() - engine_.max() % range;
  std::uint64_t x;
  do x = engine_();
  while (x >= limit);
  return static_cast<int>(x % range);
}

}  // namespace mt
