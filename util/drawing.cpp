/*
 * Small painting helpers: right-aligned text placed by its top edge, and a vertical colour
 * gradient drawn one row at a time.
 */
#include "util/drawing.h"

#include <QFontMetrics>
#include <QPainter>

#include "core/rnd.h"

namespace mt {

void DrawTextRight(QPainter& painter, const QString& text, int right, int top) {
  const QFontMetrics metrics(painter.font());
  // drawText takes the baseline, so the ascent is added to turn the top edge into the baseline.
  painter.drawText(right - metrics.horizontalAdvance(text), top + metrics.ascent(), text);
}

void FillVerticalGradient(QPainter& painter, const QColor& first, const QColor& last, int left, int top, int right,
                          int bottom) {
  const int rows = bottom - top;
  if (rows < 1 || right <= left) return;
  auto channel = [&](int a, int b, int row) {
    // A single row takes the first colour (there is no step to divide).
    return rows == 1 ? a : Rnd(a - (a - b) * static_cast<double>(row) / (rows - 1));
  };
  for (int row = 0; row < rows; ++row) {
    const QColor colour(channel(first.red(), last.red(), row), channel(first.green(), last.green(), row),
                        channel(first.blue(), last.blue(), row));
    painter.fillRect(left, top + row, right - left, 1, colour);
  }
}

}  // namespace mt
