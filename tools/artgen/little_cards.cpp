// Small playing cards for the emblem, the menu animations and the icon.

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

#include "menu_parts.h"

namespace art {
namespace {

QPainterPath CardOutline(const QRectF& box) {
  QPainterPath outline;
  // The corner radius is a tenth of the shorter side: a 64 by 92 card gets 6.4.
  const double corner = std::min(box.width(), box.height()) * 0.1;
  outline.addRoundedRect(box, corner, corner);
  return outline;
}

void DrawRank(QPainter& painter, QPointF at, double size, const QString& rank, Suit suit) {
  QFont font;
  font.setFamilies({"DejaVu Sans Condensed", "DejaVu Sans"});
  font.setBold(true);
  font.setPixelSize(std::max(1, static_cast<int>(size)));
  painter.setFont(font);
  painter.setPen(SuitColour(suit));
  // The rank is centred on at.x in a box twice size wide with its top at at.y; the suit sign sits
  // 1.45 size lower.
  painter.drawText(QRectF(at.x() - size, at.y(), 2 * size, size * 1.1), Qt::AlignHCenter | Qt::AlignTop, rank);
  // Leaves the pen off and the brush in the suit colour; DrawLittleCard sets both again before
  // drawing on.
  painter.setPen(Qt::NoPen);
  painter.setBrush(SuitColour(suit));
  painter.drawPath(SuitPath(suit, at + QPointF(0, size * 1.45), size * 0.36));
}

}  // namespace

void DrawLittleCard(QPainter& painter, const QRectF& box, const QString& rank, Suit suit, double signAt) {
  // Saved and restored so the hints, pens, brushes and clip set here do not reach the caller's
  // painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QPainterPath outline = CardOutline(box);
  QLinearGradient paper(box.topLeft(), box.bottomRight());
  paper.setColorAt(0, QColor(255, 255, 252));
  paper.setColorAt(1, QColor(232, 228, 216));
  painter.fillPath(outline, paper);
  const double w = box.width();
  // Corner indices only on cards at least 24 wide: width 64 gives size 12.8, placed 10.24 right of
  // and 3.2 below the top-left corner.
  if (w >= 24) {
    const double size = w * 0.2;
    DrawRank(painter, box.topLeft() + QPointF(w * 0.16, w * 0.05), size, rank, suit);
    painter.save();
    // A half turn about the centre puts the second index upside down in the bottom-right corner.
    painter.translate(box.center());
    painter.rotate(180);
    painter.translate(-box.center());
    DrawRank(painter, box.topLeft() + QPointF(w * 0.16, w * 0.05), size, rank, suit);
    painter.restore();
  }
  QLinearGradient ink(box.topLeft(), box.bottomLeft());
  ink.setColorAt(0, SuitColour(suit).lighter(135));
  ink.setColorAt(1, SuitColour(suit).darker(125));
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  const QPointF signCentre(box.center().x(), box.top() + box.height() * signAt);
  // Without corner indices the middle sign grows from 0.26 to 0.32 of the width.
  painter.drawPath(SuitPath(suit, signCentre, w * (w >= 24 ? 0.26 : 0.32)));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(40, 30, 50), std::max(1.0, w / 40)));
  // The outline goes last so it lies over the paper and the signs.
  painter.drawPath(outline);
  painter.restore();
}

void DrawLittleBack(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QPainterPath outline = CardOutline(box);
  painter.fillPath(outline, QColor(250, 246, 236));
  const double margin = box.width() * 0.08;
  const QRectF field = box.adjusted(margin, margin, -margin, -margin);
  QPainterPath inner;
  inner.addRoundedRect(field, margin * 0.8, margin * 0.8);
  QLinearGradient plum(field.topLeft(), field.bottomRight());
  plum.setColorAt(0, QColor(128, 52, 150));
  plum.setColorAt(1, QColor(62, 18, 84));
  painter.fillPath(inner, plum);
  painter.setClipPath(inner);
  painter.setPen(QPen(QColor(232, 192, 96, 200), std::max(0.8, box.width() / 60)));
  const double step = box.width() / 5;
  // d starts a height left of the field so lines that begin outside it still cross it; the clip
  // trims both diagonal sets to the field.
  for (double d = -box.height(); d < box.width() + box.height(); d += step) {
    painter.drawLine(QPointF(field.left() + d, field.top()),
                     QPointF(field.left() + d - field.height(), field.bottom()));
    painter.drawLine(QPointF(field.left() + d, field.top()),
                     QPointF(field.left() + d + field.height(), field.bottom()));
  }
  // Clipping is lifted so the outline, which lies outside the field, is drawn.
  painter.setClipping(false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(244, 206, 104));
  painter.drawPath(SuitPath(Suit::Diamond, field.center(), box.width() * 0.16));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(40, 30, 50), std::max(1.0, box.width() / 40)));
  painter.drawPath(outline);
  painter.restore();
}

}  // namespace art
