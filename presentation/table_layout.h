#pragma once
// Where the elements of the table sit in the window at its scale, and which
// hand card lies under the mouse.

#include <QRect>
#include <QString>
#include <array>

#include "core/deal_state.h"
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

// The card cells of table slots 1-8 and the play slot 9, in the table
// picture's pixels.
using SlotCells = PerTableSlot<QRect>;

struct TableLayout {
  PerSeat<QRect> panels;  // seats 1-3
  PerSeat<QRect> hands;
  PerSeat<QRect> plates;
  // The move clocks of a tournament table, beside the name plates.
  PerSeat<QRect> clocks;
  QRect table, deck, counter, memo, chatLine, sendButton, button7, button8;
  SlotCells slotCells;
};
// The design units the table slots move right: 5 for a narrow deck, except
// at the small window size.
inline int SlotOffsetX(bool narrowDeck, bool smallWindow) { return narrowDeck && !smallWindow ? 5 : 0; }
TableLayout LayoutTable(const DisplayScale& s, const CardCell& cell, int slotOffsetX);

// The table slot (1-9) whose card cell, edges included, holds the point of
// the table picture; the highest slot where cells overlap; 0 for none.
int TableSlotAt(const SlotCells& cells, QPoint at);

// Card positions in a hand picture of width `width`, for `count` cards of the
// cell width: side by side 3 pixels apart and centred when there is room,
// else overlapping from the left edge. Entries beyond the count are 0.
std::array<int, 36> SpreadCards(int width, int count, int cardWidth);
// The hand slot (1 .. count) under column x of the hand picture, or 0.
int HandCardAt(const std::array<int, 36>& handX, int count, int cardWidth, int x);

}  // namespace mt
