// The club's money, the Zors: a pile of coins stamped with the club sign
// ("GZors128") and one coin with the "Z" mark facing the viewer
// ("GZorsT128").

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "end_game_parts.h"
#include "menu_parts.h"

namespace art {
namespace {

constexpr QSize kSize(128, 128);
const QColor kOutline(96, 58, 6);
constexpr double kCoinHalf = 20;   // half the width of a coin lying flat
constexpr double kCoinFlat = 8;    // half its height seen from above
constexpr double kThickness = 5;

// One coin lying flat, its top face centred at `top`: the milled edge, then
// the face with the club sign.
void DrawLyingCoin(QPainter& p, QPointF top) {
  const QRectF face(top.x() - kCoinHalf, top.y() - kCoinFlat, 2 * kCoinHalf, 2 * kCoinFlat);
  QPainterPath edge;
  edge.moveTo(face.left(), top.y());
  edge.lineTo(face.left(), top.y() + kThickness);
  edge.arcTo(face.translated(0, kThickness), 180, 180);
  edge.lineTo(face.right(), top.y());
  edge.arcTo(face, 0, -180);
  QLinearGradient side(face.left(), 0, face.right(), 0);
  side.setColorAt(0, QColor(150, 96, 10));
  side.setColorAt(0.35, QColor(246, 206, 90));
  side.setColorAt(1, QColor(130, 80, 6));
  p.setPen(QPen(kOutline, 1));
  p.setBrush(side);
  p.drawPath(edge);
  p.setPen(QPen(QColor(130, 84, 10, 160), 0.8));
  for (double x = face.left() + 3; x < face.right() - 2; x += 3.2) {
    const double dx = (x - top.x()) / kCoinHalf;
    const double y = top.y() + kCoinFlat * std::sqrt(std::max(0.0, 1 - dx * dx));
    p.drawLine(QPointF(x, y + 1), QPointF(x, y + kThickness - 0.5));
  }
  QLinearGradient shine(face.topLeft(), face.bottomRight());
  shine.setColorAt(0, QColor(255, 244, 170));
  shine.setColorAt(1, QColor(214, 152, 30));
  p.setPen(QPen(kOutline, 1));
  p.setBrush(shine);
  p.drawEllipse(face);
  p.setPen(QPen(QColor(170, 112, 20), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(face.adjusted(3, 1.6, -3, -1.6));
  // The club sign, squashed as the face is.
  p.save();
  p.translate(top);
  p.scale(1, kCoinFlat / kCoinHalf);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 92, 10));
  p.drawPath(SuitPath(Suit::Club, QPointF(0, 0), 8));
  p.restore();
}

QImage Pile() {
  QImage image = ClearPicture(kSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawGlow(p, QPointF(64, 112), 56, QColor(60, 40, 10, 70));
  // Stacks from the back to the front, each its height in coins.
  struct Stack {
    QPointF foot;
    int coins;
  };
  const std::vector<Stack> stacks = {{{42, 82}, 9}, {{86, 84}, 7}, {{64, 96}, 6}, {{28, 110}, 3},
                                     {{100, 110}, 4}, {{64, 116}, 1}};
  for (const Stack& stack : stacks)
    for (int k = 0; k < stack.coins; ++k)
      DrawLyingCoin(p, stack.foot - QPointF((k % 2) * 0.8, kThickness * (k + 1)));
  DrawSparkle(p, QPointF(34, 30), 6, QColor(255, 246, 190));
  DrawSparkle(p, QPointF(96, 42), 4, QColor(255, 246, 190));
  return image;
}

QImage MarkedCoin() {
  QImage image = ClearPicture(kSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(64, 64);
  // The coin's edge shows a little below and right of its face.
  p.setPen(QPen(kOutline, 1.4));
  p.setBrush(QColor(150, 96, 10));
  p.drawEllipse(centre + QPointF(3, 4), 58, 58);
  DrawCoinFace(p, centre, 58);
  for (int k = 0; k < 4; ++k) {
    const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 2;
    const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * 38;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 108, 14));
    p.drawPath(SuitPath(Suit::Club, at, 5));
  }
  QFont font;
  font.setFamilies({"DejaVu Serif", "Liberation Serif"});
  font.setBold(true);
  font.setPixelSize(60);
  QPainterPath mark;
  mark.addText(0, 0, font, QStringLiteral("Z"));
  mark.translate(centre - mark.boundingRect().center());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 248, 200, 220));
  p.drawPath(mark.translated(1.6, 1.8));
  p.setPen(QPen(QColor(80, 44, 0), 1));
  p.setBrush(QColor(150, 86, 8));
  p.drawPath(mark);
  DrawSparkle(p, centre + QPointF(-34, -36), 8, QColor(255, 250, 220));
  return image;
}

}  // namespace

void WriteZors(const ArtOutput& out) {
  out.Png(kBuiltin, "GZors128", Pile());
  out.Png(kBuiltin, "GZorsT128", MarkedCoin());
}

}  // namespace art
