#pragma once
// Where the elements of the table sit in the window at its scale, and which
// hand card lies under the mouse.

#include <QRect>
#include <QString>
#include <array>

#include "presentation/display_scale.h"

namespace mt {

// Design rectangles (760 x 500 frame) placed with one factor for their size
// and their own axis factor for their position, so that they keep their
// proportions while their centres follow the window's aspect.
int PlaceX(const DisplayScale& s, int x1, int w);
int PlaceY(const DisplayScale& s, int y1, int h);
QRect Place(const DisplayScale& s, int x1, int y1, int w, int h);
int Scaled(const DisplayScale& s, double n);

// Font height of a role ("decor", "serif", "fixed", "conew") at its percentage.
struct FontRoles {
  int decor = 100, serif = 100, fixed = 100, conew = 100;
};
int FontSize(int size, const QString& role, const FontRoles& roles);

struct TableLayout {
  std::array<QRect, 4> panels;   // seats 1-3 (index 1-3)
  std::array<QRect, 4> hands;
  std::array<QRect, 4> plates;
  QRect table, deck, counter, memo, chatLine, sendButton, button7, button8;
};
TableLayout LayoutTable(const DisplayScale& s, int cardHeight);

// Card positions in a hand picture of width `width`, for `count` cards of the
// cell width: side by side 3 pixels apart and centred when there is room,
// else overlapping from the left edge. Entries beyond the count are 0.
std::array<int, 36> SpreadCards(int width, int count, int cardWidth);
// The hand slot (1 .. count) under column x of the hand picture, or 0.
int HandCardAt(const std::array<int, 36>& handX, int count, int cardWidth, int x);

}  // namespace mt
