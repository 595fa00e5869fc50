// Card backs of every back style. Each back is drawn afresh at each of its
// three sizes rather than scaled from one picture, so that the fine lines of
// the small 69 x 94 back stay as crisp as those of the large ones.

#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "art_modules.h"
#include "star_path.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------- colours

QColor Rgb(QRgb value, double alpha = 1.0) {
  QColor c = QColor::fromRgb(value);
  c.setAlphaF(static_cast<float>(alpha));
  return c;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// The four colours one back is printed in.
struct Tones {
  QRgb ground;  // the main field
  QRgb deep;    // shadows, medallion fills
  QRgb light;   // fine lines
  QRgb accent;  // gold or a contrasting ink
};

constexpr QRgb kGold = 0xD9B45A;

// ---------------------------------------------------------------- geometry

// Where a pattern is painted: the coloured panel inside the paper border.
struct Panel {
  QRectF rect;
  double unit;  // pixels per design unit; 1 at the small size
  QPointF Centre() const { return rect.center(); }
};

QPointF Polar(QPointF centre, double radius, double angle) {
  return centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

std::vector<QPointF> Bezier(QPointF a, QPointF b, QPointF c, QPointF d, int steps = 24) {
  std::vector<QPointF> points;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double s = 1.0 - t;
    points.push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
  }
  return points;
}

std::vector<QPointF> Spiral(QPointF centre, double r0, double r1, double a0, double a1, int steps = 40) {
  std::vector<QPointF> points;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    points.push_back(Polar(centre, r0 + (r1 - r0) * t, a0 + (a1 - a0) * t));
  }
  return points;
}

// A brush stroke along a polyline whose width runs from w0 to w1.
QPainterPath Tapered(const std::vector<QPointF>& points, double w0, double w1) {
  const size_t n = points.size();
  std::vector<QPointF> left(n), right(n);
  for (size_t i = 0; i < n; ++i) {
    const QPointF d = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
    const double len = std::max(1e-9, std::hypot(d.x(), d.y()));
    const QPointF normal(-d.y() / len, d.x() / len);
    const double half = (w0 + (w1 - w0) * static_cast<double>(i) / static_cast<double>(n - 1)) / 2;
    left[i] = points[i] + normal * half;
    right[i] = points[i] - normal * half;
  }
  QPainterPath path(left[0]);
  for (size_t i = 1; i < n; ++i) path.lineTo(left[i]);
  for (size_t i = n; i-- > 0;) path.lineTo(right[i]);
  path.closeSubpath();
  return path;
}

QPainterPath Ellipse(QPointF centre, double rx, double ry, double degrees = 0) {
  QPainterPath path;
  path.addEllipse(QPointF(0, 0), rx, ry);
  return QTransform().translate(centre.x(), centre.y()).rotate(degrees).map(path);
}

QPainterPath Polygon(std::initializer_list<double> xy) {
  QPolygonF polygon;
  for (auto it = xy.begin(); it + 1 < xy.end(); it += 2) polygon << QPointF(*it, *(it + 1));
  QPainterPath path;
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

QPainterPath Union(std::initializer_list<QPainterPath> parts) {
  QPainterPath all;
  for (const QPainterPath& part : parts) all = all.united(part);
  return all;
}

QPainterPath Outline(const QPainterPath& lines, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(lines);
}

QPainterPath MirrorX(const QPainterPath& path) { return QTransform::fromScale(-1, 1).map(path); }

// A shape designed in a box of 100 x 100 units, placed centred in a rect.
QPainterPath Place(const QPainterPath& shape, const QRectF& box) {
  const double s = std::min(box.width(), box.height()) / 100.0;
  return QTransform().translate(box.center().x() - 50 * s, box.center().y() - 50 * s).scale(s, s).map(shape);
}

// ---------------------------------------------------------------- shared ornaments

// The lily of heraldry, in a box from -1 to 1.
QPainterPath FleurDeLis() {
  QPainterPath middle(QPointF(0, -1));
  middle.cubicTo(0.24, -0.72, 0.32, -0.3, 0.13, 0.12);
  middle.lineTo(-0.13, 0.12);
  middle.cubicTo(-0.32, -0.3, -0.24, -0.72, 0, -1);
  QPainterPath petal(QPointF(0.1, 0.12));
  petal.cubicTo(0.18, -0.35, 0.72, -0.58, 0.9, -0.22);
  petal.cubicTo(1.02, 0.04, 0.86, 0.26, 0.66, 0.22);
  petal.cubicTo(0.78, 0.1, 0.74, -0.1, 0.58, -0.1);
  petal.cubicTo(0.42, -0.1, 0.3, 0.0, 0.27, 0.12);
  petal.closeSubpath();
  QPainterPath foot(QPointF(-0.13, 0.28));
  foot.lineTo(0.13, 0.28);
  foot.cubicTo(0.13, 0.5, 0.06, 0.64, 0, 0.78);
  foot.cubicTo(-0.06, 0.64, -0.13, 0.5, -0.13, 0.28);
  QPainterPath curl(QPointF(0.06, 0.28));
  curl.cubicTo(0.26, 0.3, 0.5, 0.38, 0.58, 0.64);
  curl.cubicTo(0.44, 0.5, 0.26, 0.47, 0.04, 0.42);
  curl.closeSubpath();
  QPainterPath band;
  band.addRoundedRect(QRectF(-0.44, 0.1, 0.88, 0.2), 0.06, 0.06);
  return Union({middle, petal, MirrorX(petal), foot, curl, MirrorX(curl), band});
}

QPainterPath Sized(const QPainterPath& unitShape, QPointF centre, double half, double degrees = 0) {
  return QTransform().translate(centre.x(), centre.y()).rotate(degrees).scale(half, half).map(unitShape);
}

// A soft lighter middle and darker rim, the way ink looks on a printed back.
void FillGround(QPainter& p, const Panel& panel, const QColor& colour) {
  QRadialGradient g(panel.Centre(), std::hypot(panel.rect.width(), panel.rect.height()) * 0.55);
  g.setColorAt(0, colour.lighter(118));
  g.setColorAt(0.6, colour);
  g.setColorAt(1, colour.darker(135));
  p.fillRect(panel.rect, g);
}

void FramePen(QPainter& p, const QColor& colour, double width) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
}

void InsetFrame(QPainter& p, const Panel& panel, double inset, const QColor& colour, double width) {
  FramePen(p, colour, width);
  p.drawRect(panel.rect.adjusted(inset, inset, -inset, -inset));
}

// Lines that stay visible but fine at every size.
double Hair(const Panel& panel, double units) { return std::max(0.7, units * panel.unit); }

// Grid positions centred on the panel, so patterns are symmetric.
std::vector<double> Steps(double from, double to, double centre, double step) {
  std::vector<double> out;
  const double first = centre - std::ceil((centre - from) / step + 1) * step;
  for (double v = first; v <= to + step; v += step) out.push_back(v);
  return out;
}

void GoldFill(QPainter& p, const QPainterPath& shape, const QColor& gold) {
  const QRectF box = shape.boundingRect();
  QLinearGradient g(box.topLeft(), box.bottomRight());
  g.setColorAt(0, gold.lighter(135));
  g.setColorAt(0.5, gold);
  g.setColorAt(1, gold.darker(150));
  p.fillPath(shape, g);
}

// ---------------------------------------------------------------- Classical-1

constexpr std::array<Tones, 7> kClassicTones = {{
    {0x1E3F92, 0x0F2259, 0xA9C0F2, 0xD8444A},
    {0xA31F2C, 0x5A0B14, 0xF6B3B0, 0x2A4C9E},
    {0x23408A, 0x13224E, 0xC8D6F6, 0xC0303A},
    {0xB02634, 0x650E19, 0xFFD2C8, 0x1F3B80},
    {0x175A8C, 0x0B2E4C, 0xB7DDF2, 0xC8463E},
    {0x7E1830, 0x42091A, 0xF0B8C6, 0x2E4E8E},
    {0x1A2A5E, 0x0A1232, 0xD0A9B0, 0xC23440},
}};

// A closed wavy ring: the basic line of guilloche engraving.
QPainterPath WavyRing(QPointF centre, double rx, double ry, double depth, int lobes, double phase) {
  QPainterPath ring;
  constexpr int kSteps = 240;
  for (int i = 0; i <= kSteps; ++i) {
    const double a = 2 * kPi * i / kSteps;
    const double r = 1.0 + depth * std::sin(lobes * a + phase);
    const QPointF point(centre.x() + rx * r * std::cos(a), centre.y() + ry * r * std::sin(a));
    if (i == 0)
      ring.moveTo(point);
    else
      ring.lineTo(point);
  }
  return ring;
}

// Two families of sine lines crossing each other, the engraved lattice.
void SineLattice(QPainter& p, const Panel& panel, const QColor& ink, double spacing, double wavelength) {
  const double amp = spacing * 0.55;
  p.setPen(QPen(ink, Hair(panel, 0.42)));
  p.setBrush(Qt::NoBrush);
  const QRectF r = panel.rect;
  const double step = std::max(0.5, panel.unit * 0.5);
  for (const double phase : {0.0, kPi}) {
    for (const double y0 : Steps(r.top() - amp, r.bottom() + amp, r.center().y(), spacing)) {
      QPainterPath line;
      for (double x = r.left() - step; x <= r.right() + step; x += step) {
        const QPointF point(x, y0 + amp * std::sin(2 * kPi * (x - r.center().x()) / wavelength + phase));
        if (line.elementCount() == 0)
          line.moveTo(point);
        else
          line.lineTo(point);
      }
      p.drawPath(line);
    }
  }
}

void PaintClassical(QPainter& p, const Panel& panel, int index) {
  const Tones& t = kClassicTones[index];
  const double u = panel.unit;
  FillGround(p, panel, Rgb(t.ground));
  SineLattice(p, panel, Rgb(t.light, 0.55), 3.0 * u, (7.0 + index % 3) * u);
  // the engraved border band
  const QRectF band = panel.rect.adjusted(2.5 * u, 2.5 * u, -2.5 * u, -2.5 * u);
  FramePen(p, Rgb(t.light, 0.9), Hair(panel, 0.6));
  p.drawRect(band);
  p.drawRect(band.adjusted(3.2 * u, 3.2 * u, -3.2 * u, -3.2 * u));
  p.setPen(QPen(Rgb(t.accent, 0.95), Hair(panel, 0.7), Qt::DotLine, Qt::RoundCap));
  p.drawRect(band.adjusted(1.6 * u, 1.6 * u, -1.6 * u, -1.6 * u));
  // the rosette
  const QPointF c = panel.Centre();
  const double rx = panel.rect.width() * 0.36;
  const double ry = rx * 1.22;
  QRadialGradient well(c, ry);
  well.setColorAt(0, Rgb(t.ground).lighter(115));
  well.setColorAt(1, Rgb(t.deep));
  p.setPen(QPen(Rgb(t.light), Hair(panel, 0.8)));
  p.setBrush(well);
  p.drawEllipse(c, rx, ry);
  p.setBrush(Qt::NoBrush);
  const int lobes = 10 + index % 4 * 2;
  p.setPen(QPen(Rgb(t.light, 0.7), Hair(panel, 0.35)));
  for (int k = 0; k < 8; ++k) p.drawPath(WavyRing(c, rx * 0.86, ry * 0.86, 0.08, lobes, kPi * k / 8));
  p.setPen(QPen(Rgb(t.accent, 0.85), Hair(panel, 0.35)));
  for (int k = 0; k < 6; ++k) p.drawPath(WavyRing(c, rx * 0.55, ry * 0.55, 0.2, lobes / 2, kPi * k / 6));
  p.setPen(QPen(Rgb(t.light), Hair(panel, 0.5)));
  p.setBrush(Rgb(t.deep));
  p.drawEllipse(c, rx * 0.2, ry * 0.2);
  p.fillPath(StarPath(c, 8, rx * 0.17, rx * 0.07, index * 0.2), Rgb(t.light));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Rgb(t.accent), Hair(panel, 0.7)));
  p.drawEllipse(c, rx + 1.3 * u, ry + 1.3 * u);
}

// ---------------------------------------------------------------- Medieval-1 and -2

constexpr std::array<Tones, 7> kHeraldicTones = {{
    {0x1F3C8C, 0x0D1B48, 0xEBDDB0, kGold},
    {0x9C1A24, 0x4E080E, 0xF2DCAE, kGold},
    {0x1D6A45, 0x0A321F, 0xEADFB4, kGold},
    {0x582A7C, 0x2A1040, 0xEBDCF2, kGold},
    {0x1A5D6C, 0x0A2C36, 0xE4EADA, kGold},
    {0x7C2E1C, 0x3E130A, 0xF0DDB8, kGold},
    {0x22232C, 0x0A0A10, 0xE6D8B0, kGold},
}};

// The diamond net of a diaper pattern, with a small ornament in each mesh.
template <typename Motif>
void Diaper(QPainter& p, const Panel& panel, double across, double down, const QPen& pen, Motif motif) {
  const QPointF c = panel.Centre();
  const QRectF& r = panel.rect;
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  for (const double x : Steps(r.left(), r.right(), c.x(), across))
    for (const double y : Steps(r.top(), r.bottom(), c.y(), down)) {
      p.drawPolygon(QPolygonF({QPointF(x, y - down / 2), QPointF(x + across / 2, y), QPointF(x, y + down / 2),
                               QPointF(x - across / 2, y)}));
      motif(QPointF(x, y));
    }
}

QPainterPath Quatrefoil(QPointF centre, double lobe) {
  const double d = lobe * 0.78;
  return Union({Ellipse(centre + QPointF(0, -d), lobe, lobe), Ellipse(centre + QPointF(0, d), lobe, lobe),
                Ellipse(centre + QPointF(-d, 0), lobe, lobe), Ellipse(centre + QPointF(d, 0), lobe, lobe)});
}

// A gilded band round the panel with a rosette in each corner.
void OrnateFrame(QPainter& p, const Panel& panel, const Tones& t) {
  const double u = panel.unit;
  const QRectF outer = panel.rect.adjusted(2 * u, 2 * u, -2 * u, -2 * u);
  const QRectF inner = outer.adjusted(4.5 * u, 4.5 * u, -4.5 * u, -4.5 * u);
  QPainterPath band;
  band.addRect(panel.rect);
  band.addRect(inner);
  p.fillPath(band, Rgb(t.deep));
  InsetFrame(p, panel, 2 * u, Rgb(t.accent), Hair(panel, 0.7));
  InsetFrame(p, panel, 6.5 * u, Rgb(t.accent), Hair(panel, 0.7));
  p.setPen(QPen(Rgb(t.accent, 0.8), Hair(panel, 0.6), Qt::DotLine, Qt::RoundCap));
  p.drawRect(outer.adjusted(2.25 * u, 2.25 * u, -2.25 * u, -2.25 * u));
  const double half = 2.25 * u;
  for (const QPointF corner : {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()}) {
    const QPointF c = corner + QPointF(corner.x() < panel.Centre().x() ? half : -half,
                                       corner.y() < panel.Centre().y() ? half : -half);
    p.fillRect(QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half), Rgb(t.deep));
    GoldFill(p, Quatrefoil(c, half * 0.45), Rgb(t.accent));
    p.fillPath(Ellipse(c, half * 0.22, half * 0.22), Rgb(t.deep));
  }
}

void PaintMedievalOne(QPainter& p, const Panel& panel, int index) {
  const Tones& t = kHeraldicTones[index];
  const double u = panel.unit;
  FillGround(p, panel, Rgb(t.ground));
  const QPainterPath lily = FleurDeLis();
  Diaper(p, panel, 10 * u, 12 * u, QPen(Rgb(t.accent, 0.5), Hair(panel, 0.45)),
         [&](QPointF at) { GoldFill(p, Sized(lily, at, 2.6 * u), Rgb(t.accent)); });
  OrnateFrame(p, panel, t);
  const QPointF c = panel.Centre();
  const double lobe = panel.rect.width() * 0.19;
  const QPainterPath medallion = Quatrefoil(c, lobe);
  p.fillPath(Quatrefoil(c, lobe + 1.8 * u), Rgb(t.accent));
  QRadialGradient well(c, lobe * 2);
  well.setColorAt(0, Rgb(t.ground).lighter(125));
  well.setColorAt(1, Rgb(t.deep));
  p.fillPath(medallion, well);
  p.setPen(QPen(Rgb(t.deep), Hair(panel, 0.5)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Quatrefoil(c, lobe + 0.9 * u));
  const QPainterPath big = Sized(lily, c, lobe * 1.15);
  GoldFill(p, big, Rgb(t.accent));
  p.setPen(QPen(Rgb(t.deep).darker(130), Hair(panel, 0.45)));
  p.drawPath(big);
}

// Interlocking circles, the tracery of a church window.
void Tracery(QPainter& p, const Panel& panel, double step, const QPen& pen) {
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const QRectF& r = panel.rect;
  for (const double x : Steps(r.left(), r.right(), r.center().x(), step))
    for (const double y : Steps(r.top(), r.bottom(), r.center().y(), step)) p.drawEllipse(QPointF(x, y), step, step);
}

QPainterPath RoseWindow(QPointF c, double radius, int arches) {
  QPainterPath window;
  for (int i = 0; i < arches; ++i) {
    const QPointF at = Polar(c, radius * 0.62, 2 * kPi * i / arches);
    window.addEllipse(at, radius * 0.3, radius * 0.3);
  }
  window.addEllipse(c, radius * 0.28, radius * 0.28);
  return window;
}

void PaintMedievalTwo(QPainter& p, const Panel& panel, int index) {
  const Tones& t = kHeraldicTones[(index + 3) % 7];
  const double u = panel.unit;
  FillGround(p, panel, Rgb(t.deep).lighter(135));
  Tracery(p, panel, 6 * u, QPen(Rgb(t.light, 0.35), Hair(panel, 0.5)));
  InsetFrame(p, panel, 2.5 * u, Rgb(t.accent), Hair(panel, 1.0));
  InsetFrame(p, panel, 4.2 * u, Rgb(t.accent, 0.8), Hair(panel, 0.5));
  const QPainterPath lily = FleurDeLis();
  const QRectF inner = panel.rect.adjusted(4.2 * u, 4.2 * u, -4.2 * u, -4.2 * u);
  const QPointF c = panel.Centre();
  const double corner = 4.5 * u;
  const std::array<std::pair<QPointF, double>, 4> corners = {{{inner.topLeft() + QPointF(corner, corner), -45},
                                                              {inner.topRight() + QPointF(-corner, corner), 45},
                                                              {inner.bottomRight() - QPointF(corner, corner), 135},
                                                              {inner.bottomLeft() + QPointF(corner, -corner), -135}}};
  for (const auto& [at, angle] : corners) GoldFill(p, Sized(lily, at, 3.6 * u, angle), Rgb(t.accent));
  const double radius = panel.rect.width() * 0.34;
  QRadialGradient glass(c, radius);
  glass.setColorAt(0, Rgb(t.ground).lighter(140));
  glass.setColorAt(1, Rgb(t.ground).darker(110));
  p.setPen(QPen(Rgb(t.accent), Hair(panel, 1.4)));
  p.setBrush(glass);
  p.drawEllipse(c, radius, radius);
  p.setPen(QPen(Rgb(t.light, 0.9), Hair(panel, 0.6)));
  p.setBrush(Rgb(t.deep, 0.55));
  p.drawPath(RoseWindow(c, radius * 0.92, 8));
  p.fillPath(StarPath(c, 8, radius * 0.24, radius * 0.1, kPi / 8), Rgb(t.accent));
  for (int i = 0; i < 4; ++i) {
    const double angle = -kPi / 2 + i * kPi / 2;
    const QPointF at = Polar(c, radius + 5.5 * u, angle);
    GoldFill(p, Sized(lily, at, 4.2 * u, angle * 180 / kPi + 90), Rgb(t.accent));
  }
}

// ---------------------------------------------------------------- Carpet

constexpr std::array<Tones, 7> kCarpetTones = {{
    {0x9A1F1F, 0x1C2A55, 0xF1E4C6, 0xD9A441},
    {0x1E2C5E, 0x7E1618, 0xEFE2C2, 0xD29A3A},
    {0x7A2330, 0x16433A, 0xF0E0C0, 0xC99A45},
    {0x8C3A16, 0x2A1E3E, 0xF3E3C2, 0xDDB050},
    {0x1B4F4A, 0x801C22, 0xEEDFBF, 0xD7A94A},
    {0x6B1A38, 0x23325E, 0xF1E2C8, 0xD4A24E},
    {0x2E1A14, 0x9E2A20, 0xEFDDBA, 0xD8AC4C},
}};

// A lozenge with stepped edges, the medallion of a knotted rug.
QPainterPath SteppedLozenge(QPointF c, double halfWidth, double halfHeight, int steps) {
  QPolygonF outline;
  const double dx = halfWidth / steps;
  const double dy = halfHeight / steps;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const double sx = quarter == 0 || quarter == 3 ? 1 : -1;
    const double sy = quarter < 2 ? 1 : -1;
    for (int i = 0; i < steps; ++i) {
      const int k = quarter % 2 == 0 ? i : steps - 1 - i;
      const QPointF a(c.x() + sx * k * dx, c.y() - sy * (halfHeight - k * dy));
      const QPointF b(c.x() + sx * (k + 1) * dx, c.y() - sy * (halfHeight - k * dy));
      const QPointF d(c.x() + sx * k * dx, c.y() - sy * (halfHeight - (k + 1) * dy));
      if (quarter % 2 == 0)
        outline << a << b;
      else
        outline << b << d;
    }
  }
  QPainterPath path;
  path.addPolygon(outline);
  path.closeSubpath();
  return path;
}

void CarpetBorder(QPainter& p, const Panel& panel, const Tones& t) {
  const double u = panel.unit;
  const QRectF& r = panel.rect;
  const double width = 7 * u;
  QPainterPath band;
  band.addRect(r);
  band.addRect(r.adjusted(width, width, -width, -width));
  p.fillPath(band, Rgb(t.deep));
  InsetFrame(p, panel, 1.2 * u, Rgb(t.light), Hair(panel, 0.8));
  InsetFrame(p, panel, width - 1.2 * u, Rgb(t.light), Hair(panel, 0.8));
  InsetFrame(p, panel, width, Rgb(t.accent), Hair(panel, 0.9));
  // a running row of small lozenges along the band
  const double mid = width / 2;
  const double step = 4.4 * u;
  const auto row = [&](QPointF from, QPointF to) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const int n = std::max(1, static_cast<int>(length / step));
    for (int i = 0; i <= n; ++i) {
      const QPointF at = from + d * (static_cast<double>(i) / n);
      p.fillPath(SteppedLozenge(at, 1.7 * u, 1.7 * u, 2), Rgb(i % 2 == 0 ? t.accent : t.ground));
      p.fillPath(Ellipse(at, 0.45 * u, 0.45 * u), Rgb(t.light));
    }
  };
  const QRectF path = r.adjusted(mid, mid, -mid, -mid);
  row(path.topLeft(), path.topRight());
  row(path.bottomLeft(), path.bottomRight());
  row(path.topLeft(), path.bottomLeft());
  row(path.topRight(), path.bottomRight());
}

void PaintCarpet(QPainter& p, const Panel& panel, int index) {
  const Tones& t = kCarpetTones[index];
  const double u = panel.unit;
  const QPointF c = panel.Centre();
  FillGround(p, panel, Rgb(t.ground));
  const QRectF field = panel.rect.adjusted(7 * u, 7 * u, -7 * u, -7 * u);
  // scattered small motifs of the field
  for (const double x : Steps(field.left(), field.right(), c.x(), 6 * u))
    for (const double y : Steps(field.top(), field.bottom(), c.y(), 6 * u)) {
      const bool odd = std::lround((x - c.x()) / (6 * u) + (y - c.y()) / (6 * u)) % 2 != 0;
      const QPointF at(x, y);
      if (odd)
        p.fillPath(StarPath(at, 4, 1.6 * u, 0.55 * u), Rgb(t.light, 0.55));
      else
        p.fillPath(SteppedLozenge(at, 1.2 * u, 1.2 * u, 2), Rgb(t.deep, 0.55));
    }
  // quarter medallions in the corners of the field
  p.save();
  p.setClipRect(field);
  for (const QPointF corner : {field.topLeft(), field.topRight(), field.bottomLeft(), field.bottomRight()}) {
    p.fillPath(SteppedLozenge(corner, field.width() * 0.3, field.width() * 0.3, 5), Rgb(t.light));
    p.fillPath(SteppedLozenge(corner, field.width() * 0.24, field.width() * 0.24, 4), Rgb(t.deep));
    p.fillPath(SteppedLozenge(corner, field.width() * 0.12, field.width() * 0.12, 2), Rgb(t.accent));
  }
  p.restore();
  CarpetBorder(p, panel, t);
  // the central medallion with its two pendants
  const double hw = field.width() * 0.42;
  const double hh = field.height() * 0.36;
  p.setPen(QPen(Rgb(t.light), Hair(panel, 0.8)));
  p.drawLine(QPointF(c.x(), field.top() + 2 * u), QPointF(c.x(), field.bottom() - 2 * u));
  for (const double dy : {-1.0, 1.0}) {
    const QPointF at(c.x(), c.y() + dy * (hh + 4.5 * u));
    p.fillPath(SteppedLozenge(at, 4 * u, 4 * u, 3), Rgb(t.light));
    p.fillPath(SteppedLozenge(at, 2.4 * u, 2.4 * u, 2), Rgb(t.deep));
  }
  const std::array<std::pair<double, QRgb>, 5> rings = {
      {{1.0, t.light}, {0.86, t.accent}, {0.74, t.deep}, {0.48, t.ground}, {0.3, t.light}}};
  for (const auto& [scale, colour] : rings) p.fillPath(SteppedLozenge(c, hw * scale, hh * scale, 6), Rgb(colour));
  p.fillPath(StarPath(c, 8, hw * 0.22, hw * 0.1, kPi / 8), Rgb(t.deep));
  for (int i = 0; i < 4; ++i) {
    const QPointF at = Polar(c, hw * 0.6, kPi / 4 + i * kPi / 2);
    const QPointF at2(c.x() + (at.x() - c.x()), c.y() + (at.y() - c.y()) * hh / hw);
    p.fillPath(StarPath(at2, 4, 2.2 * u, 0.8 * u), Rgb(t.light));
  }
}

// ---------------------------------------------------------------- Cross

constexpr std::array<Tones, 7> kCrossTones = {{
    {0x244A7A, 0x0F2038, 0xDDE7F2, 0xD8B15C},
    {0x8E2430, 0x420C14, 0xF6E2E0, 0xDDB760},
    {0x2F6B4A, 0x10301E, 0xE2F0E4, 0xD4AE5A},
    {0x5E3A86, 0x26143C, 0xEEE4F6, 0xDAB462},
    {0x1F6E78, 0x0A3036, 0xDFF1F2, 0xD8B05A},
    {0x7A4420, 0x36180A, 0xF4E6D6, 0xE0BA66},
    {0x383A44, 0x121318, 0xE8E8EE, 0xD6B060},
}};

// The stone cross with a ring round its crossing; `arm` is the thickness
// of its limbs as a share of its span, so a thinner copy traces an inlay.
QPainterPath CelticCross(QPointF c, double width, double arm) {
  const double thick = width * arm;
  const double ring = width * 0.3;
  const double flare = thick * 0.35;
  const auto limb = [&](double angle, double length) {
    const QPointF tip = Polar(c, length, angle);
    const QPointF side = Polar(QPointF(0, 0), 1, angle + kPi / 2);
    const QPointF a = c + side * (thick / 2);
    const QPointF b = c - side * (thick / 2);
    const QPointF d = tip + side * (thick / 2 + flare);
    const QPointF e = tip - side * (thick / 2 + flare);
    return Polygon({a.x(), a.y(), d.x(), d.y(), e.x(), e.y(), b.x(), b.y()});
  };
  QPainterPath annulus;
  annulus.addEllipse(c, ring + thick * 0.3, ring + thick * 0.3);
  annulus.addEllipse(c, ring - thick * 0.3, ring - thick * 0.3);
  return Union({limb(-kPi / 2, width * 0.5), limb(0, width * 0.5), limb(kPi, width * 0.5), limb(kPi / 2, width * 1.05),
                annulus});
}

QPainterPath SmallCross(QPointF c, double size, int kind) {
  switch (kind) {
    case 0:
      return Union({Polygon({c.x() - size, c.y() - size * 0.3, c.x() + size, c.y() - size * 0.3, c.x() + size,
                             c.y() + size * 0.3, c.x() - size, c.y() + size * 0.3}),
                    Polygon({c.x() - size * 0.3, c.y() - size, c.x() + size * 0.3, c.y() - size, c.x() + size * 0.3,
                             c.y() + size, c.x() - size * 0.3, c.y() + size})});
    case 1: {
      QPainterPath pattee;
      for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        pattee = pattee.united(Polygon({c.x(), c.y(), Polar(c, size, a - 0.42).x(), Polar(c, size, a - 0.42).y(),
                                        Polar(c, size * 0.82, a).x(), Polar(c, size * 0.82, a).y(),
                                        Polar(c, size, a + 0.42).x(), Polar(c, size, a + 0.42).y()}));
      }
      return pattee;
    }
    default:
      return QTransform().translate(c.x(), c.y()).rotate(45).translate(-c.x(), -c.y()).map(SmallCross(c, size, 0));
  }
}

void CrossHatch(QPainter& p, const Panel& panel, double step, const QPen& pen) {
  p.setPen(pen);
  const QRectF& r = panel.rect;
  const double span = r.width() + r.height();
  for (double d = -span; d <= span; d += step) {
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
    p.drawLine(QPointF(r.right() - d, r.top()), QPointF(r.right() - d - r.height(), r.bottom()));
  }
}

void PaintCross(QPainter& p, const Panel& panel, int index) {
  const Tones& t = kCrossTones[index];
  const double u = panel.unit;
  const QPointF c = panel.Centre();
  FillGround(p, panel, Rgb(t.ground));
  CrossHatch(p, panel, 2.2 * u, QPen(Rgb(t.light, 0.22), Hair(panel, 0.4)));
  for (const double x : Steps(panel.rect.left(), panel.rect.right(), c.x(), 9 * u))
    for (const double y : Steps(panel.rect.top(), panel.rect.bottom(), c.y(), 9 * u)) {
      p.fillPath(SmallCross(QPointF(x, y), 2.2 * u, index % 3), Rgb(t.light, 0.45));
      p.fillPath(Ellipse(QPointF(x + 4.5 * u, y + 4.5 * u), 0.7 * u, 0.7 * u), Rgb(t.accent, 0.8));
    }
  InsetFrame(p, panel, 2.5 * u, Rgb(t.light), Hair(panel, 0.9));
  InsetFrame(p, panel, 3.8 * u, Rgb(t.accent), Hair(panel, 0.5));
  const double width = panel.rect.width() * 0.56;
  const QPointF at = c - QPointF(0, width * 0.18);
  QRadialGradient halo(at, width * 0.75);
  halo.setColorAt(0, Rgb(t.light, 0.45));
  halo.setColorAt(1, Rgb(t.light, 0.0));
  p.fillRect(panel.rect, halo);
  const QPainterPath cross = CelticCross(at, width, 0.17);
  p.fillPath(cross.translated(0.8 * u, 1.0 * u), Rgb(t.deep, 0.6));
  GoldFill(p, cross, Rgb(t.accent));
  p.setPen(QPen(Rgb(t.deep), Hair(panel, 0.5)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(cross);
  const QPainterPath inlay = CelticCross(at, width * 0.9, 0.07);
  p.fillPath(inlay, Rgb(t.deep, 0.75));
  GoldFill(p, Ellipse(at, width * 0.07, width * 0.07), Rgb(t.accent));
}

// ---------------------------------------------------------------- Chess

// ground and light are the two colours of the squares
constexpr std::array<Tones, 7> kChessTones = {{
    {0x1D2F5E, 0x0C1530, 0xE8E2D0, 0xD6B25E},
    {0x7E1A22, 0x3A080C, 0xF0E2CC, 0xD8B462},
    {0x1E4D34, 0x0A2416, 0xEAE6CE, 0xD4B05C},
    {0x3E2A5C, 0x1A1028, 0xECE4F0, 0xD8B464},
    {0x5A3A22, 0x28180C, 0xF2E4C8, 0xDCB868},
    {0x1E4E5A, 0x0A2228, 0xE6EEEC, 0xD4B060},
    {0x1C1C20, 0x060608, 0xF2F0EA, 0xD8B464},
}};

// Chessmen standing in a box of 100 x 100 units.
QPainterPath ChessBase() {
  QPainterPath collar;
  collar.addRoundedRect(QRectF(33, 76, 34, 7), 3, 3);
  return Union({Polygon({26, 94, 74, 94, 70, 84, 30, 84}), collar});
}

QPainterPath Pawn() {
  return Union({ChessBase(), Polygon({38, 78, 62, 78, 55, 50, 45, 50}), Ellipse(QPointF(50, 50), 11, 3.5),
                Ellipse(QPointF(50, 37), 11, 11)});
}

QPainterPath Rook() {
  QPainterPath top;
  top.addRect(QRectF(33, 20, 34, 20));
  QPainterPath notches;
  notches.addRect(QRectF(40, 19, 6, 8));
  notches.addRect(QRectF(54, 19, 6, 8));
  return Union({ChessBase(), Polygon({36, 78, 64, 78, 61, 40, 39, 40}), top.subtracted(notches)});
}

QPainterPath Bishop() {
  const QPainterPath mitre = Ellipse(QPointF(50, 34), 10.5, 15).subtracted(Polygon({52, 22, 58, 26, 48, 38, 45, 35}));
  return Union({ChessBase(), Polygon({39, 78, 61, 78, 55, 47, 45, 47}), Ellipse(QPointF(50, 48), 12, 3.5), mitre,
                Ellipse(QPointF(50, 16), 3.8, 3.8)});
}

QPainterPath Queen() {
  QPainterPath crown = Polygon({35, 44, 65, 44, 71, 18, 60, 31, 55, 13, 50, 29, 45, 13, 40, 31, 29, 18});
  for (const auto& [x, y] : {std::pair{29.0, 18.0}, {45.0, 13.0}, {55.0, 13.0}, {71.0, 18.0}})
    crown = crown.united(Ellipse(QPointF(x, y), 3.4, 3.4));
  return Union({ChessBase(), Polygon({37, 78, 63, 78, 56, 44, 44, 44}), Ellipse(QPointF(50, 45), 14, 3.5), crown});
}

QPainterPath King() {
  QPainterPath head = Polygon({37, 44, 63, 44, 67, 24, 33, 24});
  QPainterPath cross;
  cross.addRect(QRectF(47, 3, 6, 22));
  cross.addRect(QRectF(41, 8, 18, 6));
  return Union({ChessBase(), Polygon({37, 78, 63, 78, 56, 44, 44, 44}), Ellipse(QPointF(50, 45), 14, 3.5), head,
                Ellipse(QPointF(50, 24), 17, 4), cross});
}

QPainterPath Knight() {
  const QPainterPath head = Polygon(
      {34, 80, 40, 62, 29, 57, 22, 51, 21, 44, 32, 33, 38, 23, 41, 11, 47, 19, 57, 17, 66, 26, 71, 42, 70, 62, 67, 80});
  return Union({ChessBase(), head}).subtracted(Ellipse(QPointF(39, 32), 2.2, 2.2));
}

using Figure = QPainterPath (*)();
constexpr std::array<Figure, 7> kChessmen = {King, Queen, Rook, Bishop, Knight, Pawn, King};

void PaintChess(QPainter& p, const Panel& panel, int index) {
  const Tones& t = kChessTones[index];
  const double u = panel.unit;
  const QPointF c = panel.Centre();
  const double cell = panel.rect.width() / 6;
  for (const double x : Steps(panel.rect.left(), panel.rect.right(), c.x(), cell))
    for (const double y : Steps(panel.rect.top(), panel.rect.bottom(), c.y(), cell)) {
      const bool dark = std::lround((x - c.x()) / cell + (y - c.y()) / cell) % 2 == 0;
      const QRectF square(x, y, cell, cell);
      const QColor colour = Rgb(dark ? t.ground : t.light);
      QLinearGradient g(square.topLeft(), square.bottomRight());
      g.setColorAt(0, colour.lighter(112));
      g.setColorAt(1, colour.darker(112));
      p.fillRect(square, g);
    }
  InsetFrame(p, panel, 0.5 * u, Rgb(t.deep), 2.2 * u);
  InsetFrame(p, panel, 1.8 * u, Rgb(t.accent), Hair(panel, 0.6));
  const double radius = panel.rect.width() * 0.33;
  QRadialGradient well(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
  well.setColorAt(0, Rgb(t.ground).lighter(150));
  well.setColorAt(1, Rgb(t.deep));
  p.setPen(QPen(Rgb(t.accent), Hair(panel, 1.2)));
  p.setBrush(well);
  p.drawEllipse(c, radius, radius);
  p.setPen(QPen(Rgb(t.light, 0.7), Hair(panel, 0.5)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, radius - 1.6 * u, radius - 1.6 * u);
  const QPainterPath man =
      Place(kChessmen[index](), QRectF(c.x() - radius * 0.75, c.y() - radius * 0.75, radius * 1.5, radius * 1.5));
  p.fillPath(man.translated(0.6 * u, 0.8 * u), QColor(0, 0, 0, 90));
  QLinearGradient ivory(man.boundingRect().topLeft(), man.boundingRect().topRight());
  ivory.setColorAt(0, Rgb(t.light).lighter(110));
  ivory.setColorAt(1, Rgb(t.light).darker(125));
  p.fillPath(man, ivory);
  p.setPen(QPen(Rgb(t.deep), Hair(panel, 0.4)));
  p.drawPath(man);
}

// ---------------------------------------------------------------- Diamond

constexpr std::array<Tones, 7> kDiamondTones = {{
    {0x2B4FA8, 0x142657, 0xD6E2FA, 0xE3E6EE},
    {0xB0223A, 0x56101C, 0xFAD4DA, 0xE6C46A},
    {0x198A62, 0x0A4230, 0xD2F4E6, 0xE3E6EE},
    {0x7A35B0, 0x38165A, 0xEAD8F8, 0xE6C46A},
    {0x1A8AA0, 0x0A4250, 0xD2F0F6, 0xE3E6EE},
    {0xC0602A, 0x5C2A10, 0xFBE2CC, 0xE6C46A},
    {0x3A3E4E, 0x14161E, 0xE4E6EE, 0xE6C46A},
}};

// A faceted lozenge: four triangles lit from the upper left.
void Facets(QPainter& p, QPointF c, double hw, double hh, const QColor& colour) {
  const QPointF top(c.x(), c.y() - hh), right(c.x() + hw, c.y()), bottom(c.x(), c.y() + hh), left(c.x() - hw, c.y());
  const std::array<std::tuple<QPointF, QPointF, int>, 4> faces = {
      {{left, top, 135}, {top, right, 112}, {right, bottom, 78}, {bottom, left, 95}}};
  for (const auto& [a, b, light] : faces) {
    QPainterPath face;
    face.addPolygon(QPolygonF({c, a, b}));
    face.closeSubpath();
    p.fillPath(face, colour.lighter(light));
  }
}

void PaintDiamond(QPainter& p, const Panel& panel, int index) {
  const Tones& t = kDiamondTones[index];
  const double u = panel.unit;
  const QPointF c = panel.Centre();
  const double across = panel.rect.width() / 4.5;
  const double down = across * 1.45;
  for (const double x : Steps(panel.rect.left(), panel.rect.right(), c.x(), across))
    for (const double y : Steps(panel.rect.top(), panel.rect.bottom(), c.y(), down)) {
      Facets(p, QPointF(x, y), across / 2, down / 2, Rgb(t.ground));
      Facets(p, QPointF(x + across / 2, y + down / 2), across / 2, down / 2, Rgb(t.deep));
    }
  p.setPen(QPen(Rgb(t.accent, 0.7), Hair(panel, 0.45)));
  for (const double x : Steps(panel.rect.left(), panel.rect.right(), c.x(), across))
    for (const double y : Steps(panel.rect.top(), panel.rect.bottom(), c.y(), down)) {
      p.drawLine(QPointF(x, y - down / 2), QPointF(x + across, y + down / 2));
      p.drawLine(QPointF(x, y - down / 2), QPointF(x - across, y + down / 2));
    }
  InsetFrame(p, panel, 2.2 * u, Rgb(t.light), Hair(panel, 1.4));
  InsetFrame(p, panel, 3.6 * u, Rgb(t.accent), Hair(panel, 0.5));
  // the gem in the middle: a large lozenge of finer facets
  const double hw = across * 1.3;
  const double hh = down * 1.3;
  const QPainterPath gem = Polygon({c.x(), c.y() - hh, c.x() + hw, c.y(), c.x(), c.y() + hh, c.x() - hw, c.y()});
  p.fillPath(gem.translated(0.8 * u, 1.2 * u), QColor(0, 0, 0, 80));
  Facets(p, c, hw, hh, Rgb(t.accent).darker(115));
  Facets(p, c, hw * 0.62, hh * 0.62, Rgb(t.ground).lighter(130));
  Facets(p, c, hw * 0.3, hh * 0.3, Rgb(t.light));
  p.setPen(QPen(Rgb(t.light), Hair(panel, 0.6)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(gem);
  p.fillPath(StarPath(c - QPointF(hw * 0.3, hh * 0.35), 4, 2.4 * u, 0.5 * u), QColor(255, 255, 255, 220));
}

// ---------------------------------------------------------------- Knightly

constexpr std::array<Tones, 7> kKnightTones = {{
    {0x25324A, 0x10161F, 0xB9C2CE, kGold},
    {0x5A1A1E, 0x260A0C, 0xC9B8B0, kGold},
    {0x23402E, 0x0E1C14, 0xB8C6BA, kGold},
    {0x3A2A4C, 0x180F22, 0xC4BACE, kGold},
    {0x2A3C3C, 0x101A1A, 0xBCC8C6, kGold},
    {0x4A3420, 0x20160C, 0xCABCA8, kGold},
    {0x2A2A2E, 0x0E0E10, 0xC4C4C8, kGold},
}};

// The tinctures of heraldry: the field, the ordinary laid on it, and the
// plume on the helm.
struct Arms {
  QRgb field, charge, plume;
};

constexpr std::array<Arms, 7> kArms = {{
    {0x1E4FA8, 0xE2C05A, 0xE2C05A},
    {0xB8202A, 0xECECEC, 0xB8202A},
    {0xE2C05A, 0x1C1C1C, 0x1C1C1C},
    {0x1E7A40, 0xE2C05A, 0xE2C05A},
    {0xECECEC, 0xB8202A, 0xB8202A},
    {0x5A2A80, 0xE2C05A, 0xE2C05A},
    {0x1C1C1C, 0xECECEC, 0xECECEC},
}};

// A heater shield in a box of 100 x 120 units.
QPainterPath Shield() {
  QPainterPath shield(QPointF(0, 0));
  shield.lineTo(100, 0);
  shield.lineTo(100, 48);
  shield.cubicTo(100, 86, 74, 108, 50, 120);
  shield.cubicTo(26, 108, 0, 86, 0, 48);
  shield.closeSubpath();
  return shield;
}

// The ordinary of each day's arms, in the shield's box.
QPainterPath Ordinary(int index) {
  QPainterPath o;
  switch (index) {
    case 0:
      o.addRect(50, 0, 50, 120);
      return o;
    case 1:
      o.addRect(0, 56, 100, 64);
      return o;
    case 2:
      o.addRect(50, 0, 50, 56);
      o.addRect(0, 56, 50, 64);
      return o;
    case 3:
      return Polygon({0, 0, 22, 0, 100, 98, 100, 120, 78, 120, 0, 22});
    case 4:
      return Polygon({0, 90, 50, 38, 100, 90, 100, 116, 50, 64, 0, 116});
    case 5:
      o.addRect(38, 0, 24, 120);
      o.addRect(0, 42, 100, 24);
      return o;
    default:
      return Union({Polygon({0, 0, 16, 0, 100, 104, 100, 120, 84, 120, 0, 16}),
                    Polygon({100, 0, 84, 0, 0, 104, 0, 120, 16, 120, 100, 16})});
  }
}

// A closed great helm in a box of 100 x 100 units, looking at us.
QPainterPath Helm() {
  QPainterPath helm(QPointF(18, 96));
  helm.lineTo(18, 42);
  helm.cubicTo(18, 6, 82, 6, 82, 42);
  helm.lineTo(82, 96);
  helm.closeSubpath();
  QPainterPath slits;
  slits.addRect(QRectF(24, 44, 22, 6));
  slits.addRect(QRectF(54, 44, 22, 6));
  for (int i = 0; i < 3; ++i) slits.addEllipse(QPointF(64 + i * 5, 66), 1.6, 1.6);
  return helm.subtracted(slits);
}

QPainterPath Sword(QPointF hilt, double length, double degrees) {
  const double w = length * 0.035;
  QPainterPath blade = Polygon({-w, 0, w, 0, w, length * 0.85, 0, length, -w, length * 0.85});
  QPainterPath guard;
  guard.addRoundedRect(QRectF(-w * 5, -w * 1.4, w * 10, w * 1.4), w * 0.6, w * 0.6);
  QPainterPath grip;
  grip.addRect(QRectF(-w * 0.7, -length * 0.2, w * 1.4, length * 0.2));
  const QPainterPath pommel = Ellipse(QPointF(0, -length * 0.2), w * 1.6, w * 1.6);
  return QTransform().translate(hilt.x(), hilt.y()).rotate(degrees).map(Union({blade, guard, grip, pommel}));
}

void ChainMail(QPainter& p, const Panel& panel, const Tones& t) {
  const double step = 3.4 * panel.unit;
  const QPointF c = panel.Centre();
  p.setBrush(Qt::NoBrush);
  int row = 0;
  for (const double y : Steps(panel.rect.top(), panel.rect.bottom(), c.y(), step * 0.7)) {
    const double shift = row++ % 2 == 0 ? 0 : step / 2;
    for (const double x : Steps(panel.rect.left(), panel.rect.right(), c.x(), step)) {
      p.setPen(QPen(Rgb(t.deep, 0.7), Hair(panel, 0.9)));
      p.drawEllipse(QPointF(x + shift, y), step * 0.45, step * 0.45);
      p.setPen(QPen(Rgb(t.light, 0.3), Hair(panel, 0.4)));
      p.drawArc(QRectF(x + shift - step * 0.45, y - step * 0.45, step * 0.9, step * 0.9), 45 * 16, 120 * 16);
    }
  }
}

void PaintKnightly(QPainter& p, const Panel& panel, int index) {
  const Tones& t = kKnightTones[index];
  const double u = panel.unit;
  const QPointF c = panel.Centre();
  FillGround(p, panel, Rgb(t.ground));
  ChainMail(p, panel, t);
  InsetFrame(p, panel, 2.2 * u, Rgb(t.accent), Hair(panel, 1.0));
  InsetFrame(p, panel, 3.5 * u, Rgb(t.accent, 0.7), Hair(panel, 0.45));
  const double width = panel.rect.width() * 0.5;
  const QPointF shieldTop(c.x() - width / 2, c.y() - width * 0.38);
  // swords crossed behind the shield
  for (const double side : {-1.0, 1.0}) {
    const QPointF hilt = c + QPointF(side * width * 0.56, width * 0.8);
    const QPainterPath sword = Sword(hilt, width * 2.0, 180 - side * 33);
    QLinearGradient steel(sword.boundingRect().topLeft(), sword.boundingRect().topRight());
    steel.setColorAt(0, QColor(240, 242, 246));
    steel.setColorAt(1, QColor(130, 136, 148));
    p.fillPath(sword, steel);
    p.setPen(QPen(Rgb(t.deep), Hair(panel, 0.35)));
    p.drawPath(sword);
  }
  const QTransform toShield = QTransform().translate(shieldTop.x(), shieldTop.y()).scale(width / 100, width / 100);
  const QPainterPath shield = toShield.map(Shield());
  const Arms& arms = kArms[index];
  p.fillPath(shield.translated(0.8 * u, 1.2 * u), QColor(0, 0, 0, 110));
  p.fillPath(shield, Rgb(arms.field));
  p.fillPath(shield.intersected(toShield.map(Ordinary(index))), Rgb(arms.charge));
  QLinearGradient gloss(shield.boundingRect().topLeft(), shield.boundingRect().bottomRight());
  gloss.setColorAt(0, QColor(255, 255, 255, 90));
  gloss.setColorAt(0.5, QColor(255, 255, 255, 0));
  gloss.setColorAt(1, QColor(0, 0, 0, 70));
  p.fillPath(shield, gloss);
  p.setPen(QPen(Rgb(t.accent), Hair(panel, 1.3)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shield);
  // the helm sits on the shield's top edge
  const double helmSize = width * 0.62;
  const QPainterPath helm =
      Place(Helm(), QRectF(c.x() - helmSize / 2, shieldTop.y() - helmSize * 0.86, helmSize, helmSize));
  QLinearGradient steel(helm.boundingRect().topLeft(), helm.boundingRect().topRight());
  steel.setColorAt(0, QColor(224, 228, 236));
  steel.setColorAt(0.45, QColor(160, 166, 178));
  steel.setColorAt(1, QColor(80, 84, 96));
  const QRectF hb = helm.boundingRect();
  const QPainterPath plume = Tapered(Bezier(QPointF(hb.center().x(), hb.top() + hb.height() * 0.1),
                                            QPointF(hb.center().x() + hb.width() * 0.2, hb.top() - hb.height() * 0.35),
                                            QPointF(hb.right() + hb.width() * 0.25, hb.top() - hb.height() * 0.1),
                                            QPointF(hb.right() + hb.width() * 0.35, hb.top() + hb.height() * 0.35)),
                                     hb.width() * 0.3, hb.width() * 0.05);
  p.fillPath(plume, Rgb(arms.plume).lighter(110));
  p.fillPath(helm, steel);
  p.setPen(QPen(Rgb(t.deep), Hair(panel, 0.45)));
  p.drawPath(helm);
}

// ---------------------------------------------------------------- motifs in a medallion

// Shapes designed in a box of 100 x 100 units.
QPainterPath Box(double x, double y, double w, double h) {
  QPainterPath path;
  path.addRect(QRectF(x, y, w, h));
  return path;
}

QPainterPath Stroke(std::initializer_list<double> xy, double w0, double w1) {
  std::vector<QPointF> points;
  for (auto it = xy.begin(); it + 1 < xy.end(); it += 2) points.emplace_back(*it, *(it + 1));
  if (points.size() == 4) points = Bezier(points[0], points[1], points[2], points[3]);
  return Tapered(points, w0, w1);
}

QPainterPath MirrorBox(const QPainterPath& path) { return QTransform(-1, 0, 0, 1, 100, 0).map(path); }

QPainterPath Cat() {
  return Union({Ellipse({40, 74}, 22, 18), Ellipse({53, 58}, 13, 24, 18), Ellipse({60, 32}, 13, 12),
                Polygon({48, 30, 50, 11, 59, 22}), Polygon({62, 21, 71, 10, 72, 28}),
                Polygon({55, 58, 66, 58, 68, 92, 57, 92}), Ellipse({44, 91}, 25, 3.5),
                Stroke({22, 86, 4, 92, 2, 66, 13, 56}, 7, 4)});
}

QPainterPath Owl() {
  const QPainterPath body =
      Union({Ellipse({50, 60}, 24, 30), Ellipse({50, 32}, 22, 18), Polygon({29, 26, 26, 7, 41, 18}),
             Polygon({71, 26, 74, 7, 59, 18}), Ellipse({42, 90}, 5, 3), Ellipse({58, 90}, 5, 3),
             Stroke({6, 93, 35, 90, 65, 92, 95, 89}, 5, 3)});
  const QPainterPath cuts =
      Union({Ellipse({41, 32}, 8, 8), Ellipse({59, 32}, 8, 8), Polygon({47, 39, 53, 39, 50, 47}),
             Stroke({31, 50, 26, 62, 30, 76, 40, 86}, 2, 0.6), Stroke({69, 50, 74, 62, 70, 76, 60, 86}, 2, 0.6)});
  return Union({body.subtracted(cuts), Ellipse({41, 32}, 3.6, 3.6), Ellipse({59, 32}, 3.6, 3.6)});
}

QPainterPath Fish() {
  QPainterPath body(QPointF(10, 50));
  body.cubicTo(24, 26, 56, 24, 72, 46);
  body.lineTo(72, 54);
  body.cubicTo(56, 76, 24, 74, 10, 50);
  const QPainterPath whole = Union({body, Polygon({66, 50, 93, 28, 86, 50, 93, 72}), Polygon({32, 33, 46, 15, 58, 32}),
                                    Polygon({40, 66, 48, 79, 55, 66})});
  return whole.subtracted(Union({Ellipse({23, 46}, 2.8, 2.8), Stroke({34, 37, 29, 46, 29, 54, 34, 63}, 1.8, 1.8)}));
}

QPainterPath Swan() {
  QPainterPath wing(QPointF(42, 68));
  wing.cubicTo(52, 42, 80, 40, 92, 56);
  wing.cubicTo(78, 60, 64, 68, 42, 68);
  return Union({Ellipse({58, 73}, 30, 12, -5), Polygon({80, 66, 96, 56, 88, 74}), wing,
                Stroke({38, 72, 16, 56, 40, 34, 30, 16}, 9, 5), Ellipse({31, 15}, 7, 5, -15),
                Polygon({35, 12, 47, 18, 35, 19})});
}

QPainterPath Rabbit() {
  return Union({Ellipse({38, 72}, 22, 18), Ellipse({53, 63}, 17, 20, 20), Ellipse({68, 40}, 12, 10, -15),
                Ellipse({59, 20}, 4.5, 15, -20), Ellipse({68, 19}, 4, 14, 6), Ellipse({16, 70}, 6, 6),
                Polygon({60, 70, 69, 70, 71, 91, 60, 91}), Ellipse({44, 90}, 26, 3)})
      .subtracted(Ellipse({71, 37}, 1.8, 1.8));
}

QPainterPath Elephant() {
  const QPainterPath body =
      Union({Ellipse({44, 50}, 30, 21), Ellipse({74, 42}, 14, 15), Stroke({84, 46, 96, 56, 90, 76, 97, 88}, 11, 5),
             Box(18, 56, 11, 34), Box(33, 60, 11, 30), Box(54, 58, 11, 32), Box(66, 54, 10, 36),
             Stroke({15, 46, 10, 54, 10, 62, 12, 70}, 2.4, 1.5)});
  return body.subtracted(Union({Stroke({63, 30, 52, 38, 54, 56, 66, 60}, 1.6, 1.6),
                                Stroke({79, 56, 83, 63, 88, 65, 93, 62}, 2.6, 1), Ellipse({79, 36}, 1.8, 1.8)}));
}

QPainterPath Stag() {
  return Union({Ellipse({44, 54}, 24, 11), Ellipse({62, 52}, 9, 11), Polygon({57, 48, 68, 50, 79, 27, 70, 23}),
                Ellipse({76, 27}, 8, 5.5, 25), Ellipse({83, 31}, 4.5, 3, 30), Ellipse({69, 20}, 5, 2, -35),
                Stroke({27, 58, 26, 90}, 5, 3), Stroke({35, 60, 37, 90}, 5, 3), Stroke({56, 58, 58, 90}, 5, 3),
                Stroke({63, 57, 67, 90}, 5, 3), Ellipse({21, 50}, 3, 4, -30),
                Stroke({74, 21, 70, 10, 62, 5, 52, 3}, 3, 1.2), Stroke({70, 13, 75, 3}, 2, 0.8),
                Stroke({63, 7, 64, -1}, 1.8, 0.8), Stroke({76, 21, 80, 10, 88, 6, 96, 4}, 3, 1.2),
                Stroke({81, 11, 86, 1}, 2, 0.8)});
}

QPainterPath Butterfly() {
  const QPainterPath wings = Union({Ellipse({32, 36}, 21, 15, -35), Ellipse({68, 36}, 21, 15, 35),
                                    Ellipse({37, 63}, 12, 14, 25), Ellipse({63, 63}, 12, 14, -25)});
  const QPainterPath spots = Union({Ellipse({27, 33}, 4.5, 4.5), Ellipse({73, 33}, 4.5, 4.5), Ellipse({36, 65}, 3, 3),
                                    Ellipse({64, 65}, 3, 3), Box(46.5, 20, 7, 66)});
  const QPainterPath feelers = Stroke({49, 28, 46, 18, 42, 12, 37, 9}, 1.4, 1.0);
  return Union(
      {wings.subtracted(spots), Ellipse({50, 52}, 3, 20), Ellipse({50, 30}, 3.5, 3.5), feelers, MirrorBox(feelers)});
}

QPainterPath Turtle() {
  QPainterPath dome(QPointF(16, 70));
  dome.cubicTo(18, 34, 80, 34, 83, 70);
  dome.closeSubpath();
  QPainterPath rim;
  rim.addRoundedRect(QRectF(11, 67, 77, 7), 3, 3);
  QPainterPath scutes;
  scutes.addPolygon(QPolygonF(
      {QPointF(38, 52), QPointF(49, 44), QPointF(61, 52), QPointF(58, 66), QPointF(41, 66), QPointF(38, 52)}));
  for (const auto& [a, b] : {std::pair{QPointF(38, 52), QPointF(22, 50)},
                             {QPointF(61, 52), QPointF(77, 50)},
                             {QPointF(49, 44), QPointF(49, 36)},
                             {QPointF(41, 66), QPointF(30, 68)},
                             {QPointF(58, 66), QPointF(69, 68)}}) {
    scutes.moveTo(a);
    scutes.lineTo(b);
  }
  return Union({dome, rim, Ellipse({91, 66}, 8, 6), Polygon({80, 64, 89, 61, 89, 72, 80, 72}),
                Ellipse({28, 78}, 6.5, 5), Ellipse({71, 78}, 6.5, 5), Polygon({13, 69, 3, 74, 13, 73})})
      .subtracted(Union({Outline(scutes, 1.6), Ellipse({94, 64}, 1.4, 1.4)}));
}

QPainterPath Swallow() {
  QPainterPath wing(QPointF(46, 40));
  wing.cubicTo(34, 26, 16, 22, 1, 30);
  wing.cubicTo(16, 34, 30, 46, 45, 54);
  wing.closeSubpath();
  return Union({Ellipse({50, 46}, 7, 17), Ellipse({50, 27}, 6.5, 6.5), Polygon({47, 20, 50, 13, 53, 20}), wing,
                MirrorBox(wing), Polygon({45, 58, 37, 92, 50, 67, 63, 92, 55, 58})});
}

constexpr std::array<Figure, 10> kAnimals = {Cat, Owl, Fish, Swan, Rabbit, Elephant, Stag, Butterfly, Turtle, Swallow};

constexpr std::array<Tones, 10> kAnimalTones = {{
    {0x2E4A7A, 0x17243E, 0xF3EAD6, 0xCFA85A},
    {0x5B3A26, 0x2A1A10, 0xF4E8D2, 0xD6B060},
    {0x1D5E72, 0x0C2E38, 0xEEF2EC, 0xD4AE5C},
    {0x2C4C6E, 0x14253A, 0xF4F2EA, 0xD2AC5E},
    {0x4E6A2E, 0x24341A, 0xF2EEDA, 0xD6B060},
    {0x7A4A22, 0x3A220E, 0xF4E6CE, 0xD8B262},
    {0x3C5A3A, 0x1C2C1C, 0xF1ECD8, 0xD4AE5E},
    {0x6A2E5C, 0x34142C, 0xF6EAF0, 0xD8B262},
    {0x276660, 0x10322E, 0xEEF2E6, 0xD4AE5C},
    {0x24406A, 0x101E36, 0xF0F0F4, 0xD6B060},
}};

// A parchment oval in a gilded rim, ready for a picture.
QRectF Medallion(QPainter& p, const Panel& panel, const Tones& t) {
  const double u = panel.unit;
  const QPointF c = panel.Centre();
  const double rx = panel.rect.width() * 0.38;
  const double ry = panel.rect.height() * 0.34;
  p.fillPath(Ellipse(c + QPointF(0.6 * u, 0.9 * u), rx + 1.6 * u, ry + 1.6 * u), QColor(0, 0, 0, 90));
  GoldFill(p, Ellipse(c, rx + 1.6 * u, ry + 1.6 * u), Rgb(t.accent));
  QRadialGradient parchment(c - QPointF(rx * 0.3, ry * 0.3), ry * 1.4);
  parchment.setColorAt(0, Rgb(t.light).lighter(104));
  parchment.setColorAt(1, Rgb(t.light).darker(118));
  p.setPen(QPen(Rgb(t.deep, 0.8), Hair(panel, 0.4)));
  p.setBrush(parchment);
  p.drawEllipse(c, rx, ry);
  return QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
}

// Small rosettes strewn over the field, and two frame lines.
void Strewn(QPainter& p, const Panel& panel, const Tones& t) {
  const double u = panel.unit;
  const QPointF c = panel.Centre();
  for (const double x : Steps(panel.rect.left(), panel.rect.right(), c.x(), 8 * u))
    for (const double y : Steps(panel.rect.top(), panel.rect.bottom(), c.y(), 8 * u)) {
      p.fillPath(StarPath(QPointF(x, y), 4, 1.8 * u, 0.6 * u, 0), Rgb(t.light, 0.2));
      p.fillPath(Ellipse(QPointF(x + 4 * u, y + 4 * u), 0.6 * u, 0.6 * u), Rgb(t.accent, 0.45));
    }
  InsetFrame(p, panel, 2.2 * u, Rgb(t.light, 0.85), Hair(panel, 0.8));
  InsetFrame(p, panel, 3.5 * u, Rgb(t.accent), Hair(panel, 0.5));
}

void PaintAnimals(QPainter& p, const Panel& panel, int index) {
  const Tones& t = kAnimalTones[index];
  FillGround(p, panel, Rgb(t.ground));
  Strewn(p, panel, t);
  const QRectF oval = Medallion(p, panel, t);
  const double side = oval.width() * 0.84;
  const QPainterPath animal =
      Place(kAnimals[index](), QRectF(oval.center().x() - side / 2, oval.center().y() - side / 2, side, side));
  QLinearGradient ink(animal.boundingRect().topLeft(), animal.boundingRect().bottomLeft());
  ink.setColorAt(0, Rgb(t.ground));
  ink.setColorAt(1, Rgb(t.deep));
  p.fillPath(animal, ink);
}

// ---------------------------------------------------------------- Flowers

enum class Petal { Oval, Pointed, Broad, Notched };
enum class Heart { Plain, Seeds, Spiral, Stamens };

struct Flower {
  int petals;
  int layers;
  double width;  // petal width as a share of its length
  Petal shape;
  Heart heart;
  double heartSize;  // share of the flower's radius
  QRgb outer, inner, centre, ground;
  bool cluster;  // small flowers in a bunch rather than one large one
};

constexpr std::array<Flower, 10> kFlowers = {{
    {20, 1, 0.2, Petal::Oval, Heart::Seeds, 0.26, 0xFFFFFF, 0xE8E4D6, 0xF2B705, 0x2E5E8C, false},       // daisy
    {5, 4, 0.95, Petal::Broad, Heart::Spiral, 0.16, 0xD8263E, 0x7A0A1E, 0x8A0E22, 0x1E4A34, false},     // rose
    {22, 2, 0.26, Petal::Pointed, Heart::Seeds, 0.42, 0xF6C90E, 0xE08A00, 0x4A2A12, 0x27407A, false},   // sunflower
    {5, 1, 1.05, Petal::Broad, Heart::Stamens, 0.2, 0xE8401E, 0x9A1606, 0x1A1A1A, 0x3C4A2A, false},     // poppy
    {12, 1, 0.42, Petal::Notched, Heart::Stamens, 0.2, 0x4A6CE8, 0x1E2A80, 0x2A1450, 0x6E5424, false},  // cornflower
    {5, 1, 0.95, Petal::Broad, Heart::Plain, 0.24, 0x78B4F4, 0x3A70D0, 0xF5D040, 0x5A2A48, true},       // forget-me-not
    {8, 2, 0.5, Petal::Pointed, Heart::Stamens, 0.2, 0xF8B4CE, 0xD0508A, 0xF0D060, 0x17505A, false},    // lotus
    {28, 2, 0.14, Petal::Oval, Heart::Seeds, 0.24, 0xB488EE, 0x6A3AB0, 0xF2C230, 0x2A3E2C, false},      // aster
    {5, 2, 1.0, Petal::Broad, Heart::Stamens, 0.18, 0x8A48C8, 0x3A1060, 0xF2D34A, 0x7A5A1A, false},     // pansy
    {6, 1, 0.42, Petal::Pointed, Heart::Stamens, 0.14, 0xF6963A, 0xD8501A, 0x6A2A10, 0x23304A, false},  // lily
}};

// One petal from the flower's centre, pointing up, `length` long.
QPainterPath PetalShape(Petal shape, double length, double width) {
  const double w = length * width;
  QPainterPath petal(QPointF(0, 0));
  switch (shape) {
    case Petal::Oval:
      return Ellipse(QPointF(0, -length / 2), w / 2, length / 2);
    case Petal::Pointed:
      petal.cubicTo(w * 0.6, -length * 0.25, w * 0.5, -length * 0.7, 0, -length);
      petal.cubicTo(-w * 0.5, -length * 0.7, -w * 0.6, -length * 0.25, 0, 0);
      return petal;
    case Petal::Broad:
      petal.cubicTo(w * 0.75, -length * 0.2, w * 0.7, -length * 1.05, 0, -length);
      petal.cubicTo(-w * 0.7, -length * 1.05, -w * 0.75, -length * 0.2, 0, 0);
      return petal;
    case Petal::Notched:
      return Polygon({0, 0, w * 0.35, -length * 0.72, w * 0.5, -length, w * 0.2, -length * 0.86, 0, -length * 1.02,
                      -w * 0.2, -length * 0.86, -w * 0.5, -length, -w * 0.35, -length * 0.72});
  }
  return petal;
}

void FlowerHeart(QPainter& p, const Flower& f, QPointF c, double radius) {
  const double r = radius * f.heartSize;
  QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
  g.setColorAt(0, Rgb(f.centre).lighter(140));
  g.setColorAt(1, Rgb(f.centre).darker(130));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  switch (f.heart) {
    case Heart::Seeds:
      // seeds packed in the sunflower's spiral, by the golden angle
      for (int i = 1; i < 60; ++i) {
        const double d = r * 0.92 * std::sqrt(i / 60.0);
        p.fillPath(Ellipse(Polar(c, d, i * 2.39996), r * 0.05, r * 0.05), Rgb(f.centre).darker(170));
      }
      break;
    case Heart::Spiral:
      p.setPen(QPen(Rgb(f.inner).darker(150), std::max(0.6, r * 0.14)));
      p.setBrush(Qt::NoBrush);
      p.drawPath(Tapered(Spiral(c, r * 1.6, r * 0.1, 0, 5 * kPi), r * 0.02, r * 0.02));
      break;
    case Heart::Stamens:
      for (int i = 0; i < 10; ++i)
        p.fillPath(Ellipse(Polar(c, r * 1.35, i * kPi / 5), r * 0.16, r * 0.16), Rgb(f.centre).lighter(200));
      break;
    case Heart::Plain:
      break;
  }
}

void DrawFlower(QPainter& p, const Flower& f, QPointF c, double radius, double unit) {
  for (int layer = 0; layer < f.layers; ++layer) {
    const double length = radius * (1.0 - 0.2 * layer);
    const double turn = 180.0 / f.petals * layer;
    QRadialGradient g(c, length);
    g.setColorAt(0, Rgb(f.inner));
    g.setColorAt(0.75, Mix(Rgb(f.inner), Rgb(f.outer), 0.85));
    g.setColorAt(1, Rgb(f.outer).lighter(105));
    p.setPen(QPen(Rgb(f.inner).darker(140), std::max(0.5, 0.35 * unit)));
    p.setBrush(g);
    const QPainterPath petal = PetalShape(f.shape, length, f.width);
    for (int i = 0; i < f.petals; ++i)
      p.drawPath(QTransform().translate(c.x(), c.y()).rotate(turn + 360.0 * i / f.petals).map(petal));
  }
  FlowerHeart(p, f, c, radius);
}

void DrawLeaf(QPainter& p, QPointF base, double length, double degrees, double unit) {
  const QTransform at = QTransform().translate(base.x(), base.y()).rotate(degrees);
  const QPainterPath leaf = at.map(PetalShape(Petal::Pointed, length, 0.42));
  QLinearGradient g(at.map(QPointF(-length * 0.2, 0)), at.map(QPointF(length * 0.2, 0)));
  g.setColorAt(0, QColor(120, 176, 84));
  g.setColorAt(1, QColor(42, 92, 40));
  p.setPen(QPen(QColor(24, 56, 24), std::max(0.5, 0.35 * unit)));
  p.setBrush(g);
  p.drawPath(leaf);
  p.setPen(QPen(QColor(190, 220, 150, 160), std::max(0.5, 0.3 * unit)));
  p.drawLine(at.map(QPointF(0, -length * 0.1)), at.map(QPointF(0, -length * 0.85)));
}

void PaintFlowers(QPainter& p, const Panel& panel, int index) {
  const Flower& f = kFlowers[index];
  const Tones t{f.ground, QColor::fromRgb(f.ground).darker(200).rgb(), 0xF6F0E0, kGold};
  const double u = panel.unit;
  const QPointF c = panel.Centre();
  FillGround(p, panel, Rgb(t.ground));
  Strewn(p, panel, t);
  const double radius = panel.rect.width() * 0.3;
  QRadialGradient glow(c, radius * 2);
  glow.setColorAt(0, Rgb(t.light, 0.35));
  glow.setColorAt(1, Rgb(t.light, 0));
  p.fillRect(panel.rect, glow);
  for (const double angle : {-150.0, -30.0, 25.0, 155.0}) DrawLeaf(p, c, radius * 1.45, angle + 90, u);
  if (f.cluster) {
    for (int i = 0; i < 5; ++i) DrawFlower(p, f, Polar(c, radius * 0.55, -kPi / 2 + i * 2 * kPi / 5), radius * 0.5, u);
    DrawFlower(p, f, c, radius * 0.45, u);
  } else {
    DrawFlower(p, f, c, radius, u);
  }
  const QRectF inner = panel.rect.adjusted(7.5 * u, 7.5 * u, -7.5 * u, -7.5 * u);
  for (const QPointF corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
    DrawFlower(p, f, corner, 3.2 * u, u);
}

// ---------------------------------------------------------------- Places

// Landmarks standing on the bottom edge of a box of 100 x 100 units.
QPainterPath OnionDome(double x, double base, double width, double height) {
  QPainterPath dome(QPointF(x - width * 0.4, base));
  dome.cubicTo(x - width * 0.95, base - height * 0.3, x - width * 0.35, base - height * 0.62, x, base - height);
  dome.cubicTo(x + width * 0.35, base - height * 0.62, x + width * 0.95, base - height * 0.3, x + width * 0.4, base);
  dome.closeSubpath();
  return Union({dome, Box(x - 0.5, base - height - 5, 1, 6), Box(x - 2, base - height - 3.5, 4, 1)});
}

QPainterPath Tower() {
  QPainterPath body(QPointF(24, 100));
  body.cubicTo(36, 78, 44, 52, 46, 30);
  body.lineTo(48, 8);
  body.lineTo(50, 0);
  body.lineTo(52, 8);
  body.lineTo(54, 30);
  body.cubicTo(56, 52, 64, 78, 76, 100);
  body.closeSubpath();
  QPainterPath lattice;
  for (int i = 0; i < 6; ++i) {
    const double y = 40 + i * 9;
    const double half = 5 + i * 3.2;
    lattice.moveTo(50 - half, y);
    lattice.lineTo(50 + half, y + 9);
    lattice.moveTo(50 + half, y);
    lattice.lineTo(50 - half, y + 9);
  }
  return Union({body.subtracted(Union({Ellipse({50, 100}, 17, 16), Outline(lattice, 0.8)})), Box(35, 62, 30, 3),
                Box(42.5, 36, 15, 2.5)});
}

QPainterPath Pyramids() {
  return Union({Polygon({0, 100, 34, 54, 68, 100}), Polygon({40, 100, 62, 68, 84, 100}),
                Stroke({88, 100, 86, 86, 88, 74, 92, 64}, 3, 2), Stroke({92, 64, 84, 58, 78, 60, 74, 66}, 3, 0.5),
                Stroke({92, 64, 98, 56, 104, 58, 106, 64}, 3, 0.5), Stroke({92, 64, 88, 54, 84, 52, 80, 52}, 2.6, 0.5),
                Stroke({92, 64, 96, 54, 100, 50, 104, 50}, 2.6, 0.5)});
}

QPainterPath ClockTower() {
  const QPainterPath tower =
      Union({Box(42, 30, 16, 70), Box(40, 30, 20, 18), Polygon({40, 30, 50, 6, 60, 30}), Box(49.3, 0, 1.4, 10),
             Polygon({39, 30, 41, 20, 43, 30}), Polygon({57, 30, 59, 20, 61, 30}), Box(8, 72, 34, 28),
             Box(58, 72, 34, 28), Polygon({8, 72, 25, 62, 42, 72}), Polygon({58, 72, 75, 62, 92, 72})});
  QPainterPath windows;
  for (int i = 0; i < 4; ++i) {
    windows.addRect(QRectF(12 + i * 8, 78, 3, 8));
    windows.addRect(QRectF(63 + i * 8, 78, 3, 8));
  }
  windows.addEllipse(QPointF(50, 39), 6, 6);
  return Union({tower.subtracted(windows), Stroke({50, 39, 50, 35}, 1.2, 1), Stroke({50, 39, 53.5, 40}, 1.2, 1)});
}

QPainterPath Domes() {
  return Union({Box(4, 80, 92, 20), Box(42, 40, 16, 60), OnionDome(50, 40, 22, 24), Box(19, 60, 14, 40),
                OnionDome(26, 60, 18, 19), Box(67, 60, 14, 40), OnionDome(74, 60, 18, 19), Box(6, 74, 10, 26),
                OnionDome(11, 74, 13, 13), Box(84, 74, 10, 26), OnionDome(89, 74, 13, 13)})
      .subtracted(Union({Box(47, 52, 6, 12), Box(23, 70, 6, 10), Box(71, 70, 6, 10)}));
}

QPainterPath Pagoda() {
  QPainterPath pagoda = Union({Box(20, 94, 60, 6), Box(48.6, 2, 2.8, 18)});
  for (int i = 0; i < 5; ++i) {
    const double y = 82 - i * 15;
    const double w = 50 - i * 8;
    QPainterPath roof(QPointF(50 - w / 2 - 6, y - 1));
    roof.quadTo(50 - w / 2, y - 1, 50 - w * 0.3, y - 7);
    roof.lineTo(50 + w * 0.3, y - 7);
    roof.quadTo(50 + w / 2, y - 1, 50 + w / 2 + 6, y - 1);
    roof.lineTo(50 + w / 2, y + 2);
    roof.lineTo(50 - w / 2, y + 2);
    roof.closeSubpath();
    pagoda = pagoda.united(roof).united(Box(50 - w * 0.34, y, w * 0.68, 14));
  }
  for (int i = 0; i < 4; ++i) pagoda = pagoda.united(Ellipse({50, 8.0 + i * 3.2}, 3.2, 1));
  return pagoda;
}

QPainterPath Mausoleum() {
  QPainterPath arch(QPointF(43, 90));
  arch.lineTo(43, 70);
  arch.quadTo(43, 62, 50, 58);
  arch.quadTo(57, 62, 57, 70);
  arch.lineTo(57, 90);
  arch.closeSubpath();
  return Union({Box(4, 90, 92, 10), Box(26, 54, 48, 36), OnionDome(50, 55, 34, 36), Box(28, 46, 6, 9),
                OnionDome(31, 47, 9, 8), Box(66, 46, 6, 9), OnionDome(69, 47, 9, 8), Box(9, 36, 5, 54),
                OnionDome(11.5, 37, 6, 7), Box(86, 36, 5, 54), OnionDome(88.5, 37, 6, 7)})
      .subtracted(Union({arch, Box(30, 64, 7, 14), Box(63, 64, 7, 14)}));
}

QPainterPath LeaningTower() {
  QPainterPath tower;
  QPainterPath arcades;
  for (int i = 0; i < 7; ++i) {
    const double y = 92 - i * 11.5;
    tower.addRect(QRectF(38, y - 10.5, 24, 11));
    tower.addRect(QRectF(36.5, y - 1, 27, 1.6));
    for (int k = 0; k < 4; ++k) arcades.addRoundedRect(QRectF(40 + k * 5.4, y - 8.5, 3.2, 7), 1.6, 1.6);
  }
  tower.addRect(QRectF(42, 11, 16, 9));
  tower.addEllipse(QPointF(50, 11), 8, 2.5);
  const QPainterPath leaning =
      QTransform().translate(50, 100).rotate(5).translate(-50, -100).map(tower.subtracted(arcades));
  return Union({leaning, Box(2, 80, 30, 20), Polygon({2, 80, 17, 70, 32, 80}), OnionDome(17, 70, 8, 9)});
}

QPainterPath Windmill() {
  QPainterPath sails;
  for (int i = 0; i < 4; ++i) {
    const QTransform turn = QTransform().translate(50, 34).rotate(20 + 90 * i);
    QPainterPath sail;
    sail.addRect(QRectF(-1.2, -44, 2.4, 44));
    QPainterPath cloth;
    cloth.addRect(QRectF(1.2, -42, 9, 32));
    QPainterPath grid;
    for (int k = 0; k < 6; ++k) grid.addRect(QRectF(1.2, -40 + k * 5.4, 9, 1.2));
    sails = sails.united(turn.map(sail.united(cloth.subtracted(grid))));
  }
  QPainterPath door(QPointF(46, 100));
  door.lineTo(46, 90);
  door.quadTo(50, 85, 54, 90);
  door.lineTo(54, 100);
  door.closeSubpath();
  return Union({Polygon({36, 100, 64, 100, 57, 40, 43, 40}), Polygon({41, 42, 59, 42, 55, 31, 45, 31}),
                Ellipse({50, 31}, 5, 3), sails, Box(70, 86, 18, 14), Polygon({68, 86, 79, 78, 90, 86})})
      .subtracted(Union({door, Box(48, 60, 4, 6)}));
}

QPainterPath Lighthouse() {
  const QPainterPath tower =
      Union({Polygon({41, 94, 59, 94, 55, 34, 45, 34}), Box(40, 30, 20, 4), Box(44.5, 18, 11, 12),
             Polygon({42.5, 18, 57.5, 18, 50, 8}), Ellipse({50, 7}, 1.6, 1.6), Ellipse({50, 100}, 34, 8),
             Ellipse({22, 100}, 18, 10), Ellipse({80, 100}, 18, 7)});
  return tower.subtracted(
      Union({Box(46.5, 20, 2.5, 8), Box(51, 20, 2.5, 8), Box(48.5, 50, 3, 5), Box(48.5, 70, 3, 5)}));
}

QPainterPath Castle() {
  QPainterPath crenels;
  for (int i = 0; i < 7; ++i) crenels.addRect(QRectF(26 + i * 7, 58, 3.5, 5));
  QPainterPath gate(QPointF(44, 100));
  gate.lineTo(44, 86);
  gate.quadTo(50, 78, 56, 86);
  gate.lineTo(56, 100);
  gate.closeSubpath();
  return Union({Ellipse({50, 112}, 72, 22), Box(24, 62, 52, 32), crenels, Box(10, 46, 16, 48),
                Polygon({8, 46, 18, 24, 28, 46}), Box(74, 46, 16, 48), Polygon({72, 46, 82, 24, 92, 46}),
                Box(40, 34, 20, 30), Polygon({38, 34, 50, 10, 62, 34}), Box(49.4, 2, 1.2, 9),
                Polygon({50.6, 2, 58, 4.5, 50.6, 7})})
      .subtracted(Union(
          {gate, Box(16, 56, 3, 7), Box(80, 56, 3, 7), Box(48.5, 42, 3, 8), Box(30, 70, 3, 6), Box(67, 70, 3, 6)}));
}

struct Scene {
  Figure landmark;
  QRgb skyTop, skyLow, sun, land;
  double sunX, sunY;  // shares of the panel
  bool night, water;
  double beam;  // height of a lighthouse lamp as a share of the landmark box; 0 for none
};

constexpr std::array<Scene, 10> kScenes = {{
    {Tower, 0x2A3C7A, 0xF2A868, 0xFFE2A0, 0x1C1A2A, 0.72, 0.42, false, false, 0},
    {Pyramids, 0x3A7AC0, 0xF6D89A, 0xFFF4D0, 0x3A2814, 0.26, 0.3, false, false, 0},
    {ClockTower, 0x0E1838, 0x3A4C86, 0xF4F0DC, 0x0A0C18, 0.74, 0.22, true, true, 0},
    {Domes, 0x5A2C6E, 0xF08A6A, 0xFFD8A0, 0x24142A, 0.24, 0.46, false, false, 0},
    {Pagoda, 0xE0806A, 0xF8DCA8, 0xFFFFFF, 0x3A1A22, 0.5, 0.36, false, true, 0},
    {Mausoleum, 0x3C6EA8, 0xF4D6B8, 0xFFF0D8, 0x40283A, 0.78, 0.26, false, true, 0},
    {LeaningTower, 0x4A8ACC, 0xE2EEF6, 0xFFFBE6, 0x34403A, 0.24, 0.22, false, false, 0},
    {Windmill, 0xD0603A, 0xF6C070, 0xFFE8A8, 0x2A1C14, 0.3, 0.56, false, true, 0},
    {Lighthouse, 0x101C3C, 0x2E5078, 0xEEF2FA, 0x0A1018, 0.22, 0.2, true, true, 0.76},
    {Castle, 0x2C2A5A, 0xC8608A, 0xFFD6B0, 0x1A1230, 0.7, 0.5, false, false, 0},
}};

// A fixed scatter of points, the same on every run.
std::vector<QPointF> Scatter(const QRectF& area, int count, unsigned seed) {
  std::vector<QPointF> points;
  for (int i = 0; i < count; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double x = (seed >> 8) / 16777216.0;
    seed = seed * 1664525u + 1013904223u;
    const double y = (seed >> 8) / 16777216.0;
    points.emplace_back(area.left() + x * area.width(), area.top() + y * area.height());
  }
  return points;
}

void PaintPlaces(QPainter& p, const Panel& panel, int index) {
  const Scene& s = kScenes[index];
  const double u = panel.unit;
  const QRectF& r = panel.rect;
  const double horizon = r.top() + r.height() * (s.water ? 0.78 : 0.84);
  QLinearGradient sky(r.topLeft(), QPointF(r.left(), horizon));
  sky.setColorAt(0, Rgb(s.skyTop));
  sky.setColorAt(1, Rgb(s.skyLow));
  p.fillRect(r, sky);
  if (s.night)
    for (const QPointF& star : Scatter(QRectF(r.left(), r.top(), r.width(), r.height() * 0.6), 40, 7u + index))
      p.fillPath(Ellipse(star, 0.35 * u, 0.35 * u), QColor(255, 255, 240, 200));
  const QPointF sun(r.left() + r.width() * s.sunX, r.top() + r.height() * s.sunY);
  QRadialGradient glow(sun, r.width() * 0.45);
  glow.setColorAt(0, Rgb(s.sun, 0.7));
  glow.setColorAt(1, Rgb(s.sun, 0));
  p.fillRect(r, glow);
  p.fillPath(Ellipse(sun, r.width() * 0.09, r.width() * 0.09), Rgb(s.sun));
  if (s.night)
    p.fillPath(Ellipse(sun + QPointF(r.width() * 0.035, -r.width() * 0.02), r.width() * 0.08, r.width() * 0.08),
               Mix(Rgb(s.skyTop), Rgb(s.skyLow), 0.3));
  // far hills in the haze
  QPainterPath hills(QPointF(r.left(), horizon));
  for (double x = r.left(); x <= r.right() + u; x += u)
    hills.lineTo(x, horizon - r.height() * (0.05 + 0.025 * std::sin((x - r.left()) / r.width() * 7 + index)));
  hills.lineTo(r.right(), horizon);
  hills.closeSubpath();
  p.fillPath(hills, Mix(Rgb(s.skyLow), Rgb(s.land), 0.45));
  const double size = r.width() * 0.92;
  const QRectF box(r.center().x() - size / 2, horizon - size, size, size);
  const QPainterPath landmark = Place(s.landmark(), box);
  if (s.beam > 0) {
    const QPointF lamp(r.center().x(), horizon - size * s.beam);
    const QPainterPath beam = Polygon({lamp.x(), lamp.y(), r.right(), lamp.y() - 14 * u, r.right(), lamp.y() + 6 * u});
    QLinearGradient light(lamp, QPointF(r.right(), lamp.y()));
    light.setColorAt(0, QColor(255, 240, 180, 200));
    light.setColorAt(1, QColor(255, 240, 180, 0));
    p.fillPath(beam, light);
    p.fillPath(MirrorX(beam.translated(-lamp.x(), 0)).translated(lamp.x(), 0), light);
  }
  p.fillPath(landmark, Rgb(s.land));
  const QRectF ground(r.left(), horizon, r.width(), r.bottom() - horizon);
  if (s.water) {
    QLinearGradient sea(ground.topLeft(), ground.bottomLeft());
    sea.setColorAt(0, Mix(Rgb(s.skyLow), Rgb(s.land), 0.35));
    sea.setColorAt(1, Mix(Rgb(s.skyTop), Rgb(s.land), 0.6));
    p.fillRect(ground, sea);
    p.save();
    p.setClipRect(ground);
    p.setOpacity(0.35);
    p.fillPath(QTransform().translate(0, 2 * horizon).scale(1, -1).map(landmark), Rgb(s.land));
    p.restore();
    p.setPen(QPen(Rgb(s.sun, 0.5), Hair(panel, 0.4)));
    for (const QPointF& at : Scatter(ground.adjusted(0, u, 0, 0), 14, 3u + index))
      p.drawLine(at, at + QPointF(3 * u, 0));
  } else {
    p.fillRect(ground, Rgb(s.land));
  }
  InsetFrame(p, panel, 2.2 * u, QColor(255, 255, 255, 200), Hair(panel, 0.7));
}

// ---------------------------------------------------------------- Other

// An emblem has a metal part and a glass part drawn in a paler colour.
struct Emblem {
  QPainterPath metal;
  QPainterPath glass;
};

Emblem Compass() {
  const QPainterPath ring = Ellipse({50, 50}, 36, 36).subtracted(Ellipse({50, 50}, 32, 32));
  return {Union({StarPath({50, 50}, 4, 48, 9), ring}), StarPath({50, 50}, 4, 32, 7, -kPi / 4)};
}

Emblem Sun() {
  return {Union({StarPath({50, 50}, 16, 47, 30), StarPath({50, 50}, 16, 40, 28, -kPi / 2 + kPi / 16)}),
          Ellipse({50, 50}, 24, 24)};
}

Emblem Moon() {
  return {Ellipse({44, 52}, 36, 36).subtracted(Ellipse({60, 42}, 31, 31)),
          Union({StarPath({72, 28}, 5, 10, 4), StarPath({82, 60}, 5, 7, 2.8), StarPath({62, 80}, 5, 5, 2)})};
}

Emblem Anchor() {
  std::vector<QPointF> arc;
  for (int i = 0; i <= 30; ++i) arc.push_back(Polar({50, 52}, 34, kPi * 0.15 + kPi * 0.7 * i / 30));
  const QPointF left = arc.back(), right = arc.front();
  return {
      Union({Ellipse({50, 12}, 8, 8).subtracted(Ellipse({50, 12}, 4.5, 4.5)), Box(46.5, 19, 7, 68), Tapered(arc, 7, 7),
             Polygon({right.x() - 8, right.y() + 4, right.x() + 6, right.y() - 16, right.x() + 4, right.y() + 6}),
             Polygon({left.x() + 8, left.y() + 4, left.x() - 6, left.y() - 16, left.x() - 4, left.y() + 6})}),
      [] {
        QPainterPath stock;
        stock.addRoundedRect(QRectF(28, 25, 44, 7), 3.5, 3.5);
        return stock;
      }()};
}

Emblem Snowflake() {
  QPainterPath lines;
  for (int i = 0; i < 6; ++i) {
    const double a = -kPi / 2 + i * kPi / 3;
    lines.moveTo(50, 50);
    lines.lineTo(Polar({50, 50}, 46, a));
    for (const auto& [at, length] : {std::pair{18.0, 12.0}, {31.0, 9.0}}) {
      const QPointF base = Polar({50, 50}, at, a);
      lines.moveTo(base);
      lines.lineTo(Polar(base, length, a + 0.9));
      lines.moveTo(base);
      lines.lineTo(Polar(base, length, a - 0.9));
    }
  }
  return {Outline(lines, 4.5), StarPath({50, 50}, 6, 12, 7)};
}

Emblem Crown() {
  const QPainterPath body =
      Union({Box(20, 66, 60, 14), Polygon({20, 67, 20, 30, 35, 52, 50, 22, 65, 52, 80, 30, 80, 67}),
             Ellipse({20, 28}, 4.5, 4.5), Ellipse({50, 19}, 4.5, 4.5), Ellipse({80, 28}, 4.5, 4.5)});
  const QPainterPath jewels =
      Union({Ellipse({35, 73}, 3.4, 3.4), Ellipse({50, 73}, 3.4, 3.4), Ellipse({65, 73}, 3.4, 3.4)});
  return {body.subtracted(jewels), jewels};
}

Emblem Hourglass() {
  QPainterPath glass(QPointF(33, 13));
  glass.lineTo(67, 13);
  glass.cubicTo(67, 36, 53, 44, 52, 50);
  glass.cubicTo(53, 56, 67, 64, 67, 87);
  glass.lineTo(33, 87);
  glass.cubicTo(33, 64, 47, 56, 48, 50);
  glass.cubicTo(47, 44, 33, 36, 33, 13);
  QPainterPath frame;
  frame.addRoundedRect(QRectF(22, 6, 56, 7), 3, 3);
  frame.addRoundedRect(QRectF(22, 87, 56, 7), 3, 3);
  return {Union({frame, Box(25, 13, 4, 74), Box(71, 13, 4, 74), Polygon({36, 87, 64, 87, 50, 72}),
                 Polygon({40, 26, 60, 26, 50, 44})}),
          glass};
}

Emblem Ship() {
  QPainterPath sails;
  for (const auto& [x, top, half] : {std::tuple{32.0, 26.0, 11.0}, {52.0, 14.0, 13.0}, {72.0, 28.0, 10.0}}) {
    QPainterPath sail(QPointF(x - half, top));
    sail.quadTo(x, top + 4, x + half, top);
    sail.quadTo(x + half + 4, top + 14, x + half, top + 30);
    sail.quadTo(x, top + 34, x - half, top + 30);
    sail.quadTo(x - half + 4, top + 14, x - half, top);
    sails.addPath(sail);
  }
  return {Union({Polygon({6, 62, 94, 62, 82, 80, 18, 80}), Box(31, 20, 2, 44), Box(51, 6, 2, 58), Box(71, 22, 2, 42),
                 Polygon({53, 6, 62, 8.5, 53, 11}), Stroke({4, 88, 30, 82, 60, 94, 96, 86}, 3, 2)}),
          sails};
}

Emblem Balloon() {
  QPainterPath envelope(QPointF(50, 4));
  envelope.cubicTo(84, 4, 88, 42, 60, 66);
  envelope.lineTo(40, 66);
  envelope.cubicTo(12, 42, 16, 4, 50, 4);
  QPainterPath ropes;
  for (const auto& [a, b] : {std::pair{QPointF(41, 66), QPointF(44, 78)}, {QPointF(59, 66), QPointF(56, 78)}}) {
    ropes.moveTo(a);
    ropes.lineTo(b);
  }
  QPainterPath basket;
  basket.addRoundedRect(QRectF(42, 77, 16, 12), 2, 2);
  return {Union({envelope.subtracted(
                     Union({Ellipse({50, 33}, 9, 29), Ellipse({29, 30}, 3, 20, 8), Ellipse({71, 30}, 3, 20, -8)})),
                 Outline(ropes, 1.4), basket}),
          Union({Ellipse({50, 33}, 9, 29), Ellipse({29, 30}, 3, 20, 8), Ellipse({71, 30}, 3, 20, -8)})};
}

Emblem Key() {
  const QPainterPath bow =
      Union({Ellipse({24, 50}, 17, 17), Ellipse({24, 33}, 6, 6), Ellipse({24, 67}, 6, 6), Ellipse({7, 50}, 6, 6)});
  return {Union({bow.subtracted(Ellipse({24, 50}, 8, 8)), Box(38, 46, 56, 8), Box(40, 42, 4, 16), Box(76, 54, 6, 14),
                 Box(86, 54, 6, 10)}),
          Ellipse({24, 50}, 4, 4)};
}

using EmblemShape = Emblem (*)();
constexpr std::array<EmblemShape, 10> kEmblems = {Compass, Sun,       Moon, Anchor,  Snowflake,
                                                  Crown,   Hourglass, Ship, Balloon, Key};

constexpr std::array<Tones, 10> kEmblemTones = {{
    {0x1E3C6A, 0x0C1A34, 0xCFE2F4, kGold},
    {0xB8481E, 0x5A1C08, 0xFFE6A8, 0xF2C84A},
    {0x1A2250, 0x080C26, 0xF2EEC8, 0xE4D28A},
    {0x173E5C, 0x081C2C, 0xD8E8F0, kGold},
    {0x2A5C8E, 0x102A46, 0xF4FAFF, 0xDDE8F4},
    {0x6A1428, 0x300610, 0xE8303E, kGold},
    {0x4A3A2A, 0x201810, 0xF2DCA0, kGold},
    {0x1C4A6A, 0x0A2234, 0xF6F0E0, 0xB07A40},
    {0x2E7AB0, 0x123A58, 0xF4D04A, 0xC8302E},
    {0x3A2A50, 0x180F26, 0xC8A2F0, kGold},
}};

void Sunburst(QPainter& p, const Panel& panel, const QColor& colour, int rays) {
  QConicalGradient burst(panel.Centre(), 90);
  for (int i = 0; i < rays * 2; ++i) {
    const double at = static_cast<double>(i) / (rays * 2);
    burst.setColorAt(at, i % 2 == 0 ? colour.lighter(122) : colour);
    burst.setColorAt(at + 0.5 / (rays * 2), i % 2 == 0 ? colour.lighter(122) : colour);
  }
  burst.setColorAt(1, colour.lighter(122));
  p.fillRect(panel.rect, burst);
}

void PaintOther(QPainter& p, const Panel& panel, int index) {
  const Tones& t = kEmblemTones[index];
  const double u = panel.unit;
  const QPointF c = panel.Centre();
  Sunburst(p, panel, Rgb(t.ground), 24);
  QRadialGradient fade(c, std::hypot(panel.rect.width(), panel.rect.height()) * 0.55);
  fade.setColorAt(0, Rgb(t.ground, 0));
  fade.setColorAt(1, Rgb(t.deep, 0.8));
  p.fillRect(panel.rect, fade);
  InsetFrame(p, panel, 2.2 * u, Rgb(t.accent), Hair(panel, 0.9));
  InsetFrame(p, panel, 3.6 * u, Rgb(t.accent, 0.6), Hair(panel, 0.45));
  const double radius = panel.rect.width() * 0.4;
  p.fillPath(Ellipse(c + QPointF(0.6 * u, 0.9 * u), radius, radius), QColor(0, 0, 0, 90));
  GoldFill(p, Ellipse(c, radius, radius), Rgb(t.accent));
  QRadialGradient well(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
  well.setColorAt(0, Rgb(t.ground).lighter(130));
  well.setColorAt(1, Rgb(t.deep));
  p.fillPath(Ellipse(c, radius - 1.5 * u, radius - 1.5 * u), well);
  const double side = radius * 1.36;
  const QRectF box(c.x() - side / 2, c.y() - side / 2, side, side);
  const Emblem e = kEmblems[index]();
  const QPainterPath metal = Place(e.metal, box);
  const QPainterPath glass = Place(e.glass, box);
  p.fillPath(metal.united(glass).translated(0.6 * u, 0.9 * u), QColor(0, 0, 0, 100));
  QLinearGradient pale(box.topLeft(), box.bottomRight());
  pale.setColorAt(0, Rgb(t.light).lighter(112));
  pale.setColorAt(1, Rgb(t.light).darker(125));
  p.fillPath(glass, pale);
  GoldFill(p, metal, Rgb(t.accent));
  p.setPen(QPen(Rgb(t.deep, 0.7), Hair(panel, 0.35)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(metal);
}

// ---------------------------------------------------------------- Russian

// ground, the lacquer; light, the gold; accent, the cinnabar red; deep, the
// black of the outlines
constexpr std::array<Tones, 7> kLacquerTones = {{
    {0x141010, 0x000000, 0xE8B840, 0xC8201A},
    {0xA8161A, 0x1A0806, 0xF0C450, 0x141010},
    {0x181410, 0x000000, 0xE4B43C, 0xD0281E},
    {0xD8A032, 0x2A1408, 0x3A2410, 0xB0141A},
    {0x101010, 0x000000, 0xD8A830, 0xB81C1C},
    {0x10180E, 0x000000, 0xE6BC48, 0xC42420},
    {0x8A1012, 0x140404, 0xF2CA58, 0x181010},
}};

// The curly "grass" stroke: a spiral brushed from thick to thin.
QPainterPath Curl(QPointF at, double size, double start, bool clockwise) {
  const double turn = clockwise ? 1 : -1;
  return Tapered(Spiral(at, size, size * 0.15, start, start + turn * 1.6 * kPi, 30), size * 0.32, size * 0.04);
}

void Berry(QPainter& p, QPointF at, double radius, const Tones& t) {
  QRadialGradient g(at - QPointF(radius * 0.35, radius * 0.35), radius * 1.2);
  g.setColorAt(0, Rgb(t.accent).lighter(160));
  g.setColorAt(0.5, Rgb(t.accent));
  g.setColorAt(1, Rgb(t.accent).darker(170));
  p.setPen(QPen(Rgb(t.deep, 0.8), std::max(0.4, radius * 0.1)));
  p.setBrush(g);
  p.drawEllipse(at, radius, radius);
  p.fillPath(Ellipse(at - QPointF(radius * 0.35, radius * 0.35), radius * 0.22, radius * 0.22),
             QColor(255, 255, 255, 200));
}

void LacquerLeaf(QPainter& p, QPointF base, double length, double degrees, const Tones& t, bool red) {
  const QTransform at = QTransform().translate(base.x(), base.y()).rotate(degrees);
  const QPainterPath leaf = at.map(PetalShape(Petal::Pointed, length, 0.5));
  GoldFill(p, leaf, Rgb(red ? t.accent : t.light));
  p.setPen(QPen(Rgb(t.deep, 0.8), std::max(0.4, length * 0.04)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(leaf);
  p.drawLine(at.map(QPointF(0, -length * 0.1)), at.map(QPointF(0, -length * 0.8)));
}

// Short grass blades brushed along a stem, alternating sides.
void Grass(QPainter& p, const std::vector<QPointF>& stem, double size, const Tones& t) {
  for (size_t i = 2; i + 2 < stem.size(); i += 3) {
    const QPointF d = stem[i + 1] - stem[i - 1];
    const double len = std::max(1e-9, std::hypot(d.x(), d.y()));
    const QPointF along = d / len;
    const QPointF out = QPointF(-along.y(), along.x()) * (i % 2 == 0 ? 1.0 : -1.0);
    const QPointF a = stem[i];
    GoldFill(
        p,
        Tapered(Bezier(a, a + out * size * 0.6, a + (out + along) * size * 0.9, a + (out * 0.6 + along * 1.4) * size),
                size * 0.28, size * 0.03),
        Rgb(t.light));
  }
}

void Cluster(QPainter& p, QPointF at, int count, double radius, const Tones& t) {
  for (int i = 1; i < count; ++i) Berry(p, Polar(at, radius * 1.9, kPi * 2 * i / (count - 1) + 0.4), radius, t);
  Berry(p, at, radius, t);
}

// One branch growing from the middle towards the top and a sprig to the
// side; the back shows them twice, turned about the centre, so it reads the
// same either way up.
void Branch(QPainter& p, const Panel& panel, const Tones& t, int index) {
  const double u = panel.unit;
  const QPointF c = panel.Centre();
  const double w = panel.rect.width();
  const double h = panel.rect.height();
  const double side = index % 2 == 0 ? 1 : -1;
  const QPointF tip(c.x() + side * w * 0.12, c.y() - h * 0.33);
  const std::vector<QPointF> stem =
      Bezier(c, c + QPointF(side * w * 0.3, -h * 0.12), c + QPointF(-side * w * 0.25, -h * 0.26), tip);
  const std::vector<QPointF> sprig =
      Bezier(c, c + QPointF(-side * w * 0.25, h * 0.02), c + QPointF(-side * w * 0.38, -h * 0.1),
             c + QPointF(-side * w * 0.3, -h * 0.2));
  Grass(p, stem, 3.2 * u, t);
  Grass(p, sprig, 2.6 * u, t);
  GoldFill(p, Tapered(stem, 1.8 * u, 0.8 * u), Rgb(t.light));
  GoldFill(p, Tapered(sprig, 1.4 * u, 0.6 * u), Rgb(t.light));
  for (const auto& [k, away] : {std::pair{6, -1.0}, {12, 1.0}, {18, -1.0}}) {
    const QPointF at = stem[k] + QPointF(away * 4.5 * u, 0);
    GoldFill(p, Curl(at, 4.5 * u, away > 0 ? kPi : 0, away > 0), Rgb(t.light));
  }
  GoldFill(p, Curl(sprig.back() + QPointF(side * 2.5 * u, -1.5 * u), 3 * u, 0, side < 0), Rgb(t.light));
  LacquerLeaf(p, stem[9], 8 * u, side * 60, t, false);
  LacquerLeaf(p, stem[15], 7 * u, -side * 55, t, index % 3 == 0);
  LacquerLeaf(p, sprig[10], 6 * u, -side * 120, t, true);
  Cluster(p, tip, 5 + index % 3, 1.8 * u, t);
  Cluster(p, sprig.back(), 4, 1.4 * u, t);
}

void LacquerFlower(QPainter& p, QPointF c, double radius, const Tones& t, double unit) {
  const QPainterPath petal = PetalShape(Petal::Broad, radius, 0.75);
  for (int i = 0; i < 8; ++i) {
    const QPainterPath one = QTransform().translate(c.x(), c.y()).rotate(i * 45 + 22.5).map(petal);
    QRadialGradient g(c, radius);
    g.setColorAt(0, Rgb(t.accent).darker(150));
    g.setColorAt(1, Rgb(t.accent).lighter(125));
    p.fillPath(one, g);
    p.setPen(QPen(Rgb(t.light), std::max(0.6, 0.6 * unit)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(one);
  }
  GoldFill(p, Ellipse(c, radius * 0.36, radius * 0.36), Rgb(t.light));
  for (int i = 0; i < 8; ++i)
    p.fillPath(Ellipse(Polar(c, radius * 0.2, i * kPi / 4), radius * 0.05, radius * 0.05), Rgb(t.accent).darker(160));
}

void PaintRussian(QPainter& p, const Panel& panel, int index) {
  const Tones& t = kLacquerTones[index];
  const double u = panel.unit;
  const QPointF c = panel.Centre();
  FillGround(p, panel, Rgb(t.ground));
  // gold and red bands round the edge, as on a painted bowl
  InsetFrame(p, panel, 1.4 * u, Rgb(t.light), 1.8 * u);
  InsetFrame(p, panel, 3.2 * u, Rgb(t.accent), Hair(panel, 0.9));
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    p.translate(c);
    p.rotate(turn * 180);
    p.translate(-c);
    Branch(p, panel, t, index);
    const QRectF inner = panel.rect.adjusted(7 * u, 7 * u, -7 * u, -7 * u);
    GoldFill(p, Curl(inner.topLeft() + QPointF(2 * u, 2 * u), 4 * u, kPi / 2, true), Rgb(t.light));
    GoldFill(p, Curl(inner.topRight() + QPointF(-2 * u, 2 * u), 4 * u, kPi / 2, false), Rgb(t.light));
    p.restore();
  }
  LacquerFlower(p, c, panel.rect.width() * 0.17, t, u);
}

// ---------------------------------------------------------------- the card

using PaintBack = void (*)(QPainter&, const Panel&, int index);

struct BackStyle {
  const char* code;
  int count;
  QRgb paper;
  PaintBack paint;
};

const std::array<BackStyle, 13> kStyles = {{
    {"", 7, 0xFFFFFF, PaintClassical},
    {"Cl1", 7, 0xFBF6E8, PaintMedievalOne},
    {"Cl2", 7, 0xFBF6E8, PaintMedievalTwo},
    {"Car", 7, 0xFBF4E4, PaintCarpet},
    {"Cro", 7, 0xFFFFFF, PaintCross},
    {"Che", 7, 0xFFFFFF, PaintChess},
    {"Dia", 7, 0xFFFFFF, PaintDiamond},
    {"Kni", 7, 0xFBF6E8, PaintKnightly},
    {"Ani", 10, 0xFFFFFF, PaintAnimals},
    {"Flo", 10, 0xFFFFFF, PaintFlowers},
    {"Pla", 10, 0xFFFFFF, PaintPlaces},
    {"Oth", 10, 0xFFFFFF, PaintOther},
    {"Rus", 7, 0xFBF4E4, PaintRussian},
}};

struct BackSize {
  int width;
  int height;
  const char* suffix;
};

constexpr BackSize kSmall{69, 94, ""};
constexpr BackSize kWide{146, 198, "B"};
constexpr BackSize kNarrow{126, 198, "U"};

constexpr std::array<const char*, 10> kBackNumbers = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr",
                                                      "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};

// The printed card: paper with rounded corners, the pattern on a panel
// inside a paper margin, a faint edge so the card stands off the table.
QImage PaintCard(const BackStyle& style, int index, const BackSize& size) {
  QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const bool large = size.height > 100;
  const double unit = size.height / 94.0;
  const double corner = large ? 8.0 : 3.5;
  const QRectF card(0, 0, size.width, size.height);
  QPainterPath outline;
  outline.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);
  QLinearGradient paper(card.topLeft(), card.bottomRight());
  paper.setColorAt(0, Rgb(style.paper));
  paper.setColorAt(1, Rgb(style.paper).darker(106));
  p.setPen(QPen(QColor(0, 0, 0, large ? 90 : 70), 1.0));
  p.setBrush(paper);
  p.drawPath(outline);
  const double margin = std::round(4.0 * unit);
  const Panel panel{card.adjusted(margin, margin, -margin, -margin), unit};
  QPainterPath panelShape;
  panelShape.addRoundedRect(panel.rect, corner * 0.4, corner * 0.4);
  p.setClipPath(panelShape);
  style.paint(p, panel, index);
  QRadialGradient shade(panel.Centre(), std::hypot(panel.rect.width(), panel.rect.height()) * 0.6);
  shade.setColorAt(0.55, QColor(0, 0, 0, 0));
  shade.setColorAt(1, QColor(0, 0, 0, 60));
  p.fillRect(panel.rect, shade);
  return image;
}

// The small built-in backs are plain bitmaps, so their corners take the
// paper colour instead of staying transparent.
QImage Flatten(const QImage& image, QRgb paper) {
  QImage flat(image.size(), QImage::Format_RGB888);
  flat.fill(Rgb(paper));
  QPainter p(&flat);
  p.drawImage(0, 0, image);
  return flat;
}

}  // namespace

void WriteBacks(const ArtOutput& out) {
  for (size_t s = 0; s < kStyles.size(); ++s) {
    const BackStyle& style = kStyles[s];
    const bool builtin = s == 0;
    for (int i = 0; i < style.count; ++i) {
      const QString name = QString(kBackNumbers[i]) + style.code;
      const QImage small = PaintCard(style, i, kSmall);
      if (builtin)
        out.Bmp(kBuiltin, name, Flatten(small, style.paper));
      else
        out.Png(kCardsB, name, small);
      out.Png(builtin ? kBuiltin : kCardsB, name + kWide.suffix, PaintCard(style, i, kWide));
      out.Png(kCardsB, name + kNarrow.suffix, PaintCard(style, i, kNarrow));
    }
  }
}

}  // namespace art
