/*
 * Turns a window size setting into a client size and scale factors, and turns a scale into the
 * cell a card takes and how its pictures are drawn.
 */
#include "presentation/display_scale.h"

#include <algorithm>

#include "core/rnd.h"

namespace mt {

DisplayScale ScaleForWindowSize(int setting, int maximisedWidth, int maximisedHeight) {
  DisplayScale s;
  auto fixed = [&](int width, int height, double factor) {
    s.clientWidth = width;
    s.clientHeight = height;
    s.scaleX = s.scaleY = s.scale = factor;
  };
  switch (setting) {
    case 2:
      s.clientWidth = maximisedWidth;
      s.clientHeight = maximisedHeight;
      s.scaleX = static_cast<double>(maximisedWidth) / kDesignWidth;
      s.scaleY = static_cast<double>(maximisedHeight) / kDesignHeight;
      // The smaller factor keeps pictures in proportion: a 1600 x 900 area gives 2.105 and 1.8, so
      // pictures use 1.8.
      s.scale = std::min(s.scaleX, s.scaleY);
      break;
    case 3: fixed(990, 650, 1.3); break;
    case 4: fixed(1290, 850, 1.7); break;
    case 5: fixed(1520, 1000, 2.0); break;
    default: fixed(kDesignWidth, kDesignHeight, 1.0); break;
  }
  return s;
}

CardCell CardCellFor(double scale, bool wideDeck) {
  if (scale < 1.3) return {71, 96, 1};
  if (scale >= 2.0) return {wideDeck ? 146 : 126, 198, 2};
  // Between 1.3 and 2.0 the cell follows the scale: at 1.7 a narrow deck gives Rnd(103.7) by
  // Rnd(163.2).
  return {Rnd((wideDeck ? 71 : 61) * scale), Rnd(96 * scale), 0};
}

}  // namespace mt
