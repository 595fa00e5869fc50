// The end-of-game window's pictures, all in the program's own set: the
// three animations of a result, the medal with its place numbers, and the
// Zors a club game earns.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "art_modules.h"
#include "end_game_parts.h"

namespace art {

// The coin is built in layers: a gradient rim, 48 milling notches and a smaller inner face. It is
// lit from the upper left, and save/restore leaves the caller's painter unchanged.
void DrawCoinFace(QPainter& painter, QPointF centre, double radius) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient rim(centre + QPointF(-radius * 0.3, -radius * 0.35), radius * 1.3);
  rim.setColorAt(0, QColor(255, 240, 150));
  rim.setColorAt(0.6, QColor(226, 168, 40));
  rim.setColorAt(1, QColor(150, 96, 10));
  // Line widths scale with the radius but keep a floor, so small coins still show an outline.
  painter.setPen(QPen(QColor(110, 66, 6), std::max(1.0, radius / 22)));
  painter.setBrush(rim);
  painter.drawEllipse(centre, radius, radius);
  // The milling: short notches all round the edge.
  painter.setPen(QPen(QColor(150, 100, 20, 200), std::max(0.8, radius / 40)));
  for (int k = 0; k < 48; ++k) {
    const double a = k * 2 * std::numbers::pi / 48;
    const QPointF d(std::cos(a), std::sin(a));
    // The notches run from 0.9 to 0.98 of the radius, just inside the outline and outside the 0.82
    // face.
    painter.drawLine(centre + d * radius * 0.9, centre + d * radius * 0.98);
  }
  QRadialGradient face(centre + QPointF(-radius * 0.25, -radius * 0.3), radius);
  face.setColorAt(0, QColor(255, 232, 130));
  face.setColorAt(1, QColor(206, 146, 28));
  painter.setPen(QPen(QColor(140, 90, 10), std::max(0.8, radius / 30)));
  painter.setBrush(face);
  painter.drawEllipse(centre, radius * 0.82, radius * 0.82);
  painter.restore();
}

void DrawSparkle(QPainter& painter, QPointF centre, double size, const QColor& colour) {
  // Sparkles smaller than 0.8 are skipped, which lets animations grow one from nothing.
  if (size < 0.8) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // A white star at 0.45 scale is drawn over the coloured one, giving the sparkle a bright core.
  for (const auto& [scale, fill] : {std::pair{1.0, colour}, std::pair{0.45, QColor(255, 255, 255)}}) {
    const double s = size * scale;
    QPainterPath star(centre + QPointF(0, -s));
    star.quadTo(centre, centre + QPointF(s, 0));
    star.quadTo(centre, centre + QPointF(0, s));
    star.quadTo(centre, centre + QPointF(-s, 0));
    star.quadTo(centre, centre + QPointF(0, -s));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(star);
  }
  painter.restore();
}

void DrawTile(QPainter& painter, const QRectF& tile, const QColor& top, const QColor& bottom, const QColor& edge) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(tile.topLeft(), tile.bottomLeft());
  ground.setColorAt(0, top);
  ground.setColorAt(1, bottom);
  painter.setPen(QPen(edge, 2));
  painter.setBrush(ground);
  // The rect is inset 1 pixel, so the 2-pixel edge pen stays inside the tile.
  painter.drawRoundedRect(tile.adjusted(1, 1, -1, -1), 14, 14);
  painter.restore();
}

void WriteEndGameArt(const ArtOutput& out) {
  // The three writers are independent; each writes its own named pictures.
  WriteEndGameAnimations(out);
  WriteMedals(out);
  WriteZors(out);
}

}  // namespace art
