// The three animations of a result, each on a tile of its own so that it
// reads on the light and the dark window alike: fireworks over a gold cup
// for the best result ("GEndBest"), a laurel wreath growing round a star for
// a place in the top ten ("GEndGood"), and a candle that goes out and is lit
// again for no place ("GEndBads"). The first two play once and hold their
// last frame, so that frame is the finished picture; the candle loops and
// stands still on a frame where it burns.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "star_path.h"
#include "end_game_parts.h"
#include "gif_frames.h"
#include "menu_parts.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr QSize kSize(120, 120);
const QRectF kTile(0, 0, 120, 120);
// The frames are numbered 0 to 25.
constexpr int kBestFrames = 26;  // the window stops on the last, frame 25
constexpr int kGoodFrames = 25;  // and on frame 24
constexpr int kCandleFrames = 16;

// Fixed pseudo-random numbers, so that every build draws the same confetti.
double Noise(int seed) {
  // This keeps the fractional part of a large scaled sine, a value in [0, 1) fixed for each seed.
  // Callers add offsets 40 apart, such as k+40 and k+80 with k under 26, so each property of one
  // piece draws its own value.
  const double x = std::sin(seed * 12.9898 + 78.233) * 43758.5453;
  return x - std::floor(x);
}

// ------------------------------------------------------------ the best result

struct Burst {
  QPointF at;
  // A burst is invisible before this frame, while it rises for kRise frames, and while it opens
  // after that.
  int launch;  // the frame its rocket leaves the ground
  QColor colour;
  double radius;
};
// Timed so that at the last frame one burst is whole, one nearly and one fading.
const Burst kBursts[] = {
    {{34, 30}, 0, QColor(255, 96, 120), 22}, {{88, 28}, 5, QColor(120, 210, 255), 20},
    {{94, 40}, 11, QColor(170, 255, 130), 18}, {{60, 24}, 13, QColor(255, 222, 90), 24},
    {{28, 42}, 15, QColor(255, 140, 240), 19},
};
constexpr int kRise = 4;     // frames from the ground to the burst
constexpr int kOpening = 8;  // frames the sparks take to fly out

// There are three phases, measured from launch. For kRise frames a rocket trail climbs; then the
// sparks open over kOpening frames; then they fade and fall until t reaches 1.8.
void DrawBurst(QPainter& p, const Burst& burst, int frame) {
  const int since = frame - burst.launch;
  if (since < 0) return;
  if (since < kRise) {
    // The head starts a quarter of the way up on the launch frame and reaches the burst point on
    // frame 3: 0.25, 0.5, 0.75, 1.
    const double up = (since + 1.0) / kRise;
    // The rocket starts at the bottom, 6 pixels right of the burst, so its trail slants.
    const QPointF from(burst.at.x() + 6, 112);
    const QPointF head = from + (burst.at - from) * up;
    // The tail trails the head by 0.35 of the climb, but never starts below the ground.
    const QPointF tail = from + (burst.at - from) * std::max(0.0, up - 0.35);
    QLinearGradient trail(tail, head);
    trail.setColorAt(0, Faded(QColor(255, 200, 120), 0));
    trail.setColorAt(1, QColor(255, 230, 170));
    p.setPen(QPen(QBrush(trail), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tail, head);
    DrawGlow(p, head, 3, QColor(255, 240, 200));
    return;
  }
  // Take a burst launched at 13: on frame 25, since is 12 and t is 1.0, so it is whole. One
  // launched at 11 has t at 1.25 and is fading, with alpha 255·0.55/0.8, about 175.
  const double t = static_cast<double>(since - kRise) / kOpening;
  if (t > 1.8) return;
  const double opened = std::min(t, 1.0);
  // The radius eases out: at t = 0.5 it is already 0.75 of the full radius.
  const double r = burst.radius * (1 - (1 - opened) * (1 - opened));
  const int alpha = t <= 1 ? 255 : static_cast<int>(255 * (1.8 - t) / 0.8);
  const double droop = 5 * t * t;
  if (t < 0.35) DrawGlow(p, burst.at, burst.radius * 0.8, Faded(burst.colour.lighter(130), 160));
  constexpr int kRays = 16;
  for (int k = 0; k < kRays; ++k) {
    // Adding the launch frame, in radians, turns each burst's rays to its own angle.
    const double a = 2 * kPi * k / kRays + burst.launch;
    const QPointF d(std::cos(a), std::sin(a));
    const QPointF tip = burst.at + d * r + QPointF(0, droop);
    const QPointF back = burst.at + d * r * 0.55 + QPointF(0, droop * 0.5);
    QLinearGradient streak(back, tip);
    streak.setColorAt(0, Faded(burst.colour, 0));
    streak.setColorAt(1, Faded(burst.colour, alpha));
    p.setPen(QPen(QBrush(streak), 1.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(back, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(Faded(burst.colour.lighter(150), alpha));
    p.drawEllipse(tip, 1.5, 1.5);
  }
}

void DrawConfetti(QPainter& p, int frame) {
  const QColor colours[] = {QColor(255, 80, 90), QColor(255, 210, 60), QColor(90, 200, 255), QColor(140, 240, 110),
                            QColor(250, 130, 230)};
  for (int k = 0; k < 26; ++k) {
    // Each piece starts falling between frames 7 and 15.
    const int start = 7 + static_cast<int>(Noise(k) * 9);
    if (frame < start) continue;
    const double speed = 3.4 + 2.2 * Noise(k + 40);
    const double y = -4 + speed * (frame - start) + 20 * Noise(k + 80);
    // A piece that has passed the bottom of the tile is skipped.
    if (y > 116) continue;
    const double x = 8 + 104 * Noise(k + 120) + 4 * std::sin(frame * 0.6 + k);
    p.save();
    p.translate(x, y);
    p.rotate(40 * frame * (Noise(k + 160) - 0.5) + 90 * Noise(k + 200));
    // The width shrinks, but not below 0.3, as the piece seems to turn edge-on.
    const double flip = std::max(0.3, std::abs(std::cos(frame * 0.7 + k)));
    p.setPen(Qt::NoPen);
    p.setBrush(colours[k % 5]);
    p.drawRect(QRectF(-1.6 * flip, -2.6, 3.2 * flip, 5.2));
    p.restore();
  }
}

// A gold cup with "1" on its bowl, on a dark plinth.
void DrawCup(QPainter& p, int frame) {
  const QColor outline(96, 58, 6);
  QLinearGradient gold(36, 0, 84, 0);
  gold.setColorAt(0, QColor(196, 132, 20));
  gold.setColorAt(0.32, QColor(255, 238, 150));
  gold.setColorAt(0.6, QColor(232, 178, 44));
  gold.setColorAt(1, QColor(150, 96, 10));
  p.setPen(QPen(outline, 1.3));
  p.setBrush(Qt::NoBrush);
  for (const double side : {-1.0, 1.0}) {
    QPainterPath handle(QPointF(60 + side * 20, 66));
    handle.cubicTo(QPointF(60 + side * 36, 62), QPointF(60 + side * 34, 84), QPointF(60 + side * 14, 88));
    p.setPen(QPen(outline, 5.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle);
    p.setPen(QPen(QColor(240, 196, 70), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle);
  }
  QPainterPath bowl(QPointF(37, 60));
  bowl.lineTo(83, 60);
  bowl.cubicTo(QPointF(83, 84), QPointF(72, 94), QPointF(63, 96));
  bowl.lineTo(57, 96);
  bowl.cubicTo(QPointF(48, 94), QPointF(37, 84), QPointF(37, 60));
  p.setPen(QPen(outline, 1.3));
  p.setBrush(gold);
  p.drawPath(bowl);
  p.setBrush(QColor(150, 96, 14));
  // A darker ellipse across the top of the bowl forms the cup's mouth.
  p.drawEllipse(QRectF(37, 57, 46, 6));
  p.setBrush(gold);
  p.drawRect(QRectF(56, 96, 8, 7));
  QPainterPath foot(QPointF(48, 109));
  foot.lineTo(52, 103);
  foot.lineTo(68, 103);
  foot.lineTo(72, 109);
  foot.closeSubpath();
  p.drawPath(foot);
  QLinearGradient wood(0, 109, 0, 116);
  wood.setColorAt(0, QColor(110, 60, 40));
  wood.setColorAt(1, QColor(50, 24, 16));
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(42, 109, 36, 7), 2, 2);
  QFont font;
  font.setFamilies({"DejaVu Serif", "Liberation Serif"});
  font.setBold(true);
  font.setPixelSize(22);
  QPainterPath one;
  one.addText(0, 0, font, QStringLiteral("1"));
  // The digit is centred on (60, 76) by its bounding box, so font metrics do not move it.
  one.translate(QPointF(60, 76) - one.boundingRect().center());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 246, 200, 160));
  // A pale copy 0.8 pixels down-right, under the dark digit, reads as an engraved edge.
  p.drawPath(one.translated(0.8, 0.8));
  p.setBrush(QColor(140, 84, 8));
  p.drawPath(one);
  // A glint runs round the rim and comes to rest on its left.
  const double along = std::min(1.0, frame / 20.0);
  const QPointF glint(83 - 40 * along, 59 + 2 * std::sin(along * kPi));
  DrawSparkle(p, glint, 3 + 3 * std::abs(std::sin(frame * 0.8)), QColor(255, 248, 200));
}

QImage BestFrame(int frame) {
  QImage image = ClearPicture(kSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawTile(p, kTile, QColor(14, 18, 60), QColor(58, 26, 86), QColor(200, 160, 60));
  p.save();
  QPainterPath inside;
  // The clip is inset 2 pixels with a radius of 13, which keeps stars and sparks inside DrawTile's
  // 2-pixel rounded edge.
  inside.addRoundedRect(kTile.adjusted(2, 2, -2, -2), 13, 13);
  p.setClipPath(inside);
  for (int k = 0; k < 14; ++k) {
    const QPointF star(6 + 108 * Noise(k + 300), 4 + 60 * Noise(k + 340));
    const int alpha = 120 + static_cast<int>(100 * std::abs(std::sin(frame * 0.5 + k)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230, alpha));
    p.drawEllipse(star, 0.7, 0.7);
  }
  for (const Burst& burst : kBursts) DrawBurst(p, burst, frame);
  // The confetti falls behind the cup, which stays whole in the last frame.
  DrawConfetti(p, frame);
  DrawCup(p, frame);
  p.restore();
  return image;
}

// -------------------------------------------------------------- a good result

const QPointF kWreathCentre(60, 58);
constexpr int kLeaves = 9;

QPointF OnWreath(double side, double degrees) {
  const double a = degrees * kPi / 180;
  // The wreath is an ellipse with radii 40 across and 42 down. With y pointing down, 90° is the
  // bottom, and side −1 mirrors a branch to the left.
  return kWreathCentre + QPointF(side * 40 * std::cos(a), 42 * std::sin(a));
}

// The angle of leaf k of a branch, from the bow at the bottom upwards.
double LeafAngle(int k) { return 100 + k * 14.5; }

void DrawBranch(QPainter& p, double side, double grown) {
  if (grown <= 0) return;
  const QColor outline(110, 70, 10);
  // When fully grown, the twig ends at 222°, 6° past the last leaf, so that leaf has stem under
  // it.
  const double end = LeafAngle(0) + (LeafAngle(kLeaves - 1) - LeafAngle(0) + 6) * std::min(grown, 1.0);
  QPainterPath twig(OnWreath(side, 94));
  for (double a = 96; a <= end; a += 3) twig.lineTo(OnWreath(side, a));
  p.setPen(QPen(outline, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(twig);
  for (int k = 0; k < kLeaves; ++k) {
    // Leaf k grows while grown·9 runs from k to k+1. At grown 0.5 that value is 4.5, so leaves 0
    // to 3 are whole and leaf 4 is at half size.
    const double shown = std::clamp(grown * kLeaves - k, 0.0, 1.0);
    if (shown <= 0) continue;
    const QPointF base = OnWreath(side, LeafAngle(k));
    // The wreath's direction is taken from a point 2° further on. Both leaves of a pair tilt 34°
    // either side of it.
    const QPointF ahead = OnWreath(side, LeafAngle(k) + 2) - base;
    const double along = std::atan2(ahead.y(), ahead.x()) * 180 / kPi;
    for (const double tilt : {34.0, -34.0}) {
      QPainterPath leaf(QPointF(0, 0));
      leaf.quadTo(QPointF(7, -4.6), QPointF(14, 0));
      leaf.quadTo(QPointF(7, 4.6), QPointF(0, 0));
      QTransform place;
      place.translate(base.x(), base.y());
      place.rotate(along + tilt);
      // Scaling comes last in the transform, so a growing leaf swells from its base on the twig.
      place.scale(shown, shown);
      QLinearGradient gold(0, -4, 0, 4);
      gold.setColorAt(0, QColor(255, 236, 140));
      gold.setColorAt(1, QColor(206, 146, 30));
      p.setPen(QPen(outline, 0.9));
      p.setBrush(gold);
      p.drawPath(place.map(leaf));
    }
  }
}

void DrawBow(QPainter& p) {
  // The knot sits 4 pixels below the bottom of the wreath, where the two branches start.
  const QPointF knot = OnWreath(1, 90) + QPointF(0, 4);
  p.setPen(QPen(QColor(60, 10, 20), 1));
  p.setBrush(QColor(220, 40, 60));
  for (const double side : {-1.0, 1.0}) {
    QPainterPath tail(knot);
    tail.lineTo(knot + QPointF(side * 6, 14));
    tail.lineTo(knot + QPointF(side * 10, 11));
    tail.closeSubpath();
    p.drawPath(tail);
    QPainterPath loop(knot);
    loop.cubicTo(knot + QPointF(side * 10, -9), knot + QPointF(side * 15, 2), knot);
    p.drawPath(loop);
  }
  p.drawEllipse(knot, 3, 3);
}

QImage GoodFrame(int frame) {
  QImage image = ClearPicture(kSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawTile(p, kTile, QColor(134, 26, 50), QColor(56, 8, 26), QColor(200, 160, 60));
  // The branches grow over frames 1-17, the star rises over 16-21.
  const double grown = std::clamp((frame - 1) / 16.0, 0.0, 1.0);
  DrawBranch(p, -1, grown);
  DrawBranch(p, 1, grown);
  DrawBow(p);
  const double risen = std::clamp((frame - 16) / 5.0, 0.0, 1.0);
  if (risen > 0) {
    // The star grows from 8.8 to 22 as it rises.
    const double size = 22 * (0.4 + 0.6 * risen);
    DrawGlow(p, kWreathCentre, 30 * risen, QColor(255, 250, 220, 120));
    QRadialGradient silver(kWreathCentre + QPointF(-5, -6), size * 1.4);
    silver.setColorAt(0, QColor(255, 255, 255));
    silver.setColorAt(0.6, QColor(200, 206, 220));
    silver.setColorAt(1, QColor(120, 128, 150));
    p.setPen(QPen(QColor(60, 64, 90), 1.2));
    p.setBrush(silver);
    p.drawPath(StarPath(kWreathCentre, 5, size, size * 0.45));
  }
  if (frame >= 20) {
    // Over frames 20 to 24 this runs from 0 to 1, so the held last frame shows the sparkles' end
    // sizes.
    const double twinkle = (frame - 20) / 4.0;
    DrawSparkle(p, QPointF(34, 24), 3 + 4 * twinkle, QColor(255, 240, 170));
    DrawSparkle(p, QPointF(90, 30), 6 - 2 * twinkle, QColor(255, 240, 170));
    DrawSparkle(p, QPointF(73, 44), 2 + 2 * twinkle, QColor(255, 255, 255));
  }
  return image;
}

// ---------------------------------------------------------------- no place

// How the flame burns at a frame of the loop: 1 whole, 0 out.
double FlameLife(int frame) {
  // The flame burns over frames 0–6, dies over 7–8, is out over 9–12 and is lit again over 13–15.
  // The frame must lie in 0 to 15.
  constexpr double kLife[kCandleFrames] = {1, 1, 1, 1, 1, 1, 1, 0.6, 0.25, 0, 0, 0, 0, 0.35, 0.7, 0.95};
  return kLife[frame];
}

void DrawSmoke(QPainter& p, QPointF wick, int since) {
  for (int puff = 0; puff < 3; ++puff) {
    // Each puff is 9 pixels above the one before and climbs 8 pixels a frame, drifting sideways on
    // a sine.
    const double rise = 8 * (since + 1) + 9 * puff;
    const QPointF at = wick + QPointF(4 * std::sin(rise * 0.22 + puff), -rise);
    // The alpha drops by 30 each frame and by 35 for each higher puff, clamped at 0.
    const int alpha = std::max(0, 150 - 30 * since - 35 * puff);
    DrawGlow(p, at, 4 + 2.5 * puff + since, QColor(200, 204, 216, alpha));
  }
}

QImage CandleFrame(int frame) {
  QImage image = ClearPicture(kSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawTile(p, kTile, QColor(62, 68, 110), QColor(22, 24, 46), QColor(150, 150, 190));
  const double life = FlameLife(frame);
  const QPointF wick(60, 50);
  if (life > 0) DrawGlow(p, wick + QPointF(0, -6), 44 * life, QColor(255, 190, 90, static_cast<int>(90 * life)));
  // The holder: a brass dish with a ring handle.
  QLinearGradient brass(0, 96, 0, 108);
  brass.setColorAt(0, QColor(255, 220, 130));
  brass.setColorAt(1, QColor(150, 100, 30));
  p.setPen(QPen(QColor(80, 50, 10), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(84, 96, 12, 10));
  p.setBrush(brass);
  p.drawEllipse(QRectF(28, 96, 64, 14));
  // The candle, its top a little melted.
  QLinearGradient wax(50, 0, 70, 0);
  wax.setColorAt(0, QColor(226, 214, 190));
  wax.setColorAt(0.4, QColor(255, 250, 236));
  wax.setColorAt(1, QColor(196, 182, 160));
  QPainterPath candle(QPointF(50, 58));
  candle.quadTo(QPointF(60, 54), QPointF(70, 58));
  candle.lineTo(70, 102);
  candle.quadTo(QPointF(60, 105), QPointF(50, 102));
  candle.closeSubpath();
  p.setPen(QPen(QColor(120, 100, 80), 1));
  p.setBrush(wax);
  p.drawPath(candle);
  QPainterPath drip(QPointF(64, 57));
  drip.quadTo(QPointF(67, 64), QPointF(66, 70));
  drip.quadTo(QPointF(64, 72), QPointF(63, 66));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 252, 242));
  p.drawPath(drip);
  p.setPen(QPen(QColor(40, 30, 24), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(60, 57), wick + QPointF(0, 2));
  if (life > 0) {
    const double sway = 1.8 * std::sin(frame * 0.9);
    DrawFlame(p, wick + QPointF(0, 2), 26 * life, 9 * std::max(life, 0.5), sway * life, life);
  } else {
    // The flame is out on frames 9 to 12, so since runs from 0 to 3. The ember's alpha falls from
    // 230 to 80 and the smoke spreads.
    const int since = frame - 9;
    DrawGlow(p, wick + QPointF(0, 2), 2.5, QColor(255, 90, 40, 230 - 50 * since));
    DrawSmoke(p, wick, since);
  }
  // The spark on the last dark frame lights the flame that returns at frame 13.
  if (frame == 12) DrawSparkle(p, wick, 5, QColor(255, 220, 120));
  return image;
}

QByteArray Animation(QImage (*draw)(int), int count, int delayMs, int holdLastMs, const QColor& matte) {
  std::vector<AnimationFrame> frames;
  for (int frame = 0; frame < count; ++frame)
    frames.push_back({draw(frame), frame == count - 1 ? holdLastMs : delayMs});
  return MakeGif(frames, matte);
}

}  // namespace

void WriteEndGameAnimations(const ArtOutput& out) {
  // Each matte is the edge colour of its tile, so the GIF's soft edges fade into the rim.
  out.Gif(kBuiltin, "GEndBest", Animation(BestFrame, kBestFrames, 110, 1500, QColor(200, 160, 60)));
  out.Gif(kBuiltin, "GEndGood", Animation(GoodFrame, kGoodFrames, 110, 1500, QColor(200, 160, 60)));
  // The hold equals the delay, so the loop keeps an even pace through its last frame.
  out.Gif(kBuiltin, "GEndBads", Animation(CandleFrame, kCandleFrames, 140, 140, QColor(150, 150, 190)));
}

}  // namespace art
