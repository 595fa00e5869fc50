#pragma once
// The integrity sums of the record files: over bytes at positions 1, 2, 3,
// …, the sum of every byte, of the bytes at even positions, and of the
// bytes at positions divisible by 3 ("abc" gives 294, 98, 99).

#include <cstdint>
#include <string>
#include <string_view>

namespace mt {

struct ThreeSums {
  std::int64_t all = 0;
  std::int64_t even = 0;
  std::int64_t third = 0;
  bool operator==(const ThreeSums&) const = default;
};

ThreeSums SumBytes(std::string_view bytes);

// `value` in decimal with leading zeros to `width` digits; a value that needs
// more digits is clamped to the largest the width holds, so a field never
// grows past its column.
std::string ZeroPadded(std::int64_t value, int width);

}  // namespace mt
