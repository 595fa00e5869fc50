#pragma once
// The general flags line of the options file: 20 positions, each holding one
// setting as a character; '#' where a setting has nothing to say. Positions
// added later follow the 20; a line written before them ends at 20 and
// leaves their settings off.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "settings/options.h"

namespace mt {

// Every position an older program writes; the line is short without them.
inline constexpr std::size_t kFlagsLineLength = 20;
// With the later positions.
inline constexpr std::size_t kFlagsLineWritten = 21;

std::string ComposeFlagsLine(const Options& options);

// Applies every position the line is long enough to hold, each by its own
// rule (a character the rule does not know leaves the setting as it was, or
// gives the value the rule names). Returns the positions, from 1, that hold
// a character the composer never writes there; a line shorter than 20 adds
// the first position it lacks. A later position is read when the line holds
// it.
std::vector<int> ReadFlagsLine(std::string_view line, Options& options);

}  // namespace mt
