/*
 * Draws metallic captions onto clear pictures and supplies the skin's typeface and diamond
 * ornament. Lettering fits the text's outline to the picture, then draws a blurred offset shadow,
 * flourishes on both sides when there is room, a dark edge stroke, a banded gradient fill and a
 * white gleam clipped to the letters. The shadow is drawn on a picture of its own and blurred
 * there by three rounds of row and column box blurs.
 */
#include "lettering.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

QFont SkinFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({"Comic Neue", "DejaVu Sans", "WenQuanYi Zen Hei"});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  // No hinting leaves the 100-pixel outline that FittedText scales unfitted to that size's pixel
  // grid.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void DrawDiamond(QPainter& painter, QPointF centre, double radius, const QColor& fill, const QColor& edge) {
  const QPointF points[4] = {centre + QPointF(0, -radius), centre + QPointF(radius, 0), centre + QPointF(0, radius),
                             centre + QPointF(-radius, 0)};
  painter.setPen(QPen(edge, 1));
  painter.setBrush(fill);
  painter.drawPolygon(points, 4);
}

namespace {

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

QImage Transparent(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// One pass of a box blur along rows or columns of a premultiplied picture.
void BoxBlurPass(QImage& image, int radius, bool alongRows) {
  const int lines = alongRows ? image.height() : image.width();
  const int length = alongRows ? image.width() : image.height();
  std::vector<QRgb> source(static_cast<std::size_t>(length));
  for (int line = 0; line < lines; ++line) {
    auto pixel = [&](int i) -> QRgb& {
      return alongRows ? reinterpret_cast<QRgb*>(image.scanLine(line))[i]
                       : reinterpret_cast<QRgb*>(image.scanLine(i))[line];
    };
    // The line is copied first so each window averages original pixels, not ones this pass has
    // already blurred.
    for (int i = 0; i < length; ++i) source[static_cast<std::size_t>(i)] = pixel(i);
    for (int i = 0; i < length; ++i) {
      int sum[4] = {0, 0, 0, 0};
      for (int k = i - radius; k <= i + radius; ++k) {
        // Beyond either end the end pixel repeats: with radius 1 the first pixel averages itself
        // twice and its neighbour once.
        const QRgb p = source[static_cast<std::size_t>(std::clamp(k, 0, length - 1))];
        sum[0] += qAlpha(p);
        sum[1] += qRed(p);
        sum[2] += qGreen(p);
        sum[3] += qBlue(p);
      }
      const int n = 2 * radius + 1;
      pixel(i) = qRgba(sum[1] / n, sum[2] / n, sum[3] / n, sum[0] / n);
    }
  }
}

void Blur(QImage& image, int radius) {
  // Three rounds of box blur approximate a Gaussian; averaging premultiplied values keeps each
  // colour no larger than its alpha.
  for (int pass = 0; pass < 3; ++pass) {
    BoxBlurPass(image, radius, true);
    BoxBlurPass(image, radius, false);
  }
}

// The text as an outline as large as `box` allows, centred in it. Lines of
// every language are measured with the same cap height and descent, so
// short words without tall or deep letters do not come out larger.
QPainterPath FittedText(const QString& text, const QRectF& box) {
  const QFont font = SkinFont(100, true);
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QFontMetricsF metrics(font);
  const QRectF ink = path.boundingRect();
  // Reaches from cap height above the baseline to descent below it, so a word like "ace" is sized
  // as though it had capitals and descenders.
  const QRectF line(ink.left(), -metrics.capHeight(), ink.width(), metrics.capHeight() + metrics.descent());
  const QRectF extent = ink.united(line);
  // An extent 200 by 80 in a box 400 by 60 gives min(2, 0.75) = 0.75.
  const double scale = std::min(box.width() / extent.width(), box.height() / extent.height());
  QTransform placement;
  placement.translate(box.center().x(), box.center().y());
  placement.scale(scale, scale);
  placement.translate(-extent.center().x(), -extent.center().y());
  return placement.map(path);
}

struct MetalColours {
  QColor light;
  QColor mid;
  QColor deep;
  QColor edge;
};

MetalColours ColoursOf(Metal metal) {
  if (metal == Metal::Ruby) return {QColor(255, 222, 214), QColor(236, 78, 66), QColor(140, 14, 22), QColor(46, 4, 8)};
  return {QColor(255, 248, 208), QColor(244, 196, 72), QColor(160, 100, 16), QColor(62, 30, 6)};
}

// A thin tapering stroke with a diamond at its outer end, beside the lettering.
void DrawFlourish(QPainter& painter, double from, double to, double y, const MetalColours& colours) {
  const double middle = (from + to) / 2;
  QPainterPath lens;
  lens.moveTo(from, y);
  // Curves bulging 2.4 above and below the line make a lens pointed at both ends; from may lie
  // right of to.
  lens.quadTo(middle, y - 2.4, to, y);
  lens.quadTo(middle, y + 2.4, from, y);
  QLinearGradient fade(from, 0, to, 0);
  fade.setColorAt(0, colours.mid);
  fade.setColorAt(1, WithAlpha(colours.deep, 110));
  painter.setPen(Qt::NoPen);
  painter.setBrush(fade);
  painter.drawPath(lens);
  DrawDiamond(painter, QPointF(to, y), 3.2, colours.mid, colours.edge);
}

void DrawSoftShadow(QPainter& painter, const QPainterPath& path, QSize size, QPointF offset, double width, int radius) {
  QImage shadow = Transparent(size);
  {
    QPainter shade(&shadow);
    shade.setRenderHint(QPainter::Antialiasing);
    shade.translate(offset);
    shade.setPen(QPen(QColor(0, 0, 0, 150), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    shade.setBrush(QColor(0, 0, 0, 150));
    shade.drawPath(path);
  }
  Blur(shadow, radius);
  painter.drawImage(0, 0, shadow);
}

}  // namespace

QImage Lettering(const QString& text, QSize size, Metal metal) {
  const MetalColours colours = ColoursOf(metal);
  const double h = size.height();
  // For h 60: margin 7, a box 43.2 high from y 7, which leaves 9.8 below it where the shadow falls
  // 3 lower; edge width 3.9, blur radius 2.
  const double margin = std::round(h * 0.11);
  const QPainterPath path = FittedText(text, QRectF(10, margin, size.width() - 20, h - 2.4 * margin));
  const double edgeWidth = std::clamp(h * 0.065, 2.0, 4.5);
  QImage image = Transparent(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawSoftShadow(painter, path, size, QPointF(1.2, h * 0.05), edgeWidth, std::max(1, static_cast<int>(h / 24)));
  const QRectF ink = path.boundingRect();
  const double room = ink.left() - 8;
  // The ink is centred, so the right has the same room as the left; each flourish stops a quarter
  // of the room inside the 8-pixel margin.
  if (room >= 26) {
    const double y = ink.center().y();
    DrawFlourish(painter, ink.left() - 7, 8 + room * 0.25, y, colours);
    DrawFlourish(painter, ink.right() + 7, size.width() - 8 - room * 0.25, y, colours);
  }
  // Stroked before the fill, so the fill covers the inner half and half the edge width shows
  // outside the letters.
  painter.strokePath(path, QPen(colours.edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QLinearGradient sheen(ink.topLeft(), ink.bottomLeft());
  sheen.setColorAt(0, colours.light);
  sheen.setColorAt(0.45, colours.mid);
  // The jump from mid to deep between 0.45 and 0.56 makes a sharp horizon across the letters.
  sheen.setColorAt(0.56, colours.deep);
  sheen.setColorAt(1, colours.mid);
  painter.fillPath(path, sheen);
  painter.setClipPath(path);
  QLinearGradient gleam(ink.topLeft(), QPointF(ink.left(), ink.top() + ink.height() * 0.4));
  gleam.setColorAt(0, QColor(255, 255, 255, 110));
  gleam.setColorAt(1, QColor(255, 255, 255, 0));
  painter.fillRect(ink, gleam);
  return image;
}

}  // namespace art
