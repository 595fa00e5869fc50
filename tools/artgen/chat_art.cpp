// The chat window's pictures: the mark of a message the player has not seen
// and the round refresh button, red at rest and green under the pointer.

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "art_modules.h"
#include "menu_parts.h"

namespace art {
namespace {

constexpr QSize kNewMarkSize(44, 20);
constexpr QSize kRefreshSize(40, 40);

// "NEW" in white on a red ribbon with notched ends.
QImage NewMark() {
  QImage image = ClearPicture(kNewMarkSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = kNewMarkSize.width(), h = kNewMarkSize.height();
  QPainterPath ribbon(QPointF(0.5, 0.5));
  ribbon.lineTo(w - 0.5, 0.5);
  ribbon.lineTo(w - 5, h / 2);
  ribbon.lineTo(w - 0.5, h - 0.5);
  ribbon.lineTo(0.5, h - 0.5);
  ribbon.lineTo(5, h / 2);
  ribbon.closeSubpath();
  QLinearGradient red(0, 0, 0, h);
  red.setColorAt(0, QColor(255, 90, 70));
  red.setColorAt(0.5, QColor(210, 20, 20));
  red.setColorAt(1, QColor(140, 0, 0));
  p.setPen(QPen(QColor(100, 0, 0), 1));
  p.setBrush(red);
  p.drawPath(ribbon);
  QFont font("DejaVu Sans");
  font.setPixelSize(12);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, QStringLiteral("NEW"));
  return image;
}

// A glossy round button with a circular arrow.
QImage RefreshButton(const QColor& colour) {
  QImage image = ClearPicture(kRefreshSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(20, 20);
  QRadialGradient body(centre + QPointF(-6, -7), 24);
  body.setColorAt(0, colour.lighter(170));
  body.setColorAt(0.55, colour);
  body.setColorAt(1, colour.darker(190));
  p.setPen(QPen(colour.darker(260), 1.2));
  p.setBrush(body);
  p.drawEllipse(centre, 18.5, 18.5);
  // Three quarters of a circle, and the arrow's head at its open end.
  p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QRectF arc(centre.x() - 9, centre.y() - 9, 18, 18);
  p.drawArc(arc, 90 * 16, 270 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(centre.x() + 1, centre.y() - 14), QPointF(centre.x() + 8, centre.y() - 9),
                           QPointF(centre.x() + 1, centre.y() - 4)}));
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawEllipse(centre + QPointF(-7, -9), 6, 3.5);
  return image;
}

}  // namespace

void WriteChatArt(const ArtOutput& out) {
  out.Png(kBuiltin, "GNew", NewMark());
  out.Png(kBuiltin, "AdvButR", RefreshButton(QColor(210, 30, 30)));
  out.Png(kBuiltin, "AdvButG", RefreshButton(QColor(30, 170, 50)));
}

}  // namespace art
