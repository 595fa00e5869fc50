#pragma once
// The windows' small animations are drawn once as shapes and painted in one
// of two looks: the light one, solid colours with dark outlines like the
// menu's icons, and the dark design's neon, glowing lines on a dark tile.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <vector>

namespace art {

enum class PartKind {
  Body,    // a solid shape with an outline
  Mark,    // a sign printed on a body: filled, no outline
  Stroke,  // a line of `width`
  Shine,   // a highlight laid over what is below
};

struct Part {
  QPainterPath path;
  QColor colour;
  PartKind kind = PartKind::Body;
  double width = 1.5;
};
using Drawing = std::vector<Part>;

enum class Look { Light, Neon };

// A line made a solid band of `width`, to be drawn as a body.
QPainterPath Thick(const QPainterPath& line, double width);
// A four-pointed twinkle `size` from its centre to each point.
QPainterPath Twinkle(QPointF centre, double size);
// A ring between two circles about `centre`.
QPainterPath Ring(QPointF centre, double outer, double inner);

// The colour a neon tube of the part's colour would glow in.
QColor NeonOf(const QColor& colour);

// The drawing on a clear picture of `size`; in neon on a dark rounded tile
// that fills the picture.
QImage Paint(const Drawing& drawing, QSize size, Look look);

// The colour the soft edges of a look's pictures fade into in a GIF.
QColor MatteOf(Look look);

}  // namespace art
