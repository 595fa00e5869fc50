// The menu's digital clock: a housing with a dark window, ten glowing
// seven-segment digits and the colon. The menu draws the digits at x 14, 34,
// 61 and 81, y 15, and the colon at (55,24); the window shows faint unlit
// segments at the same places, as a real display does. The statistics board
// in the same housing has a set of digits and a minus sign in each of its
// seven colours.

#include <QLinearGradient>
#include <QPainterPath>
#include <array>

#include "menu_parts.h"

namespace art {
namespace {

constexpr QSize kHousingSize(115, 64);
constexpr QSize kDigitSize(18, 34);
constexpr QSize kColonSize(4, 16);
constexpr std::array<QPoint, 4> kDigitPlaces = {QPoint(14, 15), QPoint(34, 15), QPoint(61, 15), QPoint(81, 15)};
constexpr QPoint kColonPlace(55, 24);
const QColor kLit(255, 76, 44);

// Segments a (top) b c d e f g (middle), each lit digit as a bit of a..g.
constexpr std::array<int, 10> kDigitSegments = {0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
                                                0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111};

// One segment: a long hexagon from `from` to `to`, either level or upright.
QPainterPath Segment(QPointF from, QPointF to) {
  constexpr double half = 1.9;
  QPainterPath segment;
  if (from.y() == to.y()) {
    segment.moveTo(from);
    segment.lineTo(from + QPointF(half, -half));
    segment.lineTo(to + QPointF(-half, -half));
    segment.lineTo(to);
    segment.lineTo(to + QPointF(-half, half));
    segment.lineTo(from + QPointF(half, half));
  } else {
    segment.moveTo(from);
    segment.lineTo(from + QPointF(half, half));
    segment.lineTo(to + QPointF(half, -half));
    segment.lineTo(to);
    segment.lineTo(to + QPointF(-half, -half));
    segment.lineTo(from + QPointF(-half, half));
  }
  segment.closeSubpath();
  return segment;
}

// The segments of a digit in its own 18x34 box.
std::array<QPainterPath, 7> Segments() {
  constexpr double left = 2.6, right = 15.4, top = 2.6, middle = 17, bottom = 31.4, gap = 0.9;
  return {Segment(QPointF(left + gap, top), QPointF(right - gap, top)),
          Segment(QPointF(right, top + gap), QPointF(right, middle - gap)),
          Segment(QPointF(right, middle + gap), QPointF(right, bottom - gap)),
          Segment(QPointF(left + gap, bottom), QPointF(right - gap, bottom)),
          Segment(QPointF(left, middle + gap), QPointF(left, bottom - gap)),
          Segment(QPointF(left, top + gap), QPointF(left, middle - gap)),
          Segment(QPointF(left + gap, middle), QPointF(right - gap, middle))};
}

void DrawLitShape(QPainter& p, const QPainterPath& shape, const QColor& colour = kLit) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Faded(colour, 70), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(shape);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(shape);
}

// The lit segments `mask` (bits a..g) in `colour`.
QImage Segments(int mask, const QColor& colour) {
  QImage image = ClearPicture(kDigitSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const std::array<QPainterPath, 7> segments = Segments();
  QPainterPath lit;
  for (int s = 0; s < 7; ++s)
    if (mask & (1 << s)) lit.addPath(segments[static_cast<std::size_t>(s)]);
  DrawLitShape(p, lit, colour);
  // A hot thin line down the middle of each lit segment.
  p.setPen(QPen(Faded(colour.lighter(160), 150), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawPath(lit);
  return image;
}

QImage Digit(int digit) { return Segments(kDigitSegments[static_cast<std::size_t>(digit)], kLit); }

// The board's colour sets, by the letter of their pictures' names.
struct BoardColour {
  char letter;
  QColor colour;
};
const BoardColour kBoardColours[] = {{'R', QColor(255, 70, 50)},  {'A', QColor(60, 230, 240)},
                                     {'G', QColor(70, 240, 90)},  {'Y', QColor(255, 225, 60)},
                                     {'V', QColor(200, 110, 255)}, {'L', QColor(170, 255, 60)},
                                     {'N', QColor(90, 150, 255)}};
constexpr int kMinusSegments = 0b1000000;

QPainterPath ColonDots() {
  QPainterPath dots;
  dots.addEllipse(QPointF(2, 3.5), 1.8, 1.8);
  dots.addEllipse(QPointF(2, 12.5), 1.8, 1.8);
  return dots;
}

QImage Colon() {
  QImage image = ClearPicture(kColonSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawLitShape(p, ColonDots());
  return image;
}

QImage Housing() {
  QImage image = ClearPicture(kHousingSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF body(1, 1, kHousingSize.width() - 2, kHousingSize.height() - 2);
  QLinearGradient metal(body.topLeft(), body.bottomLeft());
  metal.setColorAt(0, QColor(128, 126, 138));
  metal.setColorAt(0.12, QColor(84, 82, 96));
  metal.setColorAt(0.9, QColor(42, 40, 50));
  metal.setColorAt(1, QColor(24, 22, 30));
  p.setPen(QPen(QColor(12, 10, 16), 1.2));
  p.setBrush(metal);
  p.drawRoundedRect(body, 9, 9);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(body.adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
  // The window, sunk into the housing.
  const QRectF window(8, 9, 99, 46);
  p.setPen(QPen(QColor(150, 150, 160), 1.2));
  QLinearGradient glass(window.topLeft(), window.bottomLeft());
  glass.setColorAt(0, QColor(4, 6, 6));
  glass.setColorAt(1, QColor(20, 16, 18));
  p.setBrush(glass);
  p.drawRoundedRect(window, 4, 4);
  p.setPen(QPen(QColor(0, 0, 0, 160), 1.5));
  p.drawLine(QPointF(window.left() + 3, window.top() + 1.5), QPointF(window.right() - 3, window.top() + 1.5));
  // Unlit segments, barely there.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 76, 44, 20));
  for (const QPoint place : kDigitPlaces)
    for (const QPainterPath& segment : Segments()) p.drawPath(segment.translated(place));
  p.drawPath(ColonDots().translated(kColonPlace));
  // A reflection across the glass.
  QPainterPath sheen;
  sheen.moveTo(window.left() + 2, window.top() + 2);
  sheen.lineTo(window.left() + 40, window.top() + 2);
  sheen.lineTo(window.left() + 22, window.bottom() - 2);
  sheen.lineTo(window.left() + 2, window.bottom() - 2);
  sheen.closeSubpath();
  p.setBrush(QColor(255, 255, 255, 12));
  p.drawPath(sheen);
  return image;
}

}  // namespace

void WriteClock(const ArtOutput& out) {
  out.Png(kBuiltin, "GClockBG", Housing());
  for (int digit = 0; digit < 10; ++digit) out.Png(kBuiltin, QStringLiteral("GBClock%1").arg(digit), Digit(digit));
  out.Png(kBuiltin, "GBClockP", Colon());
  for (const BoardColour& set : kBoardColours) {
    const QString prefix = QStringLiteral("G%1Clock").arg(QChar(set.letter));
    for (int digit = 0; digit < 10; ++digit)
      out.Png(kBuiltin, prefix + QString::number(digit), Segments(kDigitSegments[static_cast<std::size_t>(digit)], set.colour));
    out.Png(kBuiltin, prefix + 'M', Segments(kMinusSegments, set.colour));
  }
}

}  // namespace art
