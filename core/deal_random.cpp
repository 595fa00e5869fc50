#include "core/deal_random.h"

#include <chrono>

namespace mt {

std::uint64_t DealRandom::ClockSeed() {
  // The clock alone gives two programs started in the same instant the same
  // deals; the system's random device tells them apart.
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::random_device device;
  const std::uint64_t noise = std::uint64_t{device()} << 32 | device();
  return static_cast<std::uint64_t>(now) ^ noise;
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
