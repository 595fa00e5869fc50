// Table backgrounds: ten kinds, each in seven colours and two sizes.
//
// Every kind is drawn once, at the large size, as a grey design: a shade
// image (the light and dark of the cloth, wood or pattern) and a gilt mask
// (where gold print lies on it). Each colour then only maps the shades
// through its own ramp, which keeps the seventy pictures cheap; the small
// size is the large one halved with a smooth filter.

#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "art_modules.h"
#include "suit_shapes.h"

namespace art {
namespace {

constexpr int kWidth = 1520;
constexpr int kHeight = 1000;
constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------- grey images

// A small fast generator; fixed seeds keep every build's pictures alike.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // uniform in [-1, 1)
  double Signed() { return static_cast<double>(Next() >> 8) / 8388608.0 - 1.0; }

 private:
  std::uint32_t state_;
};

QColor Grey(int level, int alpha = 255) { return QColor(level, level, level, alpha); }

QImage Canvas(int level) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Grey(level));
  return image;
}

QImage ToGrey(const QImage& image) { return image.convertToFormat(QImage::Format_Grayscale8); }

std::uint8_t Clamp(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

// Adds fine grain: each pixel moves up or down by at most `amplitude`.
void Grain(QImage& grey, double amplitude, std::uint32_t seed) {
  Random random(seed);
  for (int y = 0; y < grey.height(); ++y) {
    std::uint8_t* row = grey.scanLine(y);
    for (int x = 0; x < grey.width(); ++x) row[x] = Clamp(row[x] + amplitude * random.Signed());
  }
}

// Smooth cloudy noise around 128: random values on a coarse lattice, eased
// between with a smooth step at a quarter of the size, then enlarged.
QImage Clouds(int across, int down, std::uint32_t seed) {
  Random random(seed);
  std::vector<double> lattice(static_cast<size_t>((across + 2) * (down + 2)));
  for (double& v : lattice) v = random.Signed();
  const auto at = [&](int i, int j) { return lattice[static_cast<size_t>(j * (across + 2) + i)]; };
  const auto ease = [](double t) { return t * t * (3 - 2 * t); };
  QImage small(kWidth / 4, kHeight / 4, QImage::Format_Grayscale8);
  for (int y = 0; y < small.height(); ++y) {
    const double fy = static_cast<double>(y) * down / small.height();
    const int j = static_cast<int>(fy);
    const double ty = ease(fy - j);
    std::uint8_t* row = small.scanLine(y);
    for (int x = 0; x < small.width(); ++x) {
      const double fx = static_cast<double>(x) * across / small.width();
      const int i = static_cast<int>(fx);
      const double tx = ease(fx - i);
      const double top = at(i, j) + (at(i + 1, j) - at(i, j)) * tx;
      const double bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * tx;
      row[x] = Clamp(128 + 127 * (top + (bottom - top) * ty));
    }
  }
  return small.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Clouds(int across, std::uint32_t seed) { return Clouds(across, std::max(2, across * kHeight / kWidth), seed); }

// Adds (clouds - 128) * strength to every pixel.
void Mottle(QImage& grey, const QImage& clouds, double strength) {
  for (int y = 0; y < grey.height(); ++y) {
    std::uint8_t* row = grey.scanLine(y);
    const std::uint8_t* cloud = clouds.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x) row[x] = Clamp(row[x] + (cloud[x] - 128) * strength);
  }
}

// Darkens towards the edges and lifts the middle a little, like a lamp
// hanging over the table; `edge` is the darkening in the far corners.
void Lamp(QImage& grey, double edge, double lift) {
  std::array<double, kWidth> dx{};
  for (int x = 0; x < kWidth; ++x) dx[x] = std::pow((x - kWidth / 2.0) / (kWidth / 2.0), 2);
  for (int y = 0; y < kHeight; ++y) {
    const double dy = std::pow((y - kHeight / 2.0) / (kHeight / 2.0), 2);
    std::uint8_t* row = grey.scanLine(y);
    for (int x = 0; x < kWidth; ++x) {
      const double r = (dx[x] + dy) / 2;  // 0 in the middle, 1 in the corners
      row[x] = Clamp(row[x] * (1 - edge * r * std::sqrt(r)) + lift * std::max(0.0, 1 - 2.5 * r));
    }
  }
}

struct Design {
  QImage shade;  // grey levels, 8 bits
  QImage gilt;   // gold print coverage, 8 bits; null when there is none
};

// ---------------------------------------------------------------- shapes

QPainterPath Lozenge(QPointF c, double hw, double hh) {
  QPainterPath path(QPointF(c.x(), c.y() - hh));
  path.lineTo(c.x() + hw, c.y());
  path.lineTo(c.x(), c.y() + hh);
  path.lineTo(c.x() - hw, c.y());
  path.closeSubpath();
  return path;
}

QPainterPath Rosette(QPointF c, double radius, int petals) {
  QPainterPath path;
  for (int i = 0; i < petals; ++i) {
    const double a = 2 * kPi * i / petals;
    QPainterPath petal;
    petal.addEllipse(QPointF(0, -radius * 0.55), radius * 0.22, radius * 0.5);
    path = path.united(QTransform().translate(c.x(), c.y()).rotate(a * 180 / kPi).map(petal));
  }
  return path;
}

// ---------------------------------------------------------------- the kinds

Design Sun() {
  QImage image = Canvas(120);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(kWidth / 2.0, kHeight / 2.0);
  constexpr int kRays = 32;
  QConicalGradient rays(c, 90);
  for (int i = 0; i <= kRays * 4; ++i) {
    const double at = static_cast<double>(i) / (kRays * 4);
    rays.setColorAt(at, Grey(static_cast<int>(126 + 22 * std::cos(2 * kPi * kRays * at))));
  }
  p.fillRect(image.rect(), rays);
  // the rays melt into a quiet glow where the cards lie
  QRadialGradient calm(c, kHeight * 0.62);
  calm.setColorAt(0, Grey(150));
  calm.setColorAt(0.45, Grey(144, 230));
  calm.setColorAt(1, Grey(128, 0));
  p.fillRect(image.rect(), calm);
  p.end();
  QImage shade = ToGrey(image);
  Lamp(shade, 0.55, 0);
  Grain(shade, 2.5, 11);
  return {shade, {}};
}

Design Felt() {
  QImage shade = ToGrey(Canvas(132));
  Mottle(shade, Clouds(16, 21), 0.035);
  Mottle(shade, Clouds(300, 22), 0.025);
  Grain(shade, 8, 23);
  Lamp(shade, 0.55, 14);
  return {shade, {}};
}

Design Gradient() {
  QImage image = Canvas(0);
  QPainter p(&image);
  QLinearGradient slope(QPointF(0, 0), QPointF(kWidth, kHeight));
  slope.setColorAt(0, Grey(178));
  slope.setColorAt(0.5, Grey(136));
  slope.setColorAt(1, Grey(82));
  p.fillRect(image.rect(), slope);
  QRadialGradient light(QPointF(kWidth * 0.35, kHeight * 0.3), kWidth * 0.6);
  light.setColorAt(0, Grey(255, 40));
  light.setColorAt(1, Grey(255, 0));
  p.fillRect(image.rect(), light);
  p.end();
  QImage shade = ToGrey(image);
  Lamp(shade, 0.3, 0);
  Grain(shade, 1.5, 31);
  return {shade, {}};
}

// A plain weave: warp and weft threads over and under by turns, each
// thread a little lighter or darker than its neighbours.
Design Cloth() {
  constexpr int kThread = 6;
  Random random(41);
  std::array<double, kWidth / kThread + 1> warp{};
  std::array<double, kHeight / kThread + 1> weft{};
  for (double& v : warp) v = 3 * random.Signed();
  for (double& v : weft) v = 3 * random.Signed();
  std::array<double, kThread> round{};
  for (int i = 0; i < kThread; ++i) round[i] = 34 * std::sin(kPi * (i + 0.5) / kThread) - 20;
  QImage shade(kWidth, kHeight, QImage::Format_Grayscale8);
  for (int y = 0; y < kHeight; ++y) {
    std::uint8_t* row = shade.scanLine(y);
    const int j = y / kThread;
    for (int x = 0; x < kWidth; ++x) {
      const int i = x / kThread;
      const bool warpOver = (i + j) % 2 == 0;
      const double v = warpOver ? 134 + warp[i] + round[x % kThread] : 128 + weft[j] + round[y % kThread];
      row[x] = Clamp(v);
    }
  }
  Mottle(shade, Clouds(12, 42), 0.03);
  Grain(shade, 5, 43);
  Lamp(shade, 0.55, 8);
  return {shade, {}};
}

void CarpetBorder(QPainter& shade, QPainter& gilt, double inset, double width) {
  const QRectF outer(inset, inset, kWidth - 2 * inset, kHeight - 2 * inset);
  const QRectF inner = outer.adjusted(width, width, -width, -width);
  QPainterPath band;
  band.addRect(outer);
  band.addRect(inner);
  shade.fillPath(band, Grey(86));
  gilt.setPen(QPen(Grey(255), 4));
  gilt.setBrush(Qt::NoBrush);
  gilt.drawRect(outer);
  gilt.drawRect(inner);
  gilt.setPen(QPen(Grey(150), 2));
  gilt.drawRect(outer.adjusted(10, 10, -10, -10));
  gilt.drawRect(inner.adjusted(-10, -10, 10, 10));
  // a chain of rosettes and lozenges running round the band
  const double mid = width / 2;
  const QRectF track = outer.adjusted(mid, mid, -mid, -mid);
  constexpr double kStep = 64;
  const auto run = [&](QPointF from, QPointF to) {
    const QPointF d = to - from;
    const int n = std::max(1, static_cast<int>(std::hypot(d.x(), d.y()) / kStep));
    for (int i = 0; i <= n; ++i) {
      const QPointF at = from + d * (static_cast<double>(i) / n);
      if (i % 2 == 0) {
        gilt.fillPath(Rosette(at, 20, 8), Grey(230));
      } else {
        shade.fillPath(Lozenge(at, 16, 16), Grey(150));
        gilt.fillPath(Lozenge(at, 7, 7), Grey(200));
      }
    }
  };
  run(track.topLeft(), track.topRight());
  run(track.bottomLeft(), track.bottomRight());
  run(track.topLeft(), track.bottomLeft());
  run(track.topRight(), track.bottomRight());
}

Design Carpet() {
  QImage image = Canvas(124);
  QImage print = Canvas(0);
  QPainter shade(&image);
  QPainter gilt(&print);
  shade.setRenderHint(QPainter::Antialiasing);
  gilt.setRenderHint(QPainter::Antialiasing);
  // the field: a quiet lattice of small lozenges
  for (int y = 0; y <= kHeight / 60; ++y)
    for (int x = 0; x <= kWidth / 60; ++x) {
      const QPointF at(x * 60 + (y % 2) * 30 + 10, y * 60 + 20);
      shade.fillPath(Lozenge(at, 12, 16), Grey(112));
      shade.fillPath(Lozenge(at, 4, 6), Grey(140));
    }
  // corner pieces and the central medallion, kept soft in the middle
  const QPointF c(kWidth / 2.0, kHeight / 2.0);
  for (const QPointF corner : {QPointF(120, 120), QPointF(kWidth - 120, 120), QPointF(120, kHeight - 120),
                               QPointF(kWidth - 120, kHeight - 120)}) {
    shade.fillPath(Lozenge(corner, 200, 170), Grey(100));
    gilt.setPen(QPen(Grey(170), 3));
    gilt.drawPath(Lozenge(corner, 200, 170));
    shade.fillPath(Lozenge(corner, 120, 100), Grey(140));
  }
  shade.fillPath(Lozenge(c, 520, 330), Grey(132));
  shade.fillPath(Lozenge(c, 470, 290), Grey(124));
  gilt.setPen(QPen(Grey(110), 3));
  gilt.drawPath(Lozenge(c, 520, 330));
  gilt.setPen(QPen(Grey(70), 2));
  gilt.drawPath(Lozenge(c, 470, 290));
  for (const double side : {-1.0, 1.0}) {
    const QPointF pendant(c.x() + side * 560, c.y());
    shade.fillPath(Lozenge(pendant, 34, 50), Grey(104));
    gilt.fillPath(Rosette(pendant, 22, 6), Grey(150));
  }
  CarpetBorder(shade, gilt, 30, 110);
  shade.end();
  gilt.end();
  Design d{ToGrey(image), ToGrey(print)};
  Mottle(d.shade, Clouds(320, 51), 0.08);
  Grain(d.shade, 7, 52);
  Lamp(d.shade, 0.45, 6);
  return d;
}

// Boards of stained wood laid lengthwise. The grain is a ring pattern bent
// by long, slow waves, streaked along the board; the joints are staggered
// from board to board.
Design Tree() {
  constexpr int kBoards = 6;
  constexpr double kBoard = static_cast<double>(kHeight) / kBoards;
  constexpr int kStreak = 96;  // streaks change every so many pixels along
  const QImage bend = Clouds(5, 40, 61);
  Random random(63);
  std::vector<double> streaks(static_cast<size_t>(kHeight * (kWidth / kStreak + 2)));
  for (double& v : streaks) v = random.Signed();
  std::array<double, kBoards> tone{}, phase{}, joint{};
  for (int b = 0; b < kBoards; ++b) {
    tone[b] = 9 * random.Signed();
    phase[b] = 40 * random.Signed();
    joint[b] = kWidth * (0.5 + 0.3 * random.Signed());
  }
  QImage shade(kWidth, kHeight, QImage::Format_Grayscale8);
  for (int y = 0; y < kHeight; ++y) {
    const int b = std::min(kBoards - 1, static_cast<int>(y / kBoard));
    const double local = y - b * kBoard;
    const std::uint8_t* wave = bend.constScanLine(y);
    const double* streak = &streaks[static_cast<size_t>(y * (kWidth / kStreak + 2))];
    std::uint8_t* row = shade.scanLine(y);
    for (int x = 0; x < kWidth; ++x) {
      const double bent = local + phase[b] + (wave[x] - 128) * 0.35 + 9 * std::sin(x * 0.004 + b * 1.7);
      const double ring = 0.5 + 0.5 * std::sin(bent * 0.42);
      const int cell = x / kStreak;
      const double along = static_cast<double>(x % kStreak) / kStreak;
      const double fibre = streak[cell] + (streak[cell + 1] - streak[cell]) * along;
      double v = 138 + tone[b] - 26 * std::pow(ring, 4) + 7 * fibre;
      if (local < 2.5 || std::abs(x - joint[b]) < 1.5) v -= 52;
      if (local >= 2.5 && local < 5) v += 12;
      row[x] = Clamp(v);
    }
  }
  Grain(shade, 2.5, 64);
  Lamp(shade, 0.5, 6);
  return {shade, {}};
}

Design Casino() {
  Design d = Felt();
  QImage image = Canvas(0);
  QImage print = Canvas(0);
  QPainter emblems(&image);
  QPainter gilt(&print);
  emblems.setRenderHint(QPainter::Antialiasing);
  gilt.setRenderHint(QPainter::Antialiasing);
  // suit signs printed faintly all over the cloth
  const std::array<QPainterPath, 4> signs = {SuitPath(Suit::Heart), SuitPath(Suit::Diamond), SuitPath(Suit::Club),
                                            SuitPath(Suit::Spade)};
  for (int y = 0; y <= kHeight / 90; ++y)
    for (int x = 0; x <= kWidth / 90; ++x) {
      const QPointF at(x * 90 + (y % 2) * 45 + 20, y * 90 + 40);
      emblems.fillPath(QTransform().translate(at.x(), at.y()).scale(13, 13).map(signs[(x + y) % 4]), Grey(255));
    }
  // the rings of a gaming table, round the quiet middle
  const QPointF c(kWidth / 2.0, kHeight / 2.0);
  gilt.setBrush(Qt::NoBrush);
  gilt.setPen(QPen(Grey(230), 5));
  gilt.drawEllipse(c, 640, 400);
  gilt.setPen(QPen(Grey(200), 2.5));
  gilt.drawEllipse(c, 610, 372);
  gilt.drawEllipse(c, 670, 428);
  for (int i = 0; i < 48; ++i) {
    const double a = 2 * kPi * i / 48;
    const QPointF at(c.x() + 655 * std::cos(a), c.y() + 414 * std::sin(a));
    gilt.fillPath(QTransform().translate(at.x(), at.y()).scale(7, 7).map(signs[i % 4]), Grey(210));
  }
  emblems.end();
  gilt.end();
  const QImage marks = ToGrey(image);
  for (int y = 0; y < kHeight; ++y) {
    std::uint8_t* row = d.shade.scanLine(y);
    const std::uint8_t* mark = marks.constScanLine(y);
    for (int x = 0; x < kWidth; ++x) row[x] = Clamp(row[x] - mark[x] * 0.045);
  }
  d.gilt = ToGrey(print);
  return d;
}

// One tile of a damask: an ogee net with a small flower in every mesh.
QImage DamaskTile() {
  constexpr double kTile = 160;
  constexpr double kHalf = kTile / 2;
  QImage tile(static_cast<int>(kTile), static_cast<int>(kTile), QImage::Format_RGB32);
  tile.fill(Grey(128));
  QPainter p(&tile);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath ogee(QPointF(0, 0));
  ogee.cubicTo(0, kTile * 0.28, kHalf, kTile * 0.22, kHalf, kHalf);
  ogee.cubicTo(kHalf, kTile * 0.78, 0, kTile * 0.72, 0, kTile);
  p.setPen(QPen(Grey(146), 4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(ogee);
  p.drawPath(QTransform(-1, 0, 0, 1, kTile, 0).map(ogee));
  for (const QPointF at : {QPointF(kHalf, 0), QPointF(kHalf, kTile), QPointF(0, kHalf), QPointF(kTile, kHalf)})
    p.fillPath(Rosette(at, 26, 6), Grey(142));
  for (const QPointF at :
       {QPointF(0, 0), QPointF(kTile, 0), QPointF(0, kTile), QPointF(kTile, kTile), QPointF(kHalf, kHalf)})
    p.fillPath(Lozenge(at, 6, 9), Grey(150));
  return tile;
}

Design Pattern() {
  QImage image = Canvas(0);
  QPainter p(&image);
  p.fillRect(image.rect(), QBrush(DamaskTile()));
  p.end();
  QImage shade = ToGrey(image);
  Mottle(shade, Clouds(24, 71), 0.06);
  Grain(shade, 3, 72);
  Lamp(shade, 0.55, 10);
  return {shade, {}};
}

// Silk: broad soft sheen bands over a fine diagonal twill.
Design Silk() {
  const QImage flow = Clouds(4, 81);
  QImage shade(kWidth, kHeight, QImage::Format_Grayscale8);
  for (int y = 0; y < kHeight; ++y) {
    const std::uint8_t* bend = flow.constScanLine(y);
    std::uint8_t* row = shade.scanLine(y);
    for (int x = 0; x < kWidth; ++x) {
      const double band = 0.5 + 0.5 * std::sin((x * 0.55 + y * 0.85) * 0.016 + (bend[x] - 128) * 0.02);
      const double sheen = band * band * band * band;
      const double twill = ((x + y) / 2) % 3 == 0 ? -3 : 1.5;
      row[x] = Clamp(116 + 34 * sheen + twill);
    }
  }
  Grain(shade, 1.5, 82);
  Lamp(shade, 0.45, 0);
  return {shade, {}};
}

// A gilded scroll that curls in a corner of the ornament frame.
QPainterPath Scroll(QPointF at, double size, double turn) {
  QPainterPath path;
  const int steps = 40;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double r = size * (1 - 0.8 * t);
    const QPointF point(at.x() + r * std::cos(turn + t * 1.7 * 2 * kPi),
                        at.y() + r * std::sin(turn + t * 1.7 * 2 * kPi));
    if (i == 0)
      path.moveTo(point);
    else
      path.lineTo(point);
  }
  return path;
}

Design Ornament() {
  QImage image = Canvas(132);
  QImage print = Canvas(0);
  QPainter shade(&image);
  QPainter gilt(&print);
  shade.setRenderHint(QPainter::Antialiasing);
  gilt.setRenderHint(QPainter::Antialiasing);
  const QRectF outer(36, 36, kWidth - 72, kHeight - 72);
  const QRectF inner = outer.adjusted(56, 56, -56, -56);
  QPainterPath band;
  band.addRect(QRectF(0, 0, kWidth, kHeight));
  band.addRect(inner);
  shade.fillPath(band, Grey(96));
  gilt.setBrush(Qt::NoBrush);
  gilt.setPen(QPen(Grey(240), 6));
  gilt.drawRect(outer);
  gilt.setPen(QPen(Grey(220), 3));
  gilt.drawRect(inner);
  gilt.drawRect(inner.adjusted(14, 14, -14, -14));
  // a running chain of lozenges along the band
  constexpr double kStep = 48;
  const QRectF track = outer.adjusted(28, 28, -28, -28);
  for (double x = track.left(); x <= track.right() + 1; x += kStep)
    for (const double y : {track.top(), track.bottom()}) gilt.fillPath(Lozenge(QPointF(x, y), 12, 12), Grey(220));
  for (double y = track.top() + kStep; y < track.bottom() - 1; y += kStep)
    for (const double x : {track.left(), track.right()}) gilt.fillPath(Lozenge(QPointF(x, y), 12, 12), Grey(220));
  // scrolls in the corners, inside the frame
  gilt.setPen(QPen(Grey(230), 5, Qt::SolidLine, Qt::RoundCap));
  const std::array<std::pair<QPointF, double>, 4> corners = {{{inner.topLeft() + QPointF(70, 70), kPi},
                                                              {inner.topRight() + QPointF(-70, 70), 0},
                                                              {inner.bottomLeft() + QPointF(70, -70), kPi},
                                                              {inner.bottomRight() + QPointF(-70, -70), 0}}};
  for (const auto& [at, turn] : corners) {
    gilt.drawPath(Scroll(at, 48, turn));
    gilt.drawPath(Scroll(at + QPointF(turn == 0 ? -90 : 90, 0), 26, turn + kPi));
    gilt.drawPath(Scroll(at + QPointF(0, at.y() < kHeight / 2.0 ? 90 : -90), 26, turn + kPi));
    gilt.fillPath(Rosette(at, 22, 8), Grey(200));
  }
  // a flower with two small scrolls in the middle of each side
  const QPointF c(kWidth / 2.0, kHeight / 2.0);
  for (const QPointF at : {QPointF(c.x(), inner.top() + 44), QPointF(c.x(), inner.bottom() - 44)}) {
    gilt.fillPath(Rosette(at, 20, 8), Grey(200));
    gilt.drawPath(Scroll(at + QPointF(-52, 0), 22, 0));
    gilt.drawPath(Scroll(at + QPointF(52, 0), 22, kPi));
  }
  for (const QPointF at : {QPointF(inner.left() + 44, c.y()), QPointF(inner.right() - 44, c.y())}) {
    gilt.fillPath(Rosette(at, 20, 8), Grey(200));
    gilt.drawPath(Scroll(at + QPointF(0, -52), 22, kPi / 2));
    gilt.drawPath(Scroll(at + QPointF(0, 52), 22, -kPi / 2));
  }
  shade.end();
  gilt.end();
  Design d{ToGrey(image), ToGrey(print)};
  Mottle(d.shade, Clouds(300, 91), 0.08);
  Grain(d.shade, 6, 92);
  Lamp(d.shade, 0.5, 10);
  return d;
}

using Kind = Design (*)();
constexpr std::array<Kind, 10> kKinds = {Sun, Felt, Gradient, Cloth, Carpet, Tree, Casino, Pattern, Silk, Ornament};

// ---------------------------------------------------------------- colours

// The ramp a colour maps grey levels through: shadow, body and highlight.
struct Ramp {
  QRgb dark, mid, light;
};

struct Colour {
  const char* code;
  Ramp cloth;
  Ramp print;
};

constexpr Ramp kGoldPrint{0x5A3C12, 0xC89A3E, 0xF6DE94};

constexpr std::array<Colour, 7> kColours = {{
    {"Gr", {0x0B2E18, 0x1E6E3A, 0x5CB870}, kGoldPrint},
    {"Re", {0x2E0808, 0x8E1E22, 0xD8605A}, kGoldPrint},
    {"Or", {0x3A1604, 0xB0521A, 0xF2A25A}, {0x4A2208, 0xE8C070, 0xFFF0C0}},
    {"Ye", {0x3A2C06, 0xB08A22, 0xF2DA7A}, {0x2A1606, 0x6A4418, 0xA07040}},
    {"B1", {0x0C2A40, 0x2E7CAC, 0x8ACCEE}, kGoldPrint},
    {"B2", {0x060E2C, 0x1A3480, 0x5C7CD4}, kGoldPrint},
    {"Fi", {0x1C0A2C, 0x5C2C88, 0xA87CD4}, kGoldPrint},
}};

QRgb Lerp(QRgb a, QRgb b, double t) {
  const auto mix = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
  return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

// Grey 0 is deep shadow, about 90 the shadow colour, 150 the body colour,
// 230 the highlight.
std::array<QRgb, 256> Table(const Ramp& ramp) {
  const QRgb black = Lerp(ramp.dark, qRgb(0, 0, 0), 0.55);
  const QRgb shine = Lerp(ramp.light, qRgb(255, 255, 255), 0.2);
  constexpr std::array<int, 5> kAt = {0, 90, 150, 230, 255};
  const std::array<QRgb, 5> stops = {black, ramp.dark, ramp.mid, ramp.light, shine};
  std::array<QRgb, 256> table{};
  for (int v = 0; v < 256; ++v) {
    int k = 0;
    while (k < 3 && v > kAt[k + 1]) ++k;
    table[v] = Lerp(stops[k], stops[k + 1], static_cast<double>(v - kAt[k]) / (kAt[k + 1] - kAt[k]));
  }
  return table;
}

QImage Colourise(const Design& design, const Colour& colour) {
  const std::array<QRgb, 256> cloth = Table(colour.cloth);
  const std::array<QRgb, 256> print = Table(colour.print);
  QImage out(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y) {
    const std::uint8_t* shade = design.shade.constScanLine(y);
    const std::uint8_t* gilt = design.gilt.isNull() ? nullptr : design.gilt.constScanLine(y);
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      const QRgb base = cloth[shade[x]];
      row[x] = gilt == nullptr || gilt[x] == 0 ? base : Lerp(base, print[shade[x]], gilt[x] / 255.0);
    }
  }
  return out;
}

QImage Halve(const QImage& large) {
  return large.scaled(kWidth / 2, kHeight / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

void WriteBackgrounds(const ArtOutput& out) {
  for (size_t k = 0; k < kKinds.size(); ++k) {
    const Design design = kKinds[k]();
    for (size_t c = 0; c < kColours.size(); ++c) {
      const QImage large = Colourise(design, kColours[c]);
      // green felt is the program's own default and is built in
      const bool builtin = k == 1 && c == 0;
      const QString name = builtin ? QStringLiteral("FonG")
                                   : QStringLiteral("Fon%1%2").arg(k + 1, 2, 10, QChar('0')).arg(kColours[c].code);
      const QString library = builtin ? kBuiltin : kBackgrounds;
      out.Jpeg(library, name, Halve(large));
      out.Jpeg(library, name + "B", large);
    }
  }
}

}  // namespace art
