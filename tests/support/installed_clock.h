#pragma once
// A manual clock installed as the program's for as long as it lives. Make it
// before the window under test, so that the window's timers run on it.

#include "platform/clock.h"

namespace mt::test {

struct InstalledClock {
  InstalledClock() { SetProgramClock(&clock); }
  ~InstalledClock() { SetProgramClock(nullptr); }
  ManualClock clock;
};

}  // namespace mt::test
