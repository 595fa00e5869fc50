#pragma once
// What the statistics window shows of the club's statistics of this game,
// without drawing. Values are UTF-8, in the current language.

#include <optional>
#include <string>
#include <vector>

#include "club/results_requests.h"
#include "lang/language.h"

namespace mt {

struct StatRow {
  Message label;
  std::string value;
  bool operator==(const StatRow&) const = default;
};

// The ten rows, starts to games played online; without statistics "No
// Connect" in the first value and nothing in the others.
std::vector<StatRow> StatRows(const std::optional<TZorStat>& stats);

// The statistics after this player's like under `nick` (code page 1251):
// one like more, and his the last.
void CountOwnLike(TZorStat& stats, std::string_view nick);

// The nick a player is asked for before a like while his passport says
// "Incognito".
inline constexpr char kIncognito[] = "Incognito";

}  // namespace mt
