#include "records/check_sums.h"

#include <algorithm>

namespace mt {

ThreeSums SumBytes(std::string_view bytes) {
  ThreeSums sums;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int value = static_cast<unsigned char>(bytes[i]);
    const std::size_t position = i + 1;
    sums.all += value;
    if (position % 2 == 0) sums.even += value;
    if (position % 3 == 0) sums.third += value;
  }
  return sums;
}

std::string ZeroPadded(std::int64_t value, int width) {
  std::int64_t largest = 1;
  for (int i = 0; i < width; ++i) largest *= 10;
  const std::string digits = std::to_string(std::clamp<std::int64_t>(value, 0, largest - 1));
  return std::string(static_cast<std::size_t>(width) - digits.size(), '0') + digits;
}

}  // namespace mt
