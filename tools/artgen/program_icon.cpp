// The desktop icon: a fan of three cards on a plum tile, the middle card
// bearing a candle flame. It is drawn anew for each size rather than scaled
// down, so that the smallest keeps crisp edges.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "art_modules.h"
#include "menu_parts.h"

namespace art {
namespace {

constexpr double kDesign = 256;  // the icon is drawn on a 256-unit square

void DrawTile(QPainter& p) {
  QPainterPath tile;
  tile.addRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
  QRadialGradient plum(QPointF(128, 100), 170);
  plum.setColorAt(0, QColor(150, 84, 196));
  plum.setColorAt(0.6, QColor(86, 34, 128));
  plum.setColorAt(1, QColor(40, 10, 64));
  p.fillPath(tile, plum);
  QLinearGradient gold(QPointF(0, 8), QPointF(0, 248));
  gold.setColorAt(0, QColor(255, 232, 150));
  gold.setColorAt(0.5, QColor(210, 160, 56));
  gold.setColorAt(1, QColor(150, 100, 24));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(gold), 7));
  p.drawPath(tile);
}

void DrawFlameCard(QPainter& p, const QRectF& box) {
  QPainterPath outline;
  outline.addRoundedRect(box, 10, 10);
  QLinearGradient paper(box.topLeft(), box.bottomRight());
  paper.setColorAt(0, QColor(255, 255, 252));
  paper.setColorAt(1, QColor(232, 226, 212));
  p.fillPath(outline, paper);
  DrawGlow(p, box.center() + QPointF(0, -6), 40, QColor(255, 190, 80, 150));
  DrawFlame(p, box.center() + QPointF(0, 36), 80, 22, 3, 1);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 30, 50), 3));
  p.drawPath(outline);
}

QImage Icon(int size) {
  QImage image = ClearPicture(QSize(size, size));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kDesign, size / kDesign);
  DrawTile(p);
  const QPointF pivot(128, 212);
  const QRectF card(-42, -150, 84, 120);
  const struct {
    double angle;
    Suit suit;
  } sides[] = {{-24, Suit::Spade}, {24, Suit::Heart}};
  for (const auto& side : sides) {
    p.save();
    p.translate(pivot);
    p.rotate(side.angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(card.translated(4, 5), 10, 10);
    DrawLittleCard(p, card, "A", side.suit);
    p.restore();
  }
  p.save();
  p.translate(pivot);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 80));
  p.drawRoundedRect(card.translated(5, 6), 10, 10);
  DrawFlameCard(p, card);
  p.restore();
  return image;
}

}  // namespace

void WriteProgramIcon(const ArtOutput& out) {
  for (const int size : {48, 128, 256})
    out.Png(kIconFolder, QStringLiteral("mervolina-terna-%1").arg(size), Icon(size));
}

}  // namespace art
