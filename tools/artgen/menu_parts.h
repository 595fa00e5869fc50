#pragma once
// The parts of the main menu's and the start screen's pictures, and the
// small drawing helpers they share.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>
#include <QSize>
#include <QString>

#include "art_output.h"
#include "suit_shapes.h"

namespace art {

void WriteMenuTitles(const ArtOutput& out);      // title plate, caption and subtitle lettering
void WriteStartScreenArt(const ArtOutput& out);  // the emblem and the runners
void WriteCandles(const ArtOutput& out);         // candlesticks and flame frames
void WriteClock(const ArtOutput& out);           // the digital clock and its digits
void WriteShelves(const ArtOutput& out);         // the shelves with the newspaper, chat and radio
void WriteMenuIcons(const ArtOutput& out);       // side icons, their lamps, medals
void WriteMenuAnimations(const ArtOutput& out);  // the sirens and the two menu animations

// The silver of the start screen's frame, on which some pictures are drawn opaque.
inline const QColor kSilver(192, 192, 192);

inline QImage ClearPicture(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

inline QColor Faded(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

// A soft round glow, strongest at its centre.
inline void DrawGlow(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  QRadialGradient glow(centre, radius);
  glow.setColorAt(0, colour);
  glow.setColorAt(1, Faded(colour, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(centre, radius, radius);
}

// A small playing card filling `box`, face up: a rank in two corners and a
// large sign, `signAt` of the way down (a half: in the middle), where a fan
// leaves it showing.
void DrawLittleCard(QPainter& painter, const QRectF& box, const QString& rank, Suit suit, double signAt = 0.5);
// Its back: a plum ground with a gold lattice.
void DrawLittleBack(QPainter& painter, const QRectF& box);

// A candle flame whose foot is at `base`; `sway` leans the tip sideways (in
// pixels), `brightness` 0..1 from dim to full.
void DrawFlame(QPainter& painter, QPointF base, double height, double width, double sway, double brightness);

}  // namespace art
