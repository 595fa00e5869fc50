// The two wall shelves of the menu, the newspaper and the chat bubble on
// one and the radio on the other. Each shelf area is 220x125 with the shelf
// at y 71; the things stand on it, drawn at (30,20), (107,22) and (37,6),
// so their feet are at y 76 of the area. The radio's lamp is a separate
// picture of the radio's size, laid over it for its state.

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "menu_parts.h"

namespace art {
namespace {

constexpr QSize kShelfSize(220, 54);
constexpr QSize kNewsSize(72, 56);
constexpr QSize kChatSize(72, 72);
constexpr QSize kRadioSize(146, 70);
constexpr QPointF kRadioLamp(107, 52);

// Wood with fine grain along x, shaded from top to bottom.
QBrush Wood(const QRectF& area, const QColor& light, const QColor& dark) {
  QImage grain(static_cast<int>(std::ceil(area.width())), static_cast<int>(std::ceil(area.height())),
               QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < grain.height(); ++y) {
    const double v = grain.height() > 1 ? static_cast<double>(y) / (grain.height() - 1) : 0;
    for (int x = 0; x < grain.width(); ++x) {
      const double wave = 0.5 + 0.5 * std::sin(y * 1.7 + 3 * std::sin(x * 0.045 + y * 0.3) + x * 0.01);
      const double t = std::clamp(0.65 * v + 0.3 * wave * wave, 0.0, 1.0);
      grain.setPixel(x, y,
                     qRgb(static_cast<int>(light.red() + (dark.red() - light.red()) * t),
                          static_cast<int>(light.green() + (dark.green() - light.green()) * t),
                          static_cast<int>(light.blue() + (dark.blue() - light.blue()) * t)));
    }
  }
  QBrush brush(grain);
  brush.setTransform(QTransform::fromTranslate(area.left(), area.top()));
  return brush;
}

QImage Shelf() {
  QImage image = ClearPicture(kShelfSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Shadow on the wall under the board.
  QLinearGradient shadow(0, 16, 0, 28);
  shadow.setColorAt(0, QColor(0, 0, 0, 90));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRectF(6, 16, 208, 12), shadow);
  // Two carved brackets, seen from the front: wide under the board,
  // tapering to a knob.
  for (const double x : {38.0, 182.0}) {
    QPainterPath bracket(QPointF(x - 16, 17));
    bracket.lineTo(x + 16, 17);
    bracket.cubicTo(QPointF(x + 8, 21), QPointF(x + 4.5, 30), QPointF(x + 4, 42));
    bracket.lineTo(x - 4, 42);
    bracket.cubicTo(QPointF(x - 4.5, 30), QPointF(x - 8, 21), QPointF(x - 16, 17));
    bracket.addEllipse(QPointF(x, 45.5), 5, 5);
    const QPainterPath shape = bracket.simplified();
    p.setPen(QPen(QColor(50, 26, 10), 1));
    p.setBrush(Wood(shape.boundingRect(), QColor(150, 90, 46), QColor(86, 46, 18)));
    p.drawPath(shape);
  }
  // The board: its top seen a little from above, then its front edge.
  const QRectF top(1, 1, 218, 6);
  const QRectF front(1, 7, 218, 10);
  p.setPen(Qt::NoPen);
  p.setBrush(Wood(top, QColor(206, 150, 92), QColor(176, 118, 64)));
  p.drawRect(top);
  p.setBrush(Wood(front, QColor(160, 98, 50), QColor(98, 54, 22)));
  p.drawRect(front);
  p.setPen(QPen(QColor(255, 220, 170, 140), 1));
  p.drawLine(QPointF(1.5, 7.5), QPointF(218.5, 7.5));
  p.setPen(QPen(QColor(50, 26, 10), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 219, 17));
  return image;
}

QImage Newspaper() {
  QImage image = ClearPicture(kNewsSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The back half of the folded paper, leaning.
  p.save();
  p.translate(40, 56);
  p.rotate(6);
  p.setPen(QPen(QColor(90, 86, 76), 1));
  p.setBrush(QColor(218, 212, 194));
  p.drawRect(QRectF(-28, -50, 56, 50));
  p.restore();
  // The front page.
  const QRectF page(8, 6, 56, 50);
  QLinearGradient paper(page.topLeft(), page.topRight());
  paper.setColorAt(0, QColor(246, 242, 228));
  paper.setColorAt(0.85, QColor(236, 230, 212));
  paper.setColorAt(1, QColor(206, 198, 178));
  p.setPen(QPen(QColor(90, 86, 76), 1));
  p.setBrush(paper);
  p.drawRect(page);
  QFont masthead;
  masthead.setFamilies({"DejaVu Serif", "Liberation Serif"});
  masthead.setBold(true);
  masthead.setPixelSize(13);
  p.setFont(masthead);
  p.setPen(QColor(20, 20, 24));
  p.drawText(QRectF(page.left(), page.top() + 1, page.width(), 15), Qt::AlignHCenter | Qt::AlignVCenter, "NEWS");
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.drawLine(QPointF(page.left() + 3, page.top() + 17.5), QPointF(page.right() - 3, page.top() + 17.5));
  // A photograph and columns of text.
  p.fillRect(QRectF(page.left() + 4, page.top() + 21, 22, 16), QColor(120, 130, 150));
  p.fillRect(QRectF(page.left() + 6, page.top() + 29, 18, 8), QColor(80, 96, 76));
  p.setPen(QPen(QColor(120, 116, 108), 1.2));
  for (double y = page.top() + 22; y < page.bottom() - 3; y += 3.4) {
    if (y > page.top() + 39) p.drawLine(QPointF(page.left() + 4, y), QPointF(page.left() + 26, y));
    p.drawLine(QPointF(page.left() + 30, y), QPointF(page.right() - 4, y));
  }
  return image;
}

QImage ChatBubbles() {
  QImage image = ClearPicture(kChatSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  auto bubble = [&](const QRectF& oval, QPointF tail, const QColor& light, const QColor& dark) {
    QPainterPath shape;
    shape.addEllipse(oval);
    QPainterPath point(QPointF(oval.center().x() + (tail.x() - oval.center().x()) * 0.2, oval.bottom() - 6));
    point.lineTo(tail);
    point.lineTo(QPointF(oval.center().x() + (tail.x() - oval.center().x()) * 0.6, oval.bottom() - 8));
    point.closeSubpath();
    QLinearGradient fill(oval.topLeft(), oval.bottomLeft());
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.setPen(QPen(QColor(30, 40, 70), 1.4));
    p.setBrush(fill);
    p.drawPath(shape.united(point));
  };
  bubble(QRectF(26, 2, 44, 30), QPointF(62, 44), QColor(255, 214, 120), QColor(236, 150, 40));
  bubble(QRectF(2, 14, 54, 38), QPointF(10, 54), QColor(250, 252, 255), QColor(186, 214, 244));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 70, 130));
  for (const double x : {17.0, 29.0, 41.0}) p.drawEllipse(QPointF(x, 33), 3.2, 3.2);
  return image;
}

QImage Radio() {
  QImage image = ClearPicture(kRadioSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Feet, then the cabinet with a rounded top.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 24, 12));
  p.drawRoundedRect(QRectF(12, 62, 14, 8), 2, 2);
  p.drawRoundedRect(QRectF(120, 62, 14, 8), 2, 2);
  QPainterPath cabinet;
  cabinet.addRoundedRect(QRectF(2, 3, 142, 61), 18, 18);
  p.setPen(QPen(QColor(46, 24, 8), 1.4));
  p.setBrush(Wood(QRectF(2, 3, 142, 61), QColor(176, 106, 52), QColor(104, 54, 20)));
  p.drawPath(cabinet);
  p.setPen(QPen(QColor(255, 214, 160, 110), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(5, 6, 136, 55), 15, 15);
  // The speaker: cloth behind wooden bars.
  const QRectF speaker(12, 13, 58, 44);
  p.setPen(QPen(QColor(46, 24, 8), 1));
  p.setBrush(QColor(150, 128, 96));
  p.drawRoundedRect(speaker, 10, 10);
  p.setPen(QPen(QColor(110, 90, 62), 0.7));
  for (double y = speaker.top() + 2; y < speaker.bottom(); y += 2)
    p.drawLine(QPointF(speaker.left() + 3, y), QPointF(speaker.right() - 3, y));
  p.setPen(QPen(QColor(88, 44, 16), 3.2));
  for (double x = speaker.left() + 10; x < speaker.right() - 4; x += 9.5)
    p.drawLine(QPointF(x, speaker.top() + 1), QPointF(x, speaker.bottom() - 1));
  // The dial: a cream scale with a red needle.
  const QRectF dial(80, 13, 54, 24);
  QLinearGradient cream(dial.topLeft(), dial.bottomLeft());
  cream.setColorAt(0, QColor(255, 244, 204));
  cream.setColorAt(1, QColor(232, 206, 150));
  p.setPen(QPen(QColor(200, 170, 90), 1.6));
  p.setBrush(cream);
  p.drawRoundedRect(dial, 4, 4);
  p.setPen(QPen(QColor(90, 60, 30), 0.8));
  for (int k = 0; k <= 10; ++k) {
    const double x = dial.left() + 5 + k * 4.4;
    p.drawLine(QPointF(x, dial.top() + 4), QPointF(x, dial.top() + (k % 5 == 0 ? 11 : 8)));
  }
  QFont small;
  small.setFamilies({"DejaVu Sans Condensed", "DejaVu Sans"});
  small.setPixelSize(7);
  p.setFont(small);
  p.drawText(QRectF(dial.left() + 2, dial.top() + 12, dial.width() - 4, 10), Qt::AlignHCenter, "MW  SW  FM");
  p.setPen(QPen(QColor(200, 20, 20), 1.4));
  p.drawLine(QPointF(dial.left() + 31, dial.top() + 2), QPointF(dial.left() + 31, dial.bottom() - 2));
  // Two knobs and the lamp's socket between them.
  for (const double x : {88.0, 126.0}) {
    QRadialGradient knob(QPointF(x - 2, 49), 9);
    knob.setColorAt(0, QColor(110, 80, 60));
    knob.setColorAt(1, QColor(30, 18, 10));
    p.setPen(QPen(QColor(20, 10, 4), 1));
    p.setBrush(knob);
    p.drawEllipse(QPointF(x, 51), 7.5, 7.5);
    p.setPen(QPen(QColor(230, 210, 170), 1.2));
    p.drawLine(QPointF(x, 51), QPointF(x + 3, 45.5));
  }
  p.setPen(QPen(QColor(200, 200, 210), 1.6));
  p.setBrush(QColor(30, 30, 36));
  p.drawEllipse(kRadioLamp, 5.2, 5.2);
  return image;
}

// The radio's lamp alone, lit or dark, in the socket of the radio picture.
QImage RadioLamp(const QColor& colour, bool lit) {
  QImage image = ClearPicture(kRadioSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (lit) DrawGlow(p, kRadioLamp, 10, Faded(colour, 150));
  QRadialGradient glass(kRadioLamp + QPointF(-1.3, -1.3), 5);
  glass.setColorAt(0, lit ? colour.lighter(170) : colour.lighter(130));
  glass.setColorAt(1, lit ? colour : colour.darker(160));
  p.setPen(Qt::NoPen);
  p.setBrush(glass);
  p.drawEllipse(kRadioLamp, 4, 4);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(kRadioLamp + QPointF(-1.4, -1.5), 1.2, 1.2);
  return image;
}

}  // namespace

void WriteShelves(const ArtOutput& out) {
  out.Png(kBuiltin, "GPolkaNw", Shelf());
  out.Png(kBuiltin, "GNews072", Newspaper());
  out.Png(kBuiltin, "GChat072", ChatBubbles());
  out.Png(kBuiltin, "GRadioA", Radio());
  out.Png(kBuiltin, "GRadioB", RadioLamp(QColor(110, 130, 170), false));
  out.Png(kBuiltin, "GRadioR", RadioLamp(QColor(236, 40, 30), true));
  out.Png(kBuiltin, "GRadioG", RadioLamp(QColor(60, 236, 90), true));
}

}  // namespace art
