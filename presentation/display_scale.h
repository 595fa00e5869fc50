#pragma once
// The window sizes, their scale factors over the 760 x 500 design frame, and
// the cell a card takes at a scale.

namespace mt {

inline constexpr int kDesignWidth = 760;
inline constexpr int kDesignHeight = 500;

struct DisplayScale {
  int clientWidth = kDesignWidth;
  int clientHeight = kDesignHeight;
  double scaleX = 1.0;
  double scaleY = 1.0;
  double scale = 1.0;  // for pictures: keeps their proportions
};

// Window size setting 1 small, 2 full screen (the maximised client area
// given), 3 and 4 the average windows, 5 large. Other settings give the small window.
DisplayScale ScaleForWindowSize(int setting, int maximisedWidth, int maximisedHeight);

struct CardCell {
  int width = 71;
  int height = 96;
  // 1: the small 69 x 94 pictures one pixel inside the cell; 0: the large
  // pictures resampled to the cell; 2: the large pictures at their own size.
  int mode = 1;
};

CardCell CardCellFor(double scale, bool wideDeck);

}  // namespace mt
