// The menu's two brass candlesticks and the six frames of a flickering
// flame. The menu lays a flame over each wick, so the wick tops here and the
// flame's foot in its frame must meet: frames sit at (16,15), (41,1) and
// (66,15) of a candlestick, and a flame's foot is at (10,29) of its frame.

#include <QLinearGradient>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <numbers>

#include "menu_parts.h"

namespace art {
namespace {

constexpr QSize kCandlestickSize(100, 200);
constexpr QSize kFlameSize(20, 30);
constexpr QPointF kFlameFoot(10, 29);
constexpr double kAxis = 51;
constexpr std::array<QPointF, 3> kWickTops = {QPointF(26, 44), QPointF(51, 30), QPointF(76, 44)};

// Brass shaded across [left, right]; `light` +1 lights it from the right, -1 from the left.
QLinearGradient BrassAcross(double left, double right, int light) {
  QLinearGradient brass(left, 0, right, 0);
  const double hot = light > 0 ? 0.68 : 0.32;
  const QColor shadow(96, 58, 14);
  const QColor reflected(150, 100, 30);
  brass.setColorAt(0, light > 0 ? shadow : reflected);
  brass.setColorAt(hot - 0.2, QColor(192, 138, 48));
  brass.setColorAt(hot, QColor(255, 232, 150));
  brass.setColorAt(hot + 0.2, QColor(200, 146, 52));
  brass.setColorAt(1, light > 0 ? reflected : shadow);
  return brass;
}

const QPen kBrassEdge(QColor(70, 40, 6), 1);

void DrawBrass(QPainter& p, const QPainterPath& shape, int light) {
  const QRectF box = shape.boundingRect();
  p.setPen(kBrassEdge);
  p.setBrush(BrassAcross(box.left(), box.right(), light));
  p.drawPath(shape);
}

QPainterPath Ellipse(QPointF centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

// A wax candle under the wick top `wick`, standing in a cup at `foot`.
void DrawCandle(QPainter& p, QPointF wick, double foot, int light, int drips) {
  const double top = wick.y() + 6;
  const QRectF wax(wick.x() - 5, top, 10, foot - top);
  QLinearGradient ivory(wax.left(), 0, wax.right(), 0);
  ivory.setColorAt(0, light > 0 ? QColor(214, 200, 172) : QColor(255, 252, 238));
  ivory.setColorAt(0.5, QColor(250, 244, 226));
  ivory.setColorAt(1, light > 0 ? QColor(255, 252, 238) : QColor(214, 200, 172));
  QPainterPath body;
  body.moveTo(wax.left(), top);
  body.lineTo(wax.left(), foot);
  body.lineTo(wax.right(), foot);
  body.lineTo(wax.right(), top);
  body.quadTo(wick.x(), top + 3, wax.left(), top);
  p.setPen(QPen(QColor(150, 128, 96), 0.8));
  p.setBrush(ivory);
  p.drawPath(body);
  // Wax that ran down over the edges, on the lit side first.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 252, 240));
  for (int d = 0; d < drips; ++d) {
    const double x = (d % 2 == 0) == (light > 0) ? wax.right() - 1.2 : wax.left() + 1.2;
    const double length = 7 + 6 * d;
    p.drawRoundedRect(QRectF(x - 1.5, top + 1, 3, length), 1.5, 1.5);
  }
  // The melted rim and the wick.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(236, 226, 200));
  p.drawEllipse(QPointF(wick.x(), top + 0.5), 4.4, 1.5);
  QPainterPath thread(QPointF(wick.x(), top + 1));
  thread.quadTo(QPointF(wick.x() + 0.8, top - 3), wick);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 28, 20), 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(thread);
  p.setPen(QPen(QColor(12, 8, 6), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPoint(wick);
}

// A cup with a drip pan on a short socket, centred at `x`, its rim at `rim`.
void DrawCup(QPainter& p, double x, double rim, int light) {
  QPainterPath socket;
  socket.moveTo(x - 6, rim);
  socket.lineTo(x + 6, rim);
  socket.lineTo(x + 3, rim + 9);
  socket.lineTo(x - 3, rim + 9);
  socket.closeSubpath();
  DrawBrass(p, socket, light);
  DrawBrass(p, Ellipse(QPointF(x, rim), 11, 3), light);
  DrawBrass(p, Ellipse(QPointF(x, rim + 9.5), 3.6, 2), light);
}

QImage Candlestick(int light) {
  QImage image = ClearPicture(kCandlestickSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double sideRim = 104;
  const double middleRim = 90;
  // The arms: from the knob on the stem out and up into the side sockets.
  for (const double side : {-1.0, 1.0}) {
    const double x = kWickTops[side < 0 ? 0 : 2].x();
    QPainterPath arm(QPointF(kAxis, 142));
    arm.cubicTo(QPointF(kAxis + side * 14, 150), QPointF(x + side * 2, 146), QPointF(x, sideRim + 9));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 40, 6), 6.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arm);
    p.setPen(QPen(QBrush(BrassAcross(std::min(kAxis, x) - 3, std::max(kAxis, x) + 3, light)), 4.6, Qt::SolidLine,
                  Qt::RoundCap));
    p.drawPath(arm);
    // A scroll curling under the arm.
    QPainterPath scroll(QPointF(x + side * 1, 124));
    scroll.cubicTo(QPointF(x + side * 10, 128), QPointF(x + side * 8, 138), QPointF(x + side * 3, 134));
    p.setPen(QPen(QColor(150, 100, 30), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(scroll);
  }
  // The stem with its knobs, then the bell-shaped foot.
  QPainterPath stem;
  stem.addRect(QRectF(kAxis - 3.5, middleRim + 8, 7, 170 - middleRim - 8));
  DrawBrass(p, stem, light);
  for (const auto& [y, rx, ry] :
       {std::array<double, 3>{112, 6, 3.5}, std::array<double, 3>{142, 8, 5.5}, std::array<double, 3>{164, 6, 3.5}})
    DrawBrass(p, Ellipse(QPointF(kAxis, y), rx, ry), light);
  QPainterPath bell;
  bell.moveTo(kAxis - 5, 168);
  bell.cubicTo(QPointF(kAxis - 8, 182), QPointF(kAxis - 30, 184), QPointF(kAxis - 32, 192));
  bell.lineTo(kAxis + 32, 192);
  bell.cubicTo(QPointF(kAxis + 30, 184), QPointF(kAxis + 8, 182), QPointF(kAxis + 5, 168));
  bell.closeSubpath();
  DrawBrass(p, bell, light);
  DrawBrass(p, Ellipse(QPointF(kAxis, 193), 33, 4.5), light);
  DrawBrass(p, Ellipse(QPointF(kAxis, 168), 7, 2.5), light);

  DrawCup(p, kWickTops[0].x(), sideRim, light);
  DrawCup(p, kWickTops[2].x(), sideRim, light);
  DrawCup(p, kAxis, middleRim, light);
  DrawCandle(p, kWickTops[0], sideRim, light, 1);
  DrawCandle(p, kWickTops[1], middleRim, light, 2);
  DrawCandle(p, kWickTops[2], sideRim, light, 1);
  return image;
}

QPainterPath Teardrop(QPointF foot, double height, double width, double sway) {
  const QPointF tip = foot + QPointF(sway, -height);
  QPainterPath drop(tip);
  drop.cubicTo(tip + QPointF(width * 0.35, height * 0.3), foot + QPointF(width, -height * 0.3),
               foot + QPointF(width * 0.55, -height * 0.03));
  drop.quadTo(foot + QPointF(0, height * 0.07), foot + QPointF(-width * 0.55, -height * 0.03));
  drop.cubicTo(foot + QPointF(-width, -height * 0.3), tip + QPointF(-width * 0.35, height * 0.3), tip);
  return drop;
}

// Six steps of a flicker: height, lean, width and brightness move on
// waves whose periods divide six, so the last frame leads into the first.
QImage FlameFrame(int step) {
  const double t = 2 * std::numbers::pi * step / 6;
  QImage image = ClearPicture(kFlameSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawFlame(p, kFlameFoot, 22 + 2.5 * std::sin(t) + 1.2 * std::sin(2 * t), 5.4 + 0.7 * std::cos(t),
            1.8 * std::sin(t + 1), 0.84 + 0.16 * std::cos(2 * t + 0.5));
  return image;
}

}  // namespace

void DrawFlame(QPainter& painter, QPointF base, double height, double width, double sway, double brightness) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const int glow = static_cast<int>(110 * brightness);
  painter.save();
  painter.translate(base + QPointF(sway * 0.4, -height * 0.42));
  painter.scale(1, 1.6);
  DrawGlow(painter, QPointF(0, 0), std::min(height * 0.38, width * 1.75), QColor(255, 170, 60, glow));
  painter.restore();
  QLinearGradient fire(base, base - QPointF(0, height));
  fire.setColorAt(0, QColor(110, 120, 240, 170));
  fire.setColorAt(0.1, QColor(255, 110, 30));
  fire.setColorAt(0.45, QColor(255, 190, 50));
  fire.setColorAt(1, QColor(255, 120, 20, 200));
  painter.setPen(Qt::NoPen);
  painter.setBrush(fire);
  painter.drawPath(Teardrop(base, height, width, sway));
  const int core = static_cast<int>(140 + 115 * brightness);
  painter.setBrush(QColor(255, 250, core, 240));
  painter.drawPath(Teardrop(base + QPointF(0, -height * 0.08), height * 0.55, width * 0.55, sway * 0.5));
  painter.restore();
}

void WriteCandles(const ArtOutput& out) {
  out.Png(kBuiltin, "GCandleL", Candlestick(1));
  out.Png(kBuiltin, "GCandleR", Candlestick(-1));
  for (int step = 0; step < 6; ++step) out.Png(kBuiltin, QStringLiteral("GFlame%1").arg(step), FlameFrame(step));
}

}  // namespace art
