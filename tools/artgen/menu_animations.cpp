// The menu's animations: two rotating beacons that call for attention, and
// the two lively pictures beside the menu. They are GIF files; everything
// but the drawing is see-through, and soft edges fade into a dark matte that
// matches their dark outlines. Standing still the menu shows the left one's
// first frame and the right one's second, so both of those are whole poses.

#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "gif_frames.h"
#include "menu_parts.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr QSize kSirenSize(30, 33);
constexpr int kSirenFrames = 8;
constexpr QSize kMenuAnimationSize(160, 200);
constexpr int kMenuFrames = 16;
const QColor kMatte(36, 22, 46);
const QColor kOutline(36, 22, 46);

QLinearGradient Downwards(double top, double bottom, const QColor& light, const QColor& dark) {
  QLinearGradient shade(0, top, 0, bottom);
  shade.setColorAt(0, light);
  shade.setColorAt(1, dark);
  return shade;
}

// A beacon on a dark base; the lamp inside turns, its bright side passing
// across the dome, and when it faces the viewer short rays flash round it.
QImage SirenFrame(const QColor& glass, int frame) {
  const double turn = 2 * kPi * frame / kSirenFrames;
  QImage image = ClearPicture(kSirenSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double facing = std::cos(turn);  // 1: the lamp faces the viewer
  const QPointF lamp(15, 16);
  if (facing > 0.6) {
    p.setPen(QPen(glass.lighter(150), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 7; ++ray) {
      const double angle = kPi + ray * kPi / 6;
      const QPointF direction(std::cos(angle), std::sin(angle));
      p.drawLine(lamp + direction * 11.5, lamp + direction * (11.5 + 3 * facing));
    }
  }
  QPainterPath dome(QPointF(7, 26));
  dome.lineTo(7, 15);
  dome.cubicTo(QPointF(7, 5), QPointF(23, 5), QPointF(23, 15));
  dome.lineTo(23, 26);
  dome.closeSubpath();
  QLinearGradient body(7, 0, 23, 0);
  body.setColorAt(0, glass.darker(190));
  body.setColorAt(0.5, glass.darker(110));
  body.setColorAt(1, glass.darker(190));
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(body);
  p.drawPath(dome);
  // The turning bright band, narrow at the sides, wide in front.
  p.save();
  p.setClipPath(dome);
  const double centre = 15 + 7 * std::sin(turn);
  const double half = 1.5 + 4.5 * std::max(0.0, facing);
  QLinearGradient band(centre - half, 0, centre + half, 0);
  band.setColorAt(0, Faded(glass, 0));
  band.setColorAt(0.5, facing > -0.2 ? QColor(255, 255, 255) : glass.lighter(140));
  band.setColorAt(1, Faded(glass, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(band);
  p.drawRect(QRectF(centre - half, 5, 2 * half, 22));
  if (facing > 0.3) {
    p.setBrush(Faded(glass.lighter(160), static_cast<int>(120 * facing)));
    p.drawRect(QRectF(7, 5, 16, 22));
  }
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawRoundedRect(QRectF(9.5, 9, 2.4, 12), 1.2, 1.2);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(Downwards(25, 32, QColor(140, 140, 150), QColor(50, 50, 60)));
  p.drawRoundedRect(QRectF(3.5, 25.5, 23, 7), 2, 2);
  return image;
}

QByteArray Siren(const QColor& glass) {
  std::vector<AnimationFrame> frames;
  for (int frame = 0; frame < kSirenFrames; ++frame) frames.push_back({SirenFrame(glass, frame), 90});
  return MakeGif(frames, kMatte);
}

// A four-pointed twinkle.
void DrawTwinkle(QPainter& p, QPointF centre, double size, const QColor& colour) {
  if (size < 0.8) return;
  QPainterPath star(centre + QPointF(0, -size));
  star.quadTo(centre, centre + QPointF(size, 0));
  star.quadTo(centre, centre + QPointF(0, size));
  star.quadTo(centre, centre + QPointF(-size, 0));
  star.quadTo(centre, centre + QPointF(0, -size));
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(star);
}

// A card turning over and over, the four suit signs circling it.
QImage TurningCard(int frame) {
  const double turn = 2 * kPi * frame / kMenuFrames;
  QImage image = ClearPicture(kMenuAnimationSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(80, 96);
  const Suit suits[] = {Suit::Heart, Suit::Club, Suit::Diamond, Suit::Spade};
  auto orbit = [&](bool front) {
    for (int k = 0; k < 4; ++k) {
      const double angle = turn * 0.5 + k * kPi / 2;
      const double depth = std::sin(angle);
      if ((depth >= 0) != front) continue;
      const QPointF at = centre + QPointF(66 * std::cos(angle), 70 + 14 * depth);
      const double half = 9 + 3 * depth;
      const QPainterPath sign = SuitPath(suits[k], at, half);
      p.setPen(QPen(kOutline, 1.2));
      p.setBrush(front ? SuitColour(suits[k]).lighter(IsRed(suits[k]) ? 115 : 170)
                       : SuitColour(suits[k]).darker(IsRed(suits[k]) ? 130 : 100));
      p.drawPath(sign);
    }
  };
  orbit(false);
  // The card: narrowed by the turn and given a little perspective.
  const double width = std::cos(turn);
  const QRectF card(-40, -56, 80, 112);
  QTransform placement;
  placement.translate(centre.x(), centre.y() - 6 * std::abs(std::sin(turn)));
  placement.scale(std::max(std::abs(width), 0.04), 1);
  placement.shear(0, 0.12 * std::sin(turn));
  p.save();
  p.setTransform(placement);
  if (width >= 0)
    DrawLittleCard(p, card, "A", Suit::Heart);
  else
    DrawLittleBack(p, card);
  p.restore();
  orbit(true);
  const QPointF twinkles[] = {QPointF(22, 22), QPointF(140, 34), QPointF(128, 150), QPointF(30, 120)};
  for (int k = 0; k < 4; ++k) {
    const double size = 7 * std::max(0.0, std::sin(turn * 2 + k * 1.7));
    DrawTwinkle(p, twinkles[k], size + 1, QColor(255, 236, 150));
    DrawTwinkle(p, twinkles[k], size * 0.45, QColor(255, 255, 255));
  }
  return image;
}

// Five cards on a pin opening into a fan and closing again, the middle
// card rising as the fan opens.
QImage OpeningFan(int frame) {
  const double phase = 2 * kPi * frame / kMenuFrames;
  const double spread = 0.6 + 0.4 * std::cos(phase);  // whole at frame 0
  QImage image = ClearPicture(kMenuAnimationSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  struct Held {
    const char* rank;
    Suit suit;
  };
  const Held hand[] = {
      {"10", Suit::Spade}, {"J", Suit::Diamond}, {"A", Suit::Heart}, {"K", Suit::Club}, {"Q", Suit::Heart}};
  const QPointF pivot(80, 160);
  const QRectF card(-32, -100, 64, 92);
  for (int k = 0; k < 5; ++k) {
    const double angle = (k - 2) * 15 * spread;
    const double rise = k == 2 ? 14 * (spread - 0.2) : 0;
    p.save();
    p.translate(pivot);
    p.rotate(angle);
    p.translate(0, -rise);
    DrawLittleCard(p, card, hand[k].rank, hand[k].suit);
    p.restore();
  }
  // The brass pin that holds the fan together.
  QRadialGradient brass(pivot + QPointF(-1.5, -1.5), 6);
  brass.setColorAt(0, QColor(255, 236, 160));
  brass.setColorAt(1, QColor(170, 110, 20));
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(brass);
  p.drawEllipse(pivot, 5, 5);
  for (int k = 0; k < 3; ++k) {
    const double size = 6 * std::max(0.0, std::sin(phase + k * 2.1));
    const QPointF at(30 + 50 * k, 22 + 14 * (k % 2));
    DrawTwinkle(p, at, size + 1, QColor(255, 236, 150));
    DrawTwinkle(p, at, size * 0.45, QColor(255, 255, 255));
  }
  return image;
}

QByteArray MenuAnimation(QImage (*draw)(int)) {
  std::vector<AnimationFrame> frames;
  for (int frame = 0; frame < kMenuFrames; ++frame) frames.push_back({draw(frame), 100});
  return MakeGif(frames, kMatte);
}

}  // namespace

void WriteMenuAnimations(const ArtOutput& out) {
  out.Gif(kBuiltin, "GSirenaB", Siren(QColor(40, 120, 255)));
  out.Gif(kBuiltin, "GSirenaR", Siren(QColor(240, 30, 30)));
  out.Gif(kBuiltin, "GifMenu1", MenuAnimation(TurningCard));
  out.Gif(kBuiltin, "GifMenu2", MenuAnimation(OpeningFan));
}

}  // namespace art
