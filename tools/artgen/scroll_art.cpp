// The parchment scroll the top ten is written on ("GSvitok"): a sheet
// between two rolled ends on wooden rods. The window writes a title across
// the whole width at y 85 and the places from x 70 to 400, y 120 to 477, so
// the sheet is plain there and its ornaments keep to the margins.

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "menu_parts.h"
#include "window_parts.h"

namespace art {
namespace {

constexpr QSize kScrollSize(450, 500);
constexpr double kSheetLeft = 32;
constexpr double kSheetRight = 418;
constexpr double kRollHeight = 28;
constexpr double kTopRoll = 16;     // the top of the upper roll
constexpr double kBottomRoll = 472;  // the top of the lower roll
const QColor kEdge(140, 98, 50);
const QColor kBrown(120, 80, 36);

// A repeatable scatter for the paper's grain, the same on every build.
class Scatter {
 public:
  double Next(double low, double high) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return low + (high - low) * static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
  }

 private:
  std::uint64_t state_ = 20240917;
};

// The sheet's sides waver a little, as cut parchment does.
QPainterPath SheetOutline() {
  const double top = kTopRoll + kRollHeight / 2;
  const double bottom = kBottomRoll + kRollHeight / 2;
  QPainterPath sheet(QPointF(kSheetLeft, top));
  for (double y = top; y <= bottom; y += 4)
    sheet.lineTo(kSheetLeft + 1.6 * std::sin(y / 37) + 0.8 * std::sin(y / 11), y);
  for (double y = bottom; y >= top; y -= 4)
    sheet.lineTo(kSheetRight + 1.6 * std::sin(y / 41 + 1) + 0.8 * std::sin(y / 13), y);
  sheet.closeSubpath();
  return sheet;
}

void PaintSheet(QPainter& p) {
  const QPainterPath sheet = SheetOutline();
  QLinearGradient across(kSheetLeft, 0, kSheetRight, 0);
  across.setColorAt(0, QColor(222, 192, 136));
  across.setColorAt(0.12, QColor(242, 226, 186));
  across.setColorAt(0.5, QColor(251, 240, 210));
  across.setColorAt(0.88, QColor(242, 226, 186));
  across.setColorAt(1, QColor(218, 186, 130));
  p.setPen(Qt::NoPen);
  p.setBrush(across);
  p.drawPath(sheet);
  p.save();
  p.setClipPath(sheet);
  // Where the sheet bends into a roll it darkens.
  for (const auto& [from, to] : {std::pair{kTopRoll + kRollHeight, kTopRoll + kRollHeight + 26},
                                 std::pair{kBottomRoll, kBottomRoll - 14}}) {
    QLinearGradient bend(0, from, 0, to);
    bend.setColorAt(0, Faded(kBrown, 90));
    bend.setColorAt(1, Faded(kBrown, 0));
    p.setBrush(bend);
    p.drawRect(QRectF(0, std::min(from, to), kScrollSize.width(), std::abs(to - from)));
  }
  Scatter scatter;
  // Old stains, faint and away from the middle.
  for (const QPointF at : {QPointF(66, 410), QPointF(392, 170), QPointF(360, 440), QPointF(70, 130)})
    DrawGlow(p, at, scatter.Next(30, 48), QColor(150, 100, 40, 26));
  for (int k = 0; k < 1600; ++k) {
    const QPointF at(scatter.Next(kSheetLeft, kSheetRight), scatter.Next(30, 490));
    p.setBrush(QColor(130, 90, 40, static_cast<int>(scatter.Next(8, 30))));
    p.drawEllipse(at, 0.7, 0.7);
  }
  for (int k = 0; k < 90; ++k) {
    const QPointF at(scatter.Next(kSheetLeft, kSheetRight), scatter.Next(30, 490));
    const double angle = scatter.Next(-0.5, 0.5);
    const double length = scatter.Next(4, 12);
    p.setPen(QPen(QColor(140, 100, 50, 22), 0.8));
    p.drawLine(at, at + length * QPointF(std::cos(angle), std::sin(angle)));
  }
  // The edges darkened by handling.
  p.setPen(QPen(Faded(kBrown, 60), 14));
  p.setBrush(Qt::NoBrush);
  p.drawPath(sheet);
  p.restore();
  p.setPen(QPen(kEdge, 1.2));
  p.drawPath(sheet);
}

// A thin double rule down the margins that runs on under the lower roll,
// where the last place is written too low for a rule across; a diamond at
// each upper corner and a small divider over the title.
void PaintOrnaments(QPainter& p) {
  const QColor ink(150, 104, 52, 150);
  p.setBrush(Qt::NoBrush);
  for (const auto& [inset, width] : {std::pair{44.5, 1.0}, std::pair{48.5, 0.6}}) {
    const double top = inset + 14;
    QPainterPath rule(QPointF(inset, kBottomRoll));
    rule.lineTo(inset, top);
    rule.lineTo(kScrollSize.width() - inset, top);
    rule.lineTo(kScrollSize.width() - inset, kBottomRoll);
    p.setPen(QPen(ink, width));
    p.drawPath(rule);
  }
  for (const QPointF corner : {QPointF(46.5, 60.5), QPointF(403.5, 60.5)}) {
    QPainterPath diamond(corner + QPointF(0, -6));
    diamond.lineTo(corner + QPointF(6, 0));
    diamond.lineTo(corner + QPointF(0, 6));
    diamond.lineTo(corner + QPointF(-6, 0));
    diamond.closeSubpath();
    p.setPen(QPen(QColor(120, 70, 30), 0.8));
    p.setBrush(QColor(190, 60, 40));
    p.drawPath(diamond);
  }
  const double y = 72;
  p.setPen(QPen(ink, 1));
  p.drawLine(QPointF(150, y), QPointF(214, y));
  p.drawLine(QPointF(236, y), QPointF(300, y));
  for (const double x : {150.0, 300.0}) {
    p.setBrush(ink);
    p.drawEllipse(QPointF(x, y), 1.8, 1.8);
  }
  QPainterPath mark(QPointF(225, y - 6));
  mark.lineTo(231, y);
  mark.lineTo(225, y + 6);
  mark.lineTo(219, y);
  mark.closeSubpath();
  p.setPen(QPen(QColor(120, 70, 30), 0.8));
  p.setBrush(QColor(190, 60, 40));
  p.drawPath(mark);
}

// One rolled end: the rolled sheet as a cylinder, its spiral showing at
// both ends, on a rod with turned knobs.
void PaintRoll(QPainter& p, double top) {
  const QRectF roll(22, top, 406, kRollHeight);
  const double middle = roll.center().y();
  // The shadow the roll casts on the sheet.
  QLinearGradient shade(0, roll.bottom() - 4, 0, roll.bottom() + 8);
  shade.setColorAt(0, QColor(60, 36, 10, 90));
  shade.setColorAt(1, QColor(60, 36, 10, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawRect(QRectF(roll.left() + 8, roll.bottom() - 4, roll.width() - 16, 12));
  for (const double side : {-1.0, 1.0}) {
    const double x = side < 0 ? roll.left() - 6 : roll.right() + 6;
    QRadialGradient wood(QPointF(x - side * 1.5, middle - 3), 10);
    wood.setColorAt(0, QColor(176, 110, 58));
    wood.setColorAt(1, QColor(86, 46, 18));
    p.setPen(QPen(QColor(50, 26, 8), 1));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(x - 8, middle - 5, 16, 10), 4, 4);
    p.drawEllipse(QPointF(x + side * 9, middle), 6.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 190, 90));
    p.drawEllipse(QPointF(x + side * 8, middle - 4), 2.5, 1.8);
  }
  QLinearGradient paper(0, roll.top(), 0, roll.bottom());
  paper.setColorAt(0, QColor(236, 214, 166));
  paper.setColorAt(0.3, QColor(252, 240, 210));
  paper.setColorAt(0.65, QColor(214, 182, 124));
  paper.setColorAt(1, QColor(150, 110, 60));
  p.setPen(QPen(kEdge, 1.2));
  p.setBrush(paper);
  p.drawRoundedRect(roll, 6, kRollHeight / 2);
  // The turns of the sheet round the rod, seen end on.
  for (const double x : {roll.left() + 7, roll.right() - 7}) {
    p.setPen(QPen(kEdge, 1));
    p.setBrush(QColor(230, 204, 150));
    p.drawEllipse(QPointF(x, middle), 7, kRollHeight / 2 - 0.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Faded(kEdge, 200), 0.8));
    for (double r = 2.5; r < 7; r += 1.6) p.drawEllipse(QPointF(x, middle), r, r * 1.9);
    p.setBrush(QColor(96, 52, 20));
    p.drawEllipse(QPointF(x, middle), 1.6, 3);
  }
  p.setPen(QPen(QColor(255, 250, 236, 150), 1.4));
  p.drawLine(QPointF(roll.left() + 16, roll.top() + 6), QPointF(roll.right() - 16, roll.top() + 6));
}

QImage Scroll() {
  QImage image = ClearPicture(kScrollSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintSheet(p);
  PaintOrnaments(p);
  PaintRoll(p, kTopRoll);
  PaintRoll(p, kBottomRoll);
  return image;
}

}  // namespace

void WriteScroll(const ArtOutput& out) { out.Png(kBuiltin, "GSvitok", Scroll()); }

}  // namespace art
