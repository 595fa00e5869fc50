#pragma once
// Faults of the program itself, never of its input: an index outside the
// range the rules count, a computer player's plan that breaks the rules. The
// sanitizer build defines MT_CHECKED and stops at the first one with a
// message, so that the tests show where it happens; a normal build goes on
// with the caller's fallback.

#include <cstdio>
#include <cstdlib>

namespace mt {

[[noreturn]] inline void CheckFailed(const char* what) {
  std::fprintf(stderr, "check failed: %s\n", what);
  std::abort();
}

// Returns `condition`; in the checked build a false one stops the program.
inline bool Checked(bool condition, [[maybe_unused]] const char* what) {
#ifdef MT_CHECKED
  if (!condition) CheckFailed(what);
#endif
  return condition;
}

}  // namespace mt
