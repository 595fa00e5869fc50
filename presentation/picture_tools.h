#pragma once
// Small drawing helpers shared by the table, the buttons and the windows.

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;

namespace mt {

// Resamples a picture (colour and alpha) to width x height by bilinear
// interpolation; a size of 1 or less on either side leaves it unchanged.
QImage ResizePng(const QImage& picture, int width, int height);

// The text centred between x1 and x2 (x1 + the integer part of half the
// free width), its top at y, in the painter's font and pen.
void DrawTextCentred(QPainter& painter, const QString& text, int x1, int x2, int y);

// The text over a shadow one pixel right and down in the colour with each
// channel halved; alignment 'l' from x1, 'c' centred between x1 and x2, 'r'
// ending at x2.
void DrawTextShadowed(QPainter& painter, const QString& text, int x1, int x2, char alignment, const QColor& colour,
                      int y);

}  // namespace mt
