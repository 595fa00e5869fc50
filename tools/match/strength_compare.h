#pragma once
// The expert against the classic computer on the same deals: every deal is
// played twice from the same seed, once with the expert at a seat and once
// with the classic computer in its place.

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "tools/match/match_play.h"

namespace mt {

// "SEAT:STRENGTH" with a seat of 1-3 and a strength "classic" or "expert".
std::optional<std::pair<int, ComputerStrength>> ParseSeatStrength(std::string_view text);

struct StrengthComparison {
  int deals = 0;          // deals played in both runs
  double classicMean = 0;  // the seat's points per deal with the classic computer
  double expertMean = 0;   // and with the expert
  double gain = 0;         // mean of the paired differences
  double halfWidth = 0;    // of its 95 % confidence interval
  std::size_t moves = 0;   // expert moves timed
  double medianMs = 0;
  double p90Ms = 0;
};

// Plays `options` twice, the seat classic and then expert (the other seats
// as `options` has them). Deals the runs did not both finish are left out.
StrengthComparison CompareStrength(MatchPlayOptions options, int seat);

}  // namespace mt
