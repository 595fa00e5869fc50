#include "presentation/table_layout.h"

#include "core/rnd.h"

namespace mt {

int PlaceX(const DisplayScale& s, int x1, int w) { return Rnd(x1 * s.scaleX) + Rnd((s.scaleX - s.scale) * w / 2); }
int PlaceY(const DisplayScale& s, int y1, int h) { return Rnd(y1 * s.scaleY) + Rnd((s.scaleY - s.scale) * h / 2); }

QRect Place(const DisplayScale& s, int x1, int y1, int w, int h) {
  return QRect(PlaceX(s, x1, w), PlaceY(s, y1, h), Rnd(w * s.scale), Rnd(h * s.scale));
}

int Scaled(const DisplayScale& s, double n) { return Rnd(n * s.scale); }

int FontSize(int size, const QString& role, const FontRoles& roles) {
  int percent = 0;
  if (role == "decor") percent = roles.decor;
  if (role == "serif") percent = roles.serif;
  if (role == "fixed") percent = roles.fixed;
  if (role == "conew") percent = roles.conew;
  return Rnd(size * percent / 100.0);
}

TableLayout LayoutTable(const DisplayScale& s, const CardCell& cell, int slotOffsetX) {
  TableLayout t;
  const int cardHeight = cell.height;
  const int panelX[] = {0, 10, 620, 10}, panelY[] = {0, 140, 140, 300};
  const int handX[] = {0, 20, 450, 150}, handY[] = {0, 10, 10, 395}, handW[] = {0, 290, 290, 460};
  const int plateX[] = {0, 85, 510, 300}, plateY[] = {0, 115, 115, 370};
  const int clockX[] = {0, 50, 675, 465};
  for (int seat = 1; seat <= 3; ++seat) {
    t.panels[seat] = Place(s, panelX[seat], panelY[seat], 130, 60);
    // A hand is as high as a card cell, not a scaled design height.
    const QRect hand = Place(s, handX[seat], handY[seat], handW[seat], 0);
    t.hands[seat] = QRect(hand.x(), hand.y(), hand.width(), cardHeight);
    t.plates[seat] = Place(s, plateX[seat], plateY[seat], 160, 20);
    t.clocks[seat] = Place(s, clockX[seat], plateY[seat] - 5, 30, 30);
  }
  t.table = Place(s, 149, 140, 462, 220);
  t.deck = Place(s, 614, 210, 150, 150);
  t.counter = Place(s, 315, 5, 130, 60);
  t.memo = Place(s, 10, 373, 130, 90);
  t.chatLine = QRect(t.memo.left(), t.memo.bottom() + 1 + Scaled(s, 1) + Rnd((Scaled(s, 35) - Scaled(s, 20)) / 2.0),
                     t.memo.width() - Scaled(s, 36), Scaled(s, 20));
  t.sendButton = QRect(t.memo.right() + 1 - Scaled(s, 35), t.memo.bottom() + 1 + Scaled(s, 1), Scaled(s, 35),
                       Scaled(s, 35));
  t.button7 = QRect(Rnd(615 * s.scaleX), Rnd(360 * s.scaleY), Rnd(140 * s.scaleX), Scaled(s, 30));
  t.button8 = QRect(Rnd(615 * s.scaleX), Rnd(390 * s.scaleY), Rnd(140 * s.scaleX), Scaled(s, 30));
  const int slotX[] = {0, 20, 109, 287, 376, 20, 109, 287, 376, 198};
  const int slotY[] = {0, 9, 9, 9, 9, 116, 116, 116, 116, 65};
  for (int slot = 1; slot <= kPlaySlot; ++slot)
    t.slotCells[slot] = QRect(Scaled(s, slotX[slot] + slotOffsetX), Scaled(s, slotY[slot]), cell.width, cell.height);
  return t;
}

int TableSlotAt(const SlotCells& cells, QPoint at) {
  for (int slot = kPlaySlot; slot >= 1; --slot) {
    const QRect& cell = cells[slot];
    if (at.x() >= cell.left() && at.x() <= cell.left() + cell.width() && at.y() >= cell.top() &&
        at.y() <= cell.top() + cell.height())
      return slot;
  }
  return 0;
}

std::array<int, 36> SpreadCards(int width, int count, int cardWidth) {
  std::array<int, 36> x{};
  if (count < 1) return x;
  const int pitch = cardWidth + 3;
  const double share = static_cast<double>(width) / count;
  if (pitch <= share) {
    const int centre = Rnd(width / 2.0);
    for (int i = 1; i <= count; ++i) x[i - 1] = Rnd(centre - count * pitch / 2.0 + (i - 1) * pitch);
  } else {
    const double overlap = pitch - share;
    const int step = count > 1 ? static_cast<int>(share - overlap / (count - 1)) : 0;
    for (int i = 1; i <= count; ++i) x[i - 1] = (i - 1) * step;
  }
  return x;
}

int HandCardAt(const std::array<int, 36>& handX, int count, int cardWidth, int x) {
  for (int i = 1; i <= count; ++i) {
    const int left = handX[i - 1];
    const int right = i < count ? handX[i] : left + cardWidth;
    if (x >= left && x < right) return i;
  }
  return 0;
}

}  // namespace mt
