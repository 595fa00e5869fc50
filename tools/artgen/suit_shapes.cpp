/*
 * Builds the four suit signs as outlines in a box from -1 to 1, with y growing downwards. Club and
 * Spade are joined from simpler pieces with united and simplified, and the public SuitPath scales
 * and moves the unit outline into place. IsRed picks the suit's colour.
 */
#include "suit_shapes.h"

#include <QTransform>

namespace art {
namespace {

// Starts at the bottom point (0, 1) and goes up one lobe to the dip at (0, -0.5), then down the
// other.
QPainterPath Heart() {
  QPainterPath p(QPointF(0, 1));
  p.cubicTo(-0.4, 0.55, -1, 0.15, -1, -0.35);
  p.cubicTo(-1, -0.95, -0.2, -1.05, 0, -0.5);
  p.cubicTo(0.2, -1.05, 1, -0.95, 1, -0.35);
  p.cubicTo(1, 0.15, 0.4, 0.55, 0, 1);
  return p;
}

QPainterPath Diamond() {
  QPainterPath p(QPointF(0, -1));
  p.quadTo(0.3, -0.4, 0.78, 0);
  p.quadTo(0.3, 0.4, 0, 1);
  p.quadTo(-0.3, 0.4, -0.78, 0);
  p.quadTo(-0.3, -0.4, 0, -1);
  return p;
}

// A stem widening into a foot, from `top` down to the bottom of the box.
QPainterPath Stem(double top) {
  QPainterPath stem(QPointF(-0.1, top));
  stem.lineTo(0.1, top);
  stem.quadTo(0.14, 0.72, 0.42, 1);
  stem.lineTo(-0.42, 1);
  stem.quadTo(-0.14, 0.72, -0.1, top);
  return stem;
}

QPainterPath Club() {
  QPainterPath p;
  // The small centre disc fills the gap left between the three leaves.
  p.addEllipse(QPointF(0, -0.53), 0.42, 0.42);
  p.addEllipse(QPointF(-0.5, 0.12), 0.42, 0.42);
  p.addEllipse(QPointF(0.5, 0.12), 0.42, 0.42);
  p.addEllipse(QPointF(0, -0.05), 0.2, 0.2);
  return p.united(Stem(0)).simplified();
}

QPainterPath Spade() {
  // A y scale of -0.92 turns the heart point up and shortens it a little; the shift of -0.12
  // leaves room for the stem from 0.3.
  const QPainterPath leaf = QTransform::fromScale(1, -0.92).map(Heart()).translated(0, -0.12);
  return leaf.united(Stem(0.3)).simplified();
}

}  // namespace

QPainterPath SuitPath(Suit suit) {
  switch (suit) {
    case Suit::Heart: return Heart();
    case Suit::Diamond: return Diamond();
    case Suit::Club: return Club();
    case Suit::Spade: return Spade();
  }
  // An enum value outside the four cases gives an empty path.
  return {};
}

QPainterPath SuitPath(Suit suit, QPointF centre, double half) {
  QTransform placement;
  placement.translate(centre.x(), centre.y());
  // Points are scaled first, then moved. With centre (30, 27) and half 15, the unit point (1, 0)
  // lands at (45, 27).
  placement.scale(half, half);
  return placement.map(SuitPath(suit));
}

bool IsRed(Suit suit) { return suit == Suit::Heart || suit == Suit::Diamond; }

QColor SuitColour(Suit suit) { return IsRed(suit) ? QColor(214, 24, 36) : QColor(22, 24, 40); }

}  // namespace art
