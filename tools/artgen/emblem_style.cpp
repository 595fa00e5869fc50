/*
 * Paints a Drawing, an ordered list of shaped and coloured parts, into a clear image in one of two
 * looks. Paint sends each part to PaintLight, which gives bodies a vertical gradient and a dark
 * outline, or to PaintNeon, which draws bodies as dark glass edged by a glowing tube, after
 * PaintTile has laid a rounded, gridded ground. Parts are painted in list order, so later parts
 * cover earlier ones. Thick, Twinkle and Ring build paths for callers. NeonOf maps any colour to
 * its glow, and MatteOf gives the colour that soft edges fade into.
 */
#include "emblem_style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>

#include "menu_parts.h"

namespace art {
namespace {

const QColor kInk(30, 24, 40);
const QColor kTile(16, 12, 34);

// Each case sets both pen and brush, because the painter keeps the previous part's settings. A
// single drawPath at the end then draws the part.
void PaintLight(QPainter& p, const Part& part) {
  switch (part.kind) {
    case PartKind::Body: {
      // The gradient spans this part's own bounding box, so each body is lit from its own top,
      // wherever it sits in the picture.
      const QRectF box = part.path.boundingRect();
      QLinearGradient shade(0, box.top(), 0, box.bottom());
      shade.setColorAt(0, part.colour.lighter(135));
      shade.setColorAt(1, part.colour.darker(130));
      p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(shade);
      break;
    }
    case PartKind::Mark:
    case PartKind::Shine:
      p.setPen(Qt::NoPen);
      p.setBrush(part.colour);
      break;
    case PartKind::Stroke:
      p.setPen(QPen(part.colour, part.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      break;
  }
  p.drawPath(part.path);
}

// A tube: a wide faint glow under a thin bright core.
void Tube(QPainter& p, const QPainterPath& path, const QColor& neon, double width) {
  p.setBrush(Qt::NoBrush);
  // The faint pass is 3.5 wider and drawn first, so the bright core lies over the middle of the
  // glow.
  p.setPen(QPen(Faded(neon, 55), width + 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(neon.lighter(115), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

void PaintNeon(QPainter& p, const Part& part) {
  const QColor neon = NeonOf(part.colour);
  switch (part.kind) {
    case PartKind::Body:
      // A dark glass of the tube's colour, so that what lies in front hides what is behind.
      p.setPen(Qt::NoPen);
      // The glass is three parts tile to one part neon in each channel. For example, a red of
      // (16·3 + 255) / 4 gives 75.
      p.setBrush(QColor((3 * kTile.red() + neon.red()) / 4, (3 * kTile.green() + neon.green()) / 4,
                        (3 * kTile.blue() + neon.blue()) / 4));
      p.drawPath(part.path);
      Tube(p, part.path, neon, 1.2);
      break;
    case PartKind::Mark:
      p.setPen(QPen(Faded(neon, 70), 2));
      p.setBrush(neon);
      p.drawPath(part.path);
      break;
    case PartKind::Stroke:
      // Neon lines are 0.7 of the light width, but never under 0.8. A width of 1.5 gives 1.05, and
      // a width of 1 gives 0.7, which is raised to 0.8.
      Tube(p, part.path, neon, std::max(0.8, part.width * 0.7));
      break;
    case PartKind::Shine:
      p.setPen(Qt::NoPen);
      // A shine becomes white at half the part's alpha, whatever its own hue.
      p.setBrush(Faded(QColor(255, 255, 255), part.colour.alpha() / 2));
      p.drawPath(part.path);
      break;
  }
}

void PaintTile(QPainter& p, QSize size) {
  // The tile is inset by half a pixel, so the 1-pixel antialiased outline stays inside the image.
  const QRectF tile(0.5, 0.5, size.width() - 1, size.height() - 1);
  QLinearGradient ground(0, 0, 0, size.height());
  ground.setColorAt(0, kTile.lighter(150));
  ground.setColorAt(1, kTile);
  p.setPen(QPen(QColor(120, 70, 200), 1));
  p.setBrush(ground);
  QPainterPath outline;
  outline.addRoundedRect(tile, 9, 9);
  p.drawPath(outline);
  // A faint grid, the dark design's floor.
  p.save();
  // The grid is clipped to the rounded outline, so it stops at the corners. The restore drops the
  // clip before any parts are drawn.
  p.setClipPath(outline);
  p.setPen(QPen(QColor(90, 60, 170, 60), 0.8));
  // Lines fall every 8 pixels from 8 onward, so none lies on the left or top edge.
  for (int x = 8; x < size.width(); x += 8) p.drawLine(QPointF(x, 0), QPointF(x, size.height()));
  for (int y = 8; y < size.height(); y += 8) p.drawLine(QPointF(0, y), QPointF(size.width(), y));
  p.restore();
}

}  // namespace

QPainterPath Thick(const QPainterPath& line, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  // The stroke outline is simplified, so its overlaps merge into one band that fills as a single
  // shape.
  return stroker.createStroke(line).simplified();
}

QPainterPath Twinkle(QPointF centre, double size) {
  // Each quad bends toward the centre, which gives the star concave sides between its four points.
  QPainterPath star(centre + QPointF(0, -size));
  star.quadTo(centre, centre + QPointF(size, 0));
  star.quadTo(centre, centre + QPointF(0, size));
  star.quadTo(centre, centre + QPointF(-size, 0));
  star.quadTo(centre, centre + QPointF(0, -size));
  return star;
}

QPainterPath Ring(QPointF centre, double outer, double inner) {
  QPainterPath ring;
  ring.addEllipse(centre, outer, outer);
  // Both circles share one path, and the default odd-even fill leaves the inner disc empty.
  ring.addEllipse(centre, inner, inner);
  return ring;
}

QColor NeonOf(const QColor& colour) {
  const QColor hsv = colour.toHsv();
  // Near-grey colours, with saturation under 50, have no useful hue. Light ones glow pale
  // blue-white and dark ones violet, and the alpha is kept.
  if (hsv.hsvSaturation() < 50)
    return hsv.value() > 120 ? QColor(215, 240, 255, colour.alpha()) : QColor(165, 150, 255, colour.alpha());
  // The hue is kept, with saturation fixed at 170 and value at 255, so every coloured tube glows
  // at full brightness.
  QColor neon = QColor::fromHsv(hsv.hsvHue(), 170, 255);
  neon.setAlpha(colour.alpha());
  return neon;
}

QImage Paint(const Drawing& drawing, QSize size, Look look) {
  QImage image = ClearPicture(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Only the neon look gets a ground; the light look stays clear around the parts.
  if (look == Look::Neon) PaintTile(p, size);
  for (const Part& part : drawing) {
    if (look == Look::Light)
      PaintLight(p, part);
    else
      PaintNeon(p, part);
  }
  return image;
}

QColor MatteOf(Look look) { return look == Look::Light ? kInk : kTile; }

}  // namespace art
