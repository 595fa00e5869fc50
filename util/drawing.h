#pragma once

#include <QColor>
#include <QString>

class QPainter;

namespace mt {

// The text's right edge at `right`, its top at `top`, in the painter's font and pen.
void DrawTextRight(QPainter& painter, const QString& text, int right, int top);

// Rows top .. bottom-1, each a line from left to right-1, in colours running
// evenly from `first` (top row) to `last` (bottom row).
void FillVerticalGradient(QPainter& painter, const QColor& first, const QColor& last, int left, int top, int right,
                          int bottom);

}  // namespace mt
