#include "presentation/table_focus.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/deal_state.h"

namespace mt {
namespace {

// One row of the table as the eye reads it, each place with its column
// across the table (0 at the left, 4 at the right), so that a step up or
// down lands on the nearest place of the next row.
struct Stop {
  TableFocus focus;
  double column = 0;
};

std::vector<Stop> SlotRow(int first) {
  constexpr std::array<double, 4> kColumns = {0, 1, 3, 4};
  std::vector<Stop> row;
  for (int i = 0; i < 4; ++i) row.push_back({{FocusPlace::Slot, first + i}, kColumns[i]});
  return row;
}

std::vector<std::vector<Stop>> Rows(int handCount) {
  std::vector<std::vector<Stop>> rows = {SlotRow(1), {{{FocusPlace::Slot, kPlaySlot}, 2}}, SlotRow(5)};
  if (handCount > 0) {
    std::vector<Stop> hand;
    for (int slot = 1; slot <= handCount; ++slot)
      hand.push_back({{FocusPlace::Hand, slot}, handCount == 1 ? 2.0 : 4.0 * (slot - 1) / (handCount - 1)});
    rows.push_back(hand);
  }
  rows.push_back({{{FocusPlace::Action, 0}, 1.5}, {{FocusPlace::Score, 0}, 2.5}});
  return rows;
}

}  // namespace

TableFocus KeepInHand(TableFocus focus, int handCount) {
  if (focus.place != FocusPlace::Hand || focus.index <= handCount) return focus;
  if (handCount == 0) return {FocusPlace::Slot, kPlaySlot};
  return {FocusPlace::Hand, handCount};
}

TableFocus StepFocus(TableFocus focus, FocusStep step, int handCount) {
  if (focus.place == FocusPlace::None)
    return handCount > 0 ? TableFocus{FocusPlace::Hand, 1} : TableFocus{FocusPlace::Slot, 1};
  focus = KeepInHand(focus, handCount);
  const auto rows = Rows(handCount);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      if (!(rows[r][i].focus == focus)) continue;
      switch (step) {
        case FocusStep::Left: return i > 0 ? rows[r][i - 1].focus : focus;
        case FocusStep::Right: return i + 1 < rows[r].size() ? rows[r][i + 1].focus : focus;
        case FocusStep::Up:
        case FocusStep::Down: {
          if (step == FocusStep::Up ? r == 0 : r + 1 == rows.size()) return focus;
          const auto& next = rows[step == FocusStep::Up ? r - 1 : r + 1];
          const Stop* nearest = &next.front();
          for (const Stop& stop : next)
            if (std::abs(stop.column - rows[r][i].column) < std::abs(nearest->column - rows[r][i].column))
              nearest = &stop;
          return nearest->focus;
        }
      }
    }
  }
  return focus;
}

}  // namespace mt
