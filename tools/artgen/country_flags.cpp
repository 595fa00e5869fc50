// The flags of the club's country tables: one strip of 16 x 11 pictures per
// region, in table order, among the program's own pictures. The flags are
// famfamfam-flag-png's; row 0's flag of an unknown country and the few flags
// the set lacks or shows outdated are drawn here, in the set's style.

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string_view>
#include <utility>

#include "art_modules.h"
#include "club/countries.h"
#include "club/country_flags.h"

namespace art {
namespace {

const QString kFlagFolder = QStringLiteral("/usr/share/flags/countries/16x11/");

QImage EmptyCell() {
  QImage cell(mt::kFlagSize, QImage::Format_ARGB32);
  cell.fill(Qt::transparent);
  return cell;
}

// A white flag with a grey rim and a question mark.
QImage UnknownFlag() {
  QImage flag = EmptyCell();
  QPainter p(&flag);
  p.fillRect(flag.rect(), QColor(150, 150, 150));
  p.fillRect(flag.rect().adjusted(1, 1, -1, -1), QColor(246, 246, 246));
  static const char* const kMark[] = {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."};
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 5; ++x)
      if (kMark[y][x] == '#') flag.setPixelColor(6 + x, 2 + y, QColor(70, 70, 70));
  return flag;
}

// Horizontal bands of the given numbers of rows, from the top.
void Bands(QPainter& p, std::initializer_list<std::pair<QColor, int>> bands) {
  int top = 0;
  for (const auto& [colour, rows] : bands) {
    p.fillRect(0, top, mt::kFlagSize.width(), rows, colour);
    top += rows;
  }
}

// A five-pointed star, one point up.
void Star(QPainter& p, QPointF centre, double radius, const QColor& colour) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double r = i % 2 ? radius * 0.4 : radius;
    star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(star);
}

// Pixels of a pattern where it has '#'.
void Mark(QImage& flag, std::initializer_list<const char*> rows, QPoint at, const QColor& colour) {
  int y = at.y();
  for (const char* row : rows) {
    for (int x = 0; row[x]; ++x)
      if (row[x] == '#') flag.setPixelColor(at.x() + x, y, colour);
    ++y;
  }
}

// The look of the set's flags: the rim in full colour, the row and column
// inside it lightened most, the rest a little less.
QImage InSetStyle(const QImage& flat) {
  QImage flag = flat;
  const int right = flag.width() - 1;
  const int bottom = flag.height() - 1;
  for (int y = 1; y < bottom; ++y)
    for (int x = 1; x < right; ++x) {
      const bool inner = x == 1 || y == 1 || x == right - 1 || y == bottom - 1;
      const double white = inner ? 0.45 : 0.3;
      const QColor c = flat.pixelColor(x, y);
      flag.setPixelColor(x, y, QColor::fromRgbF(c.redF() + (1 - c.redF()) * white, c.greenF() + (1 - c.greenF()) * white,
                                                c.blueF() + (1 - c.blueF()) * white));
    }
  return flag;
}

// Black, red and green bands parted by white ones, and a blue triangle with
// a gold star at the hoist.
QImage SouthSudanFlag() {
  QImage flag = EmptyCell();
  QPainter p(&flag);
  Bands(p, {{QColor(0, 0, 0), 3}, {Qt::white, 1}, {QColor(218, 18, 26), 3}, {Qt::white, 1}, {QColor(7, 137, 48), 3}});
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(15, 71, 175));
  p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(7.5, 5.5), QPointF(0, 11)}));
  Star(p, QPointF(2.6, 5.5), 2, QColor(252, 221, 9));
  p.end();
  return InSetStyle(flag);
}

// Red, a double black band with a white crescent and star, green.
QImage LibyaFlag() {
  QImage flag = EmptyCell();
  QPainter p(&flag);
  Bands(p, {{QColor(231, 0, 19), 3}, {Qt::black, 5}, {QColor(35, 158, 70), 3}});
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(7, 5.5), 2.5, 2.5);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(7.9, 5.5), 2, 2);
  Star(p, QPointF(9.8, 5.5), 1.4, Qt::white);
  p.end();
  return InSetStyle(flag);
}

// Yellow, green and red bands under a large white star.
QImage MyanmarFlag() {
  QImage flag = EmptyCell();
  QPainter p(&flag);
  Bands(p, {{QColor(254, 203, 0), 4}, {QColor(52, 178, 51), 3}, {QColor(234, 40, 57), 4}});
  p.setRenderHint(QPainter::Antialiasing);
  Star(p, QPointF(8, 5.9), 5, Qt::white);
  p.end();
  return InSetStyle(flag);
}

// Green between red bands, a gold star over a gold crescent.
QImage MauritaniaFlag() {
  QImage flag = EmptyCell();
  QPainter p(&flag);
  Bands(p, {{QColor(210, 16, 52), 2}, {QColor(0, 161, 80), 7}, {QColor(210, 16, 52), 2}});
  p.end();
  Mark(flag, {"....##....", "....##....", ".#......#.", ".#......#.", "..##..##..", "....##...."}, QPoint(3, 2),
       QColor(255, 212, 0));
  return InSetStyle(flag);
}

// The set's flag of a country, centred in a cell of its own where its size
// differs (square ones, Nepal's).
QImage PackageFlag(std::string_view iso) {
  const QString path = kFlagFolder + QString::fromLatin1(iso.data(), static_cast<int>(iso.size())).toLower() + ".png";
  const QImage flag(path);
  if (flag.isNull()) {
    std::fprintf(stderr, "artgen: cannot read the flag %s (install famfamfam-flag-png)\n", qPrintable(path));
    std::exit(1);
  }
  QImage cell = EmptyCell();
  QPainter p(&cell);
  p.drawImage((cell.width() - flag.width()) / 2, (cell.height() - flag.height()) / 2, flag);
  return cell;
}

// South Sudan is younger than the set; the set shows the others' flags as
// they were before a change (Myanmar 2010, Libya 2011, Mauritania 2017).
struct DrawnFlag {
  std::string_view iso;
  QImage (*draw)();
};
constexpr DrawnFlag kDrawnFlags[] = {
    {"SS", SouthSudanFlag}, {"LY", LibyaFlag}, {"MM", MyanmarFlag}, {"MR", MauritaniaFlag}};

QImage FlagOf(const mt::Country& country) {
  if (country.iso.empty()) return UnknownFlag();
  for (const DrawnFlag& drawn : kDrawnFlags)
    if (drawn.iso == country.iso) return drawn.draw();
  return PackageFlag(country.iso);
}

}  // namespace

void WriteCountryFlags(const ArtOutput& out) {
  for (const mt::Region region : mt::kRegions) {
    const std::span<const mt::Country> table = mt::CountryTable(region);
    QImage strip(mt::kFlagSize.width() * static_cast<int>(table.size()), mt::kFlagSize.height(),
                 QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (std::size_t row = 0; row < table.size(); ++row)
      p.drawImage(static_cast<int>(row) * mt::kFlagSize.width(), 0, FlagOf(table[row]));
    p.end();
    out.Png(kBuiltin, mt::FlagStripName(region), strip);
  }
}

}  // namespace art
