#pragma once

#include <cstdint>
#include <random>

namespace mt {

// The random source of the shuffle: seeded once from the clock and the
// system's random device in the program, from a given seed in tests and the
// match runner.
class DealRandom {
 public:
  explicit DealRandom(std::uint64_t seed) : engine_(seed) {}
  static DealRandom FromClock() { return DealRandom(ClockSeed()); }
  // A seed from the clock and the system's random device.
  static std::uint64_t ClockSeed();

  // A uniformly drawn integer 0 .. n-1.
  int Below(int n);

 private:
  std::mt19937_64 engine_;
};

}  // namespace mt
