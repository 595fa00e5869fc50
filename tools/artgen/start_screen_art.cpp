// The start screen's pictures: the emblem beside the version line, and the
// four runners that go round its frame, each a suit sign on legs.

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "star_path.h"
#include "menu_parts.h"

namespace art {
namespace {

constexpr QSize kLogoSize(60, 60);
constexpr QSize kRunnerSize(60, 70);

// Three cards fanned over a gold star. The middle card lies under the
// other two, and each shows its sign near its top, clear of its neighbours.
// The start screen puts the picture's corner just under the credit line, so
// the emblem keeps to the picture's lower left, below the text and beside the
// version.
QImage Logo() {
  QImage image = ClearPicture(kLogoSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(0, 26);
  p.scale(0.56, 0.56);
  DrawGlow(p, QPointF(30, 11), 12, QColor(255, 240, 170, 200));
  const QPainterPath star = StarPath(QPointF(30, 11), 5, 10, 4.2);
  QLinearGradient gold(QPointF(30, 1), QPointF(30, 20));
  gold.setColorAt(0, QColor(255, 246, 190));
  gold.setColorAt(0.5, QColor(246, 196, 60));
  gold.setColorAt(1, QColor(176, 112, 14));
  p.setPen(QPen(QColor(110, 64, 8), 1));
  p.setBrush(gold);
  p.drawPath(star);
  const QPointF pivot(30, 54);
  const std::pair<double, Suit> cards[] = {{0, Suit::Heart}, {-34, Suit::Spade}, {34, Suit::Diamond}};
  for (const auto& [angle, suit] : cards) {
    p.save();
    p.translate(pivot);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(QRectF(-8, -29, 18, 29), 2.5, 2.5);
    DrawLittleCard(p, QRectF(-9, -31, 18, 29), "A", suit, 0.3);
    p.restore();
  }
  return image;
}

// A suit sign running: legs and arms swing with `phase`, the body bobs.
QImage Runner(Suit suit, double phase) {
  QImage image(kRunnerSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(kSilver);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double swing = std::sin(phase);
  const double bob = std::abs(std::cos(phase)) * 2;
  const QPointF centre(30, 27 - bob);
  const QPointF hip = centre + QPointF(0, 14);
  const QColor limb(34, 30, 44);
  p.setPen(QPen(limb, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  // Legs: thigh and shin, the knee bent behind; a shoe at the end.
  for (const double side : {1.0, -1.0}) {
    const double thigh = 0.75 * swing * side;
    const QPointF knee = hip + QPointF(std::sin(thigh) * 11, std::cos(thigh) * 11);
    const double shin = thigh - 0.5 - 0.4 * (1 - side * swing);
    const QPointF foot = knee + QPointF(std::sin(shin) * 11, std::cos(shin) * 11);
    QPainterPath leg(hip);
    leg.lineTo(knee);
    leg.lineTo(foot);
    p.drawPath(leg);
    p.save();
    p.setPen(QPen(QColor(10, 10, 14), 1));
    p.setBrush(side > 0 ? QColor(150, 30, 30) : QColor(120, 24, 24));
    p.drawEllipse(foot + QPointF(3, 0), 5, 2.8);
    p.restore();
  }
  // Arms swing against the legs; white gloves at their ends.
  for (const double side : {1.0, -1.0}) {
    const QPointF shoulder = centre + QPointF(side * 9, -1);
    const double angle = -0.9 * swing * side;
    const QPointF elbow = shoulder + QPointF(side * 5 + std::sin(angle) * 6, std::cos(angle) * 7);
    const QPointF hand = elbow + QPointF(std::sin(angle + 0.9) * 7, -std::cos(angle + 0.9) * 2 + 2);
    QPainterPath arm(shoulder);
    arm.lineTo(elbow);
    arm.lineTo(hand);
    p.drawPath(arm);
    p.save();
    p.setPen(QPen(QColor(60, 60, 70), 0.8));
    p.setBrush(Qt::white);
    p.drawEllipse(hand, 3, 3);
    p.restore();
  }
  // The body, shaded from its upper left.
  const QPainterPath body = SuitPath(suit, centre, 15);
  QLinearGradient shade(centre + QPointF(-12, -14), centre + QPointF(10, 14));
  shade.setColorAt(0, SuitColour(suit).lighter(IsRed(suit) ? 150 : 260));
  shade.setColorAt(1, SuitColour(suit).darker(130));
  p.setPen(QPen(QColor(20, 14, 20), 1.2));
  p.setBrush(shade);
  p.drawPath(body);
  // The face: eyes looking ahead, a smile.
  const QPointF eyes = centre + QPointF(1, suit == Suit::Heart ? -3 : -1);
  for (const double dx : {-4.5, 4.5}) {
    p.setPen(QPen(QColor(20, 14, 20), 0.8));
    p.setBrush(Qt::white);
    p.drawEllipse(eyes + QPointF(dx, 0), 3, 3.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 20));
    p.drawEllipse(eyes + QPointF(dx + 1.2, 0.6), 1.5, 1.9);
  }
  QPainterPath smile(eyes + QPointF(-4, 6));
  smile.quadTo(eyes + QPointF(0, 10), eyes + QPointF(4.5, 5.5));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 220), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(smile);
  return image;
}

}  // namespace

void WriteStartScreenArt(const ArtOutput& out) {
  out.Png(kBuiltin, "Logo", Logo());
  const Suit suits[] = {Suit::Heart, Suit::Spade, Suit::Diamond, Suit::Club};
  for (int k = 0; k < 4; ++k)
    out.Png(kBuiltin, QStringLiteral("GRunner%1").arg(k),
            Runner(suits[k], k * std::numbers::pi / 2 + 0.6).convertToFormat(QImage::Format_RGB32));
}

}  // namespace art
