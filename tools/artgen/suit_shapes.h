#pragma once
// The four suit signs as outlines, for the menu's pictures and the icon.

#include <QColor>
#include <QPainterPath>
#include <QPointF>

namespace art {

enum class Suit { Heart, Diamond, Club, Spade };

// The sign filling a box from -1 to 1 about the origin, point or stem down.
QPainterPath SuitPath(Suit suit);
// The sign with its centre at `centre`, `half` wide either side.
QPainterPath SuitPath(Suit suit, QPointF centre, double half);

bool IsRed(Suit suit);
// The printed colour of a suit: a warm red or a blue-black.
QColor SuitColour(Suit suit);

}  // namespace art
