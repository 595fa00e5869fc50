// The first day of the eastern year, 1900-2100, taken from ICU's Chinese
// calendar once: asking ICU costs the calendar's build more than drawing all
// its pictures, because each question runs its moon tables anew.

#include <iterator>

#include "calendar/holidays.h"

namespace mt {
namespace {

constexpr int kFirstYear = 1900;
// Days after 21 January.
constexpr unsigned char kOffsets[] = {
    10, 29, 18, 8,  26, 14, 4,  23, 12, 1,  20, 9,  28, 16, 5,  24, 13, 2,  21, 11,
    30, 18, 7,  26, 15, 3,  23, 12, 2,  20, 9,  27, 16, 5,  24, 14, 3,  21, 10, 29,
    18, 6,  25, 15, 4,  23, 12, 1,  20, 8,  27, 16, 6,  24, 14, 3,  22, 10, 28, 18,
    7,  25, 15, 4,  23, 12, 0,  19, 9,  27, 16, 6,  25, 13, 2,  21, 10, 28, 17, 7,
    26, 15, 4,  23, 12, 30, 19, 8,  27, 16, 6,  25, 14, 2,  20, 10, 29, 17, 7,  26,
    15, 3,  22, 11, 1,  19, 8,  28, 17, 5,  24, 13, 2,  20, 10, 29, 18, 7,  26, 15,
    4,  22, 11, 1,  20, 8,  27, 17, 5,  23, 12, 2,  21, 10, 29, 18, 7,  25, 14, 3,
    22, 11, 1,  20, 9,  27, 16, 5,  24, 12, 2,  21, 11, 29, 18, 7,  25, 14, 3,  22,
    12, 0,  19, 8,  27, 15, 5,  24, 13, 2,  21, 10, 29, 17, 6,  25, 15, 3,  22, 12,
    1,  19, 8,  27, 16, 5,  24, 13, 3,  20, 9,  28, 17, 6,  25, 15, 4,  22, 11, 0,
    19};

}  // namespace

std::optional<DayMonth> LunarNewYear(int year) {
  const int index = year - kFirstYear;
  if (index < 0 || index >= static_cast<int>(std::size(kOffsets))) return std::nullopt;
  const int day = 21 + kOffsets[index];
  return day <= 31 ? DayMonth{day, 1} : DayMonth{day - 31, 2};
}

}  // namespace mt
