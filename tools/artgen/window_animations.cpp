// The record windows' own animations, in the light look: the top ten's
// cup in a laurel wreath ("GTopTen") and the count window's abacus counting
// ("GGenCount"). The first frame of each is a whole pose, for when it
// stands still.

#include <QFont>
#include <QTransform>
#include <cmath>
#include <numbers>

#include "emblem_style.h"
#include "gif_frames.h"
#include "window_parts.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr QSize kTrophySize(100, 100);
constexpr int kTrophyFrames = 16;
constexpr QSize kAbacusSize(100, 80);
constexpr int kBeadsOnWire = 10;
constexpr int kCounts = 16;  // the abacus counts from 0 to 15 and clears
const QColor kGold(226, 172, 40);
const QColor kLeaf(74, 150, 58);
const QColor kGlint(255, 196, 40);

QPainterPath Text(const QString& text, int pixelSize, QPointF centre) {
  QFont font;
  font.setFamilies({"DejaVu Sans Mono", "DejaVu Sans"});
  font.setBold(true);
  font.setPixelSize(pixelSize);
  QPainterPath path;
  path.addText(0, 0, font, text);
  path.translate(centre - path.boundingRect().center());
  return path;
}

// One branch of the wreath, from the bow at the bottom up round one side;
// its leaves stir a little with `phase`.
void AddBranch(Drawing& d, double side, double phase) {
  const QPointF centre(50, 50);
  auto at = [&](double degrees) {
    const double a = degrees * kPi / 180;
    return centre + QPointF(side * 40 * std::cos(a), 41 * std::sin(a));
  };
  QPainterPath twig(at(96));
  for (double a = 100; a <= 222; a += 4) twig.lineTo(at(a));
  d.push_back({twig, QColor(96, 110, 40), PartKind::Stroke, 2});
  for (int k = 0; k < 9; ++k) {
    const double a = 104 + k * 13.5;
    const QPointF base = at(a);
    const QPointF ahead = at(a + 2) - base;
    const double along = std::atan2(ahead.y(), ahead.x()) * 180 / kPi;
    const double tilt = (k % 2 == 0 ? 38 : -38) + 6 * std::sin(phase + k * 0.7);
    QPainterPath leaf(QPointF(0, 0));
    leaf.quadTo(QPointF(6, -4.2), QPointF(12, 0));
    leaf.quadTo(QPointF(6, 4.2), QPointF(0, 0));
    QTransform place;
    place.translate(base.x(), base.y());
    place.rotate(along + tilt);
    d.push_back({place.map(leaf), k % 2 == 0 ? kLeaf : kLeaf.lighter(125)});
  }
}

Drawing TrophyInWreath(int frame) {
  const double phase = 2 * kPi * frame / kTrophyFrames;
  Drawing d;
  AddBranch(d, -1, phase);
  AddBranch(d, 1, phase + kPi);
  for (const double side : {-1.0, 1.0}) {
    QPainterPath handle(QPointF(50 + side * 15, 20));
    handle.cubicTo(QPointF(50 + side * 30, 19), QPointF(50 + side * 28, 42), QPointF(50 + side * 9, 45));
    d.push_back({Thick(handle, 4), kGold});
  }
  QPainterPath bowl(QPointF(32, 16));
  bowl.lineTo(68, 16);
  bowl.cubicTo(QPointF(68, 40), QPointF(60, 53), QPointF(50, 54));
  bowl.cubicTo(QPointF(40, 53), QPointF(32, 40), QPointF(32, 16));
  d.push_back({bowl, kGold});
  QPainterPath mouth;
  mouth.addEllipse(QPointF(50, 16), 18, 3.6);
  d.push_back({mouth, kGold.darker(115)});
  QPainterPath stem;
  stem.addRect(QRectF(46.5, 54, 7, 9));
  QPainterPath knop;
  knop.addRoundedRect(QRectF(40, 62.5, 20, 4.5), 2, 2);
  QPainterPath base;
  base.addRoundedRect(QRectF(35, 67, 30, 12), 2, 2);
  d.push_back({stem, kGold});
  d.push_back({knop, kGold});
  d.push_back({base, QColor(96, 52, 30)});
  QPainterPath plate;
  plate.addRect(QRectF(42, 70.5, 16, 5));
  d.push_back({plate, QColor(236, 204, 110), PartKind::Mark});
  d.push_back({Text(QStringLiteral("10"), 15, QPointF(50, 31)), QColor(150, 36, 20), PartKind::Mark});
  // The bow that ties the branches.
  for (const double side : {-1.0, 1.0}) {
    QPainterPath tail(QPointF(50, 88));
    tail.lineTo(50 + side * 9, 98);
    tail.lineTo(50 + side * 4, 97);
    tail.lineTo(50 + side * 2, 99);
    tail.closeSubpath();
    QPainterPath loop;
    loop.addEllipse(QPointF(50 + side * 6, 87), 6, 3.6);
    d.push_back({tail, QColor(200, 40, 40)});
    d.push_back({loop, QColor(200, 40, 40)});
  }
  QPainterPath knot;
  knot.addEllipse(QPointF(50, 87.5), 3, 3);
  d.push_back({knot, QColor(200, 40, 40)});
  // Light runs across the bowl in the first half of the loop.
  const double x = 18 + 90.0 * frame / (kTrophyFrames / 2);
  QPainterPath band(QPointF(x, 10));
  band.lineTo(x + 10, 10);
  band.lineTo(x - 8, 58);
  band.lineTo(x - 18, 58);
  band.closeSubpath();
  d.push_back({band.intersected(bowl), QColor(255, 255, 255, 150), PartKind::Shine});
  const QPointF twinkles[] = {QPointF(82, 10), QPointF(18, 12), QPointF(86, 62), QPointF(14, 64)};
  for (int k = 0; k < 4; ++k) {
    const double grow = std::sin(phase + k * 1.6);
    if (grow > 0.15) d.push_back({Twinkle(twinkles[k], 6 * grow), kGlint, PartKind::Mark});
  }
  return d;
}

// The beads of one wire of the abacus: `counted` of them moved to the left.
void AddWire(Drawing& d, double y, int counted, bool lastMoved) {
  QPainterPath wire(QPointF(9, y));
  wire.lineTo(91, y);
  d.push_back({wire, QColor(150, 150, 162), PartKind::Stroke, 1.4});
  constexpr double kBead = 6;
  for (int k = 0; k < kBeadsOnWire; ++k) {
    const double x = k < counted ? 13 + k * kBead : 87 - (kBeadsOnWire - 1 - k) * kBead;
    QPainterPath bead;
    bead.addEllipse(QPointF(x, y), kBead / 2, 5.5);
    // The fifth and sixth beads are dark, to count by eye.
    d.push_back({bead, k == 4 || k == 5 ? QColor(84, 50, 30) : QColor(232, 200, 140)});
    if (lastMoved && k == counted - 1)
      d.push_back({Twinkle(QPointF(x, y - 5), 4), kGlint, PartKind::Mark});
  }
}

// The abacus with a little score board on top, both showing `count`.
Drawing Abacus(int count) {
  Drawing d;
  QPainterPath frame;
  frame.addRoundedRect(QRectF(3, 16, 94, 62), 4, 4);
  frame.addRect(QRectF(9, 22, 82, 50));
  d.push_back({frame, QColor(156, 96, 46)});
  const int digits[] = {count / 100, count / 10 % 10, count % 10};
  const int ones = count % 10;
  for (int wire = 0; wire < 3; ++wire) {
    const bool moved = count > 0 && (wire == 2 ? ones > 0 : wire == 1 && ones == 0);
    AddWire(d, 32 + 15 * wire, digits[wire], moved);
  }
  QPainterPath board;
  board.addRoundedRect(QRectF(30, 1.5, 40, 18), 3, 3);
  d.push_back({board, QColor(40, 44, 56)});
  d.push_back({Text(QStringLiteral("%1").arg(count, 3, 10, QLatin1Char('0')), 13, QPointF(50, 10.5)),
               QColor(120, 255, 150), PartKind::Mark});
  return d;
}

QByteArray TrophyGif() {
  std::vector<AnimationFrame> frames;
  for (int frame = 0; frame < kTrophyFrames; ++frame)
    frames.push_back({Paint(TrophyInWreath(frame), kTrophySize, Look::Light), 100});
  return MakeGif(frames, MatteOf(Look::Light));
}

// The count rests a moment when cleared and when full.
QByteArray AbacusGif() {
  std::vector<AnimationFrame> frames;
  for (int count = 0; count < kCounts; ++count)
    frames.push_back({Paint(Abacus(count), kAbacusSize, Look::Light), count == 0 ? 500 : count == kCounts - 1 ? 900 : 220});
  return MakeGif(frames, MatteOf(Look::Light));
}

}  // namespace

void WriteWindowAnimations(const ArtOutput& out) {
  out.Gif(kBuiltin, "GTopTen", TrophyGif());
  out.Gif(kBuiltin, "GGenCount", AbacusGif());
}

}  // namespace art
