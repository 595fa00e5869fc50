#pragma once
// The figures of the menu's statistics board, from the club's statistics.

#include <cstdint>
#include <string>

namespace mt {

// "Dynamic IQ": 100 × losses / (wins + losses) of the people's games with
// the computer, to the nearest integer (a half to the even one); 0 when
// there are none.
std::int64_t DynamicIq(std::int64_t wins, std::int64_t losses);

// A value as the board's digits show it: from 1000 on in thousands,
// millions or billions (cut, not rounded) with the letter K, M or G.
struct BoardFigure {
  std::string digits;
  char suffix = 0;  // 0, 'K', 'M' or 'G'
  bool operator==(const BoardFigure&) const = default;
};
BoardFigure ShortFigure(std::int64_t value);

}  // namespace mt
