#pragma once
// A star of `points` rays between two radii, its first ray at `rotation`
// (straight up unless given).

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace art {

inline QPainterPath StarPath(QPointF centre, int points, double outer, double inner,
                             double rotation = -std::numbers::pi / 2) {
  QPolygonF polygon;
  for (int i = 0; i < points * 2; ++i) {
    const double angle = rotation + std::numbers::pi * i / points;
    const double r = i % 2 == 0 ? outer : inner;
    polygon << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
  }
  QPainterPath path;
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

}  // namespace art
