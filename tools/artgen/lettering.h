#pragma once
// Metallic lettering on a clear ground, for window titles and the main
// menu's caption, and the typeface and small ornaments that go with it.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSize>
#include <QString>

namespace art {

enum class Metal { Gold, Ruby };

// The face of every inscription of the skin; Chinese falls back to a face that has it.
QFont SkinFont(int pixelSize, bool bold);

// A small square standing on its corner.
void DrawDiamond(QPainter& painter, QPointF centre, double radius, const QColor& fill, const QColor& edge);

// The text as large as `size` allows: soft shadow, dark edge, a gradient
// with a bright upper half, and small flourishes beside it when there is room.
QImage Lettering(const QString& text, QSize size, Metal metal);

}  // namespace art
