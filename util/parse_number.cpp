#include "util/parse_number.h"

#include <charconv>
#include <string>

namespace mt {

double ParseNumber(std::string_view text, double fallback) {
  std::string number(text);
  for (char& c : number) {
    if (c == ' ' || c == '-' || (c >= '0' && c <= '9')) continue;
    c = '.';
    break;
  }
  const size_t first = number.find_first_not_of(' ');
  if (first == std::string::npos) return fallback;
  const size_t last = number.find_last_not_of(' ');
  const char* begin = number.data() + first;
  const char* end = number.data() + last + 1;
  double value = 0.0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  return error == std::errc() && stop == end ? value : fallback;
}

}  // namespace mt
