/*
 * Drawing helpers: resampling a picture, and placing text from its measured advance and ascent.
 */
#include "presentation/picture_tools.h"

#include <QFontMetrics>
#include <QPainter>

#include "core/rnd.h"

namespace mt {

QImage ResizePng(const QImage& picture, int width, int height) {
  // A size of 1 or less returns the picture as it came, without any format conversion.
  if (width <= 1 || height <= 1) return picture;
  // Qt's smooth scaling of a non-premultiplied picture is bilinear in colour and alpha.
  return picture.convertToFormat(QImage::Format_ARGB32)
      .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void DrawTextCentred(QPainter& painter, const QString& text, int x1, int x2, int y) {
  const QFontMetrics metrics(painter.font());
  // This uses integer division: between 0 and 100, a 41-pixel-wide text starts at 29.
  const int x = x1 + (x2 - x1 - metrics.horizontalAdvance(text)) / 2;
  // y is the text's top, and drawText takes the baseline, so the font's ascent is added.
  painter.drawText(x, y + metrics.ascent(), text);
}

void DrawTextShadowed(QPainter& painter, const QString& text, int x1, int x2, char alignment, const QColor& colour,
                      int y) {
  const QFontMetrics metrics(painter.font());
  const int width = metrics.horizontalAdvance(text);
  const int x = alignment == 'c' ? x1 + (x2 - x1 - width) / 2 : alignment == 'r' ? x2 - width : x1;
  // Each channel is halved and rounded, so (200, 100, 0) casts a (100, 50, 0) shadow.
  const QColor shadow(Rnd(colour.red() / 2.0), Rnd(colour.green() / 2.0), Rnd(colour.blue() / 2.0));
  // save and restore give the painter its own pen back after both passes.
  painter.save();
  painter.setPen(shadow);
  painter.drawText(x + 1, y + 1 + metrics.ascent(), text);
  painter.setPen(colour);
  painter.drawText(x, y + metrics.ascent(), text);
  painter.restore();
}

}  // namespace mt
