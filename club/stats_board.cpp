#include "club/stats_board.h"

#include <algorithm>

namespace mt {

std::int64_t DynamicIq(std::int64_t wins, std::int64_t losses) {
  wins = std::max<std::int64_t>(wins, 0);
  losses = std::max<std::int64_t>(losses, 0);
  const std::int64_t games = wins + losses;
  if (games <= 0) return 0;
  // 100 × losses / games rounded half to even, in integers: no double can
  // turn an exact half into a near one.
  const std::int64_t scaled = 100 * losses;
  std::int64_t iq = scaled / games;
  const std::int64_t twiceRest = 2 * (scaled % games);
  if (twiceRest > games || (twiceRest == games && iq % 2 == 1)) ++iq;
  return iq;
}

BoardFigure ShortFigure(std::int64_t value) {
  struct Step {
    std::int64_t unit;
    char letter;
  };
  constexpr Step kSteps[] = {{1'000'000'000, 'G'}, {1'000'000, 'M'}, {1'000, 'K'}};
  const std::int64_t size = value < 0 ? -value : value;
  for (const Step& step : kSteps)
    if (size >= step.unit) return {std::to_string(value / step.unit), step.letter};
  return {std::to_string(value), 0};
}

}  // namespace mt
