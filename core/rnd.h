#pragma once

#include <cmath>

namespace mt {

// Rounds to the nearest integer, halves to even, as every scaled size does.
inline int Rnd(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace mt
