// The emblems of the kinds of game, in the light look ("GClub…") and the
// dark design's neon ("Gif…"): a key and a member's badge for the club
// account, a little computer and a fan of cards for games against the
// computer, a cup for the tournament, two linked globes for the network.
// Each is a loop whose first frame is a whole pose, for when it stands still.

#include <QFont>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "emblem_style.h"
#include "gif_frames.h"
#include "suit_shapes.h"
#include "window_parts.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr QSize kEmblemSize(64, 64);
constexpr int kFrames = 12;
constexpr int kDelayMs = 100;
const QColor kGold(226, 172, 40);
const QColor kPaper(250, 248, 240);
const QColor kGlint(255, 196, 40);

double PhaseOf(int frame) { return 2 * kPi * frame / kFrames; }

// A twinkle that grows and fades once a loop, `offset` along it.
void AddTwinkle(Drawing& d, QPointF at, double size, int frame, double offset) {
  const double grow = std::sin(PhaseOf(frame) + offset);
  if (grow > 0.15) d.push_back({Twinkle(at, size * grow), kGlint, PartKind::Mark});
}

// A key turning about its shaft, so that its bit swings from one side to
// the other and its bow narrows and widens.
Drawing Key(int frame) {
  const double across = std::cos(PhaseOf(frame));
  const double squash = std::copysign(std::max(0.14, std::abs(across)), across);
  QPainterPath key = Ring(QPointF(-17, 0), 10, 4.2);
  QPainterPath shaft;
  shaft.addRoundedRect(QRectF(-8, -2.6, 31, 5.2), 1.5, 1.5);
  shaft.addRect(QRectF(-9.5, -4.2, 3, 8.4));
  QPainterPath bit;
  bit.addRect(QRectF(12, 2, 10, 8));
  QPainterPath notch;
  notch.addRect(QRectF(15.5, 6, 2.8, 5));
  key = key.united(shaft).united(bit.subtracted(notch));
  QTransform place;
  place.translate(34, 34);
  place.rotate(-38);
  place.scale(1, squash);
  Drawing d{{place.map(key), kGold}};
  QPainterPath gleam;
  gleam.addRoundedRect(QRectF(-6, -1.9, 26, 1.1), 0.5, 0.5);
  if (across > 0) d.push_back({place.map(gleam), QColor(255, 255, 255, 170), PartKind::Shine});
  AddTwinkle(d, place.map(QPointF(-22, -7)), 6, frame, 0.4);
  AddTwinkle(d, place.map(QPointF(22, -2)), 4.5, frame, kPi + 0.4);
  return d;
}

// A member's rosette: a person on a gilt rim with two ribbons, a gleam
// running round the rim.
Drawing Badge(int frame) {
  const QPointF centre(32, 27);
  Drawing d;
  for (const double side : {-1.0, 1.0}) {
    QPainterPath tail(QPointF(32 + side * 7, 37));
    tail.lineTo(32 + side * 1, 41);
    tail.lineTo(32 + side * 7, 62);
    tail.lineTo(32 + side * 11, 56.5);
    tail.lineTo(32 + side * 16, 59);
    tail.closeSubpath();
    d.push_back({tail, side < 0 ? QColor(50, 90, 200) : QColor(210, 50, 50)});
  }
  QPainterPath rim;
  for (int k = 0; k <= 96; ++k) {
    const double angle = 2 * kPi * k / 96;
    const double radius = 21.5 + 1.5 * std::cos(16 * angle);
    const QPointF at = centre + radius * QPointF(std::cos(angle), std::sin(angle));
    if (k == 0)
      rim.moveTo(at);
    else
      rim.lineTo(at);
  }
  rim.closeSubpath();
  d.push_back({rim, kGold});
  QPainterPath disc;
  disc.addEllipse(centre, 15.5, 15.5);
  d.push_back({disc, kPaper});
  QPainterPath person;
  person.addEllipse(QPointF(32, 22), 5.2, 5.8);
  QPainterPath shoulders(QPointF(20, 44));
  shoulders.cubicTo(QPointF(20, 33), QPointF(25, 29.5), QPointF(32, 29.5));
  shoulders.cubicTo(QPointF(39, 29.5), QPointF(44, 33), QPointF(44, 44));
  shoulders.closeSubpath();
  d.push_back({person, QColor(60, 110, 220)});
  d.push_back({shoulders.intersected(disc), QColor(60, 110, 220)});
  const double start = -90 - 360.0 * frame / kFrames;
  QPainterPath gleam;
  const QRectF round(centre.x() - 19, centre.y() - 19, 38, 38);
  gleam.arcMoveTo(round, start);
  gleam.arcTo(round, start, 70);
  d.push_back({gleam, QColor(255, 250, 215, 230), PartKind::Stroke, 2.2});
  d.push_back({Twinkle(gleam.pointAtPercent(1), 4.5), QColor(255, 255, 255), PartKind::Mark});
  return d;
}

// A card facing up, or its back when `across` is negative, narrowed to
// `across` of its width as it turns.
void AddTurningCard(Drawing& d, QPointF centre, QSizeF size, double across, Suit suit) {
  QTransform turn;
  turn.translate(centre.x(), centre.y());
  turn.scale(std::max(0.08, std::abs(across)), 1);
  QPainterPath card;
  card.addRoundedRect(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()), 2, 2);
  if (across >= 0) {
    d.push_back({turn.map(card), kPaper});
    d.push_back({turn.map(SuitPath(suit, QPointF(0, 0), size.width() * 0.3)), SuitColour(suit), PartKind::Mark});
  } else {
    d.push_back({turn.map(card), QColor(120, 44, 150)});
    d.push_back({turn.map(SuitPath(Suit::Diamond, QPointF(0, 0), size.width() * 0.22)), QColor(244, 206, 104),
                 PartKind::Mark});
  }
}

// A monitor on its foot and a keyboard; a card turns on the screen, a key
// is pressed now and then and the cursor blinks.
Drawing Computer(int frame) {
  const QColor casing(188, 194, 210);
  Drawing d;
  QPainterPath monitor;
  monitor.addRoundedRect(QRectF(6, 5, 52, 38), 4, 4);
  QPainterPath neck(QPointF(28, 43));
  neck.lineTo(36, 43);
  neck.lineTo(38, 49.5);
  neck.lineTo(26, 49.5);
  neck.closeSubpath();
  QPainterPath foot;
  foot.addRoundedRect(QRectF(18, 49, 28, 4), 2, 2);
  QPainterPath keyboard;
  keyboard.addRoundedRect(QRectF(7, 55.5, 50, 7), 2, 2);
  for (const QPainterPath& part : {neck, foot, monitor, keyboard}) d.push_back({part, casing});
  QPainterPath screen;
  screen.addRoundedRect(QRectF(10, 9, 44, 29), 2, 2);
  d.push_back({screen, QColor(26, 34, 72)});
  AddTurningCard(d, QPointF(27, 23.5), QSizeF(15, 21), std::cos(PhaseOf(frame)), Suit::Heart);
  if (frame % 4 < 2) {
    QPainterPath cursor;
    cursor.addRect(QRectF(40, 31, 7, 2.2));
    d.push_back({cursor, QColor(120, 240, 160), PartKind::Mark});
  }
  for (int k = 0; k < 8; ++k) {
    QPainterPath key;
    key.addRoundedRect(QRectF(10.5 + k * 5.5, 57.5, 4, 3), 0.8, 0.8);
    const bool pressed = k == (frame * 3) % 8;
    d.push_back({key, pressed ? QColor(250, 200, 60) : QColor(90, 96, 120), PartKind::Mark});
  }
  QPainterPath glare(QPointF(11, 10));
  glare.lineTo(30, 10);
  glare.lineTo(11, 26);
  glare.closeSubpath();
  d.push_back({glare, QColor(255, 255, 255, 40), PartKind::Shine});
  return d;
}

QPainterPath RankPath(const QString& rank, QPointF topLeft) {
  QFont font;
  font.setFamilies({"DejaVu Sans Condensed", "DejaVu Sans"});
  font.setBold(true);
  font.setPixelSize(8);
  QPainterPath text;
  text.addText(0, 0, font, rank);
  text.translate(topLeft - text.boundingRect().topLeft());
  return text;
}

// Four cards on a pin opening into a fan and closing again.
Drawing CardFan(int frame) {
  struct Held {
    const char* rank;
    Suit suit;
  };
  const Held hand[] = {{"A", Suit::Spade}, {"K", Suit::Heart}, {"Q", Suit::Club}, {"J", Suit::Diamond}};
  const double spread = 0.6 + 0.4 * std::cos(PhaseOf(frame));  // whole at frame 0
  const QPointF pivot(32, 57);
  Drawing d;
  for (int k = 0; k < 4; ++k) {
    QTransform place;
    place.translate(pivot.x(), pivot.y());
    place.rotate((k - 1.5) * 17 * spread);
    QPainterPath card;
    card.addRoundedRect(QRectF(-12, -45, 24, 40), 2.5, 2.5);
    d.push_back({place.map(card), kPaper});
    d.push_back({place.map(RankPath(hand[k].rank, QPointF(-9.5, -42.5))), SuitColour(hand[k].suit), PartKind::Mark});
    d.push_back({place.map(SuitPath(hand[k].suit, QPointF(0, -27), 6)), SuitColour(hand[k].suit), PartKind::Mark});
  }
  QPainterPath pin;
  pin.addEllipse(pivot + QPointF(0, -8), 3, 3);
  d.push_back({pin, kGold});
  AddTwinkle(d, QPointF(53, 10), 5, frame, 0);
  AddTwinkle(d, QPointF(10, 16), 4, frame, kPi);
  return d;
}

// A cup on its foot with a star on it; light runs across the bowl.
Drawing Cup(int frame) {
  Drawing d;
  for (const double side : {-1.0, 1.0}) {
    QPainterPath handle(QPointF(32 + side * 13, 13));
    handle.cubicTo(QPointF(32 + side * 27, 12), QPointF(32 + side * 25, 31), QPointF(32 + side * 8, 33));
    d.push_back({Thick(handle, 3.4), kGold});
  }
  QPainterPath bowl(QPointF(16.5, 9));
  bowl.lineTo(47.5, 9);
  bowl.cubicTo(QPointF(47.5, 27), QPointF(40, 36), QPointF(32, 37));
  bowl.cubicTo(QPointF(24, 36), QPointF(16.5, 27), QPointF(16.5, 9));
  d.push_back({bowl, kGold});
  QPainterPath mouth;
  mouth.addEllipse(QPointF(32, 9), 15.5, 3);
  d.push_back({mouth, kGold.darker(115)});
  QPainterPath stem;
  stem.addRect(QRectF(29, 37, 6, 7.5));
  QPainterPath knop;
  knop.addRoundedRect(QRectF(23.5, 44, 17, 4), 1.5, 1.5);
  d.push_back({stem, kGold});
  d.push_back({knop, kGold});
  QPainterPath base;
  base.addRoundedRect(QRectF(18, 48, 28, 10), 1.5, 1.5);
  d.push_back({base, QColor(96, 52, 30)});
  QPainterPath plate;
  plate.addRect(QRectF(25, 51, 14, 4));
  d.push_back({plate, QColor(236, 204, 110), PartKind::Mark});
  QPainterPath star;
  for (int k = 0; k < 10; ++k) {
    const double angle = -kPi / 2 + k * kPi / 5;
    const double radius = k % 2 == 0 ? 7 : 3;
    const QPointF at = QPointF(32, 21) + radius * QPointF(std::cos(angle), std::sin(angle));
    if (k == 0)
      star.moveTo(at);
    else
      star.lineTo(at);
  }
  star.closeSubpath();
  d.push_back({star, QColor(255, 246, 210), PartKind::Mark});
  // The light crosses in the first half of the loop and rests in the second.
  const double x = -16 + 96.0 * frame / (kFrames / 2);
  QPainterPath band(QPointF(x, 4));
  band.lineTo(x + 8, 4);
  band.lineTo(x - 6, 40);
  band.lineTo(x - 14, 40);
  band.closeSubpath();
  d.push_back({band.intersected(bowl), QColor(255, 255, 255, 150), PartKind::Shine});
  AddTwinkle(d, QPointF(50, 6), 5, frame, 0.5);
  AddTwinkle(d, QPointF(13, 40), 4, frame, kPi + 0.5);
  return d;
}

// A turning globe: land drifts across the sphere, the meridians sweep.
void AddGlobe(Drawing& d, QPointF centre, double r, double turn) {
  QPainterPath sphere;
  sphere.addEllipse(centre, r, r);
  d.push_back({sphere, QColor(40, 120, 220)});
  // The land is laid on a strip two globes wide that wraps round.
  const double strip = 4 * r;
  const double shift = std::fmod(turn / (2 * kPi) * strip, strip);
  for (const double copy : {-strip, 0.0}) {
    QPainterPath land;
    const double left = centre.x() - 2 * r + shift + copy;
    land.addEllipse(QPointF(left + 0.6 * r, centre.y() - 0.35 * r), 0.55 * r, 0.4 * r);
    land.addEllipse(QPointF(left + 0.9 * r, centre.y() + 0.25 * r), 0.3 * r, 0.55 * r);
    land.addEllipse(QPointF(left + 2.6 * r, centre.y() - 0.1 * r), 0.7 * r, 0.45 * r);
    land.addEllipse(QPointF(left + 3.2 * r, centre.y() + 0.55 * r), 0.35 * r, 0.22 * r);
    land.setFillRule(Qt::WindingFill);
    const QPainterPath shown = land.simplified().intersected(sphere);
    if (!shown.isEmpty()) d.push_back({shown, QColor(80, 176, 70)});
  }
  for (int k = 0; k < 3; ++k) {
    QPainterPath meridian;
    meridian.addEllipse(centre, r * std::abs(std::cos(turn + k * kPi / 3)), r);
    d.push_back({meridian, QColor(230, 245, 255, 110), PartKind::Stroke, 0.8});
  }
  QPainterPath equator(centre - QPointF(r, 0));
  equator.lineTo(centre + QPointF(r, 0));
  d.push_back({equator, QColor(230, 245, 255, 110), PartKind::Stroke, 0.8});
  QPainterPath gleam;
  gleam.addEllipse(centre + QPointF(-r * 0.4, -r * 0.45), r * 0.35, r * 0.22);
  d.push_back({gleam, QColor(255, 255, 255, 110), PartKind::Shine});
}

// Two globes turning, linked by two arcs along which a signal runs each way.
Drawing LinkedGlobes(int frame) {
  const double phase = PhaseOf(frame);
  Drawing d;
  QPainterPath out(QPointF(26, 9));
  out.quadTo(QPointF(52, 2), QPointF(54, 28));
  QPainterPath back(QPointF(38, 56));
  back.quadTo(QPointF(12, 62), QPointF(10, 36));
  for (const QPainterPath& arc : {out, back}) d.push_back({arc, QColor(250, 196, 60), PartKind::Stroke, 1.6});
  AddGlobe(d, QPointF(20, 22), 14, phase);
  AddGlobe(d, QPointF(44, 42), 14, phase + kPi / 2);
  const double along = static_cast<double>(frame) / kFrames;
  for (const QPainterPath& arc : {out, back}) {
    QPainterPath signal;
    signal.addEllipse(arc.pointAtPercent(along), 2.6, 2.6);
    d.push_back({signal, QColor(255, 220, 80)});
  }
  return d;
}

QByteArray EmblemGif(Drawing (*draw)(int), Look look) {
  std::vector<AnimationFrame> frames;
  for (int frame = 0; frame < kFrames; ++frame) frames.push_back({Paint(draw(frame), kEmblemSize, look), kDelayMs});
  return MakeGif(frames, MatteOf(look));
}

}  // namespace

void WriteClubEmblems(const ArtOutput& out) {
  struct Emblem {
    const char* letter;
    Drawing (*draw)(int);
  };
  const Emblem emblems[] = {{"A", Key},    {"B", Badge}, {"C", Computer},
                            {"F", CardFan}, {"E", Cup},   {"G", LinkedGlobes}};
  for (const Emblem& emblem : emblems) {
    out.Gif(kBuiltin, QStringLiteral("GClub") + emblem.letter, EmblemGif(emblem.draw, Look::Light));
    out.Gif(kBuiltin, QStringLiteral("Gif") + emblem.letter, EmblemGif(emblem.draw, Look::Neon));
  }
}

}  // namespace art
