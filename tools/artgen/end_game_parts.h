#pragma once
// The parts of the end-of-game window's pictures, and what they share.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "art_output.h"

namespace art {

void WriteEndGameAnimations(const ArtOutput& out);  // the best, good and poor results' animations
void WriteMedals(const ArtOutput& out);             // the medal and the place numbers laid over it
void WriteZors(const ArtOutput& out);               // the club's coins

// A gold coin seen from the front: a milled rim round a raised face.
void DrawCoinFace(QPainter& painter, QPointF centre, double radius);

// A four-pointed twinkle with a white heart.
void DrawSparkle(QPainter& painter, QPointF centre, double size, const QColor& colour);

// The rounded tile the animations are drawn on, lit from above.
void DrawTile(QPainter& painter, const QRectF& tile, const QColor& top, const QColor& bottom, const QColor& edge);

}  // namespace art
