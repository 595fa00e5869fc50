// The end-of-game window's medal ("GMedal") and the place numbers laid over
// its disc ("GPlace01" ... "GPlace10"): the numbers are pictures of the
// medal's size on a clear ground, so that the window draws one over the
// other at the same corner.

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "end_game_parts.h"
#include "menu_parts.h"

namespace art {
namespace {

constexpr QSize kMedalSize(64, 80);
const QPointF kDisc(32, 52);
constexpr double kDiscRadius = 24;
const QColor kOutline(96, 58, 6);

// Two straps from the top corners meeting behind the disc, striped in the
// club's blue, white and red.
void DrawRibbon(QPainter& p) {
  for (const double side : {-1.0, 1.0}) {
    QPainterPath strap(QPointF(32 + side * 30, 0));
    strap.lineTo(32 + side * 12, 0);
    strap.lineTo(32 - side * 6, 34);
    strap.lineTo(32 + side * 10, 36);
    strap.closeSubpath();
    p.save();
    p.setClipPath(strap);
    const QColor stripes[] = {QColor(30, 60, 170), QColor(250, 250, 250), QColor(200, 30, 40)};
    for (int k = 0; k < 3; ++k) {
      QPainterPath band(QPointF(32 + side * (30 - 6 * k), 0));
      band.lineTo(32 + side * (24 - 6 * k), 0);
      band.lineTo(32 + side * (4 - 6 * k), 36);
      band.lineTo(32 + side * (10 - 6 * k), 36);
      band.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(stripes[side < 0 ? k : 2 - k]);
      p.drawPath(band);
    }
    p.restore();
    p.setPen(QPen(QColor(20, 20, 50), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(strap);
  }
}

QImage Medal() {
  QImage image = ClearPicture(kMedalSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawRibbon(p);
  // The loop the ribbon passes through.
  p.setPen(QPen(kOutline, 1));
  p.setBrush(QColor(226, 170, 40));
  p.drawRoundedRect(QRectF(26, 25, 12, 5), 2, 2);
  QRadialGradient rim(kDisc + QPointF(-8, -9), kDiscRadius * 1.4);
  rim.setColorAt(0, QColor(255, 244, 170));
  rim.setColorAt(0.55, QColor(232, 176, 42));
  rim.setColorAt(1, QColor(140, 88, 8));
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(rim);
  p.drawEllipse(kDisc, kDiscRadius, kDiscRadius);
  // Beads round the rim, and a plain field inside for the number.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 236, 150));
  for (int k = 0; k < 24; ++k) {
    const double a = k * 2 * std::numbers::pi / 24;
    p.drawEllipse(kDisc + QPointF(std::cos(a), std::sin(a)) * (kDiscRadius - 3.2), 1.1, 1.1);
  }
  QRadialGradient field(kDisc + QPointF(5, 6), kDiscRadius);
  field.setColorAt(0, QColor(250, 214, 90));
  field.setColorAt(1, QColor(200, 138, 22));
  p.setPen(QPen(QColor(150, 96, 12), 1));
  p.setBrush(field);
  p.drawEllipse(kDisc, kDiscRadius - 6, kDiscRadius - 6);
  DrawSparkle(p, kDisc + QPointF(-13, -12), 4, QColor(255, 250, 220));
  return image;
}

// The number engraved on the field: dark, with a light lower edge.
QImage PlaceNumber(int place) {
  QImage image = ClearPicture(kMedalSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font;
  font.setFamilies({"DejaVu Serif", "Liberation Serif"});
  font.setBold(true);
  font.setPixelSize(place < 10 ? 26 : 21);
  if (place >= 10) font.setStretch(QFont::Condensed);
  QPainterPath number;
  number.addText(0, 0, font, QString::number(place));
  number.translate(kDisc - number.boundingRect().center());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 246, 200, 220));
  p.drawPath(number.translated(0.9, 1.1));
  p.setPen(QPen(QColor(70, 36, 0), 0.6));
  p.setBrush(QColor(120, 62, 4));
  p.drawPath(number);
  return image;
}

}  // namespace

void WriteMedals(const ArtOutput& out) {
  out.Png(kBuiltin, "GMedal", Medal());
  for (int place = 1; place <= 10; ++place)
    out.Png(kBuiltin, QStringLiteral("GPlace%1").arg(place, 2, 10, QLatin1Char('0')), PlaceNumber(place));
}

}  // namespace art
