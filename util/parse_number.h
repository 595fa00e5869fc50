#pragma once

#include <string_view>

namespace mt {

// Reads a number from a stored file field: the first character that is not
// a blank, '-' or a digit is taken as the decimal separator, whatever it is
// ("12.5" and "12,5" both read twelve and a half). An empty text, or one that
// is not a number even so, gives `fallback`.
double ParseNumber(std::string_view text, double fallback);

}  // namespace mt
