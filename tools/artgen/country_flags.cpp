// The flags of the club's country tables: one strip of 16 x 11 pictures per
// region, in table order, among the program's own pictures. The flags are
// famfamfam-flag-png's; row 0's flag of an unknown country and the flag of a
// country younger than that set are drawn here.

#include <QPainter>
#include <QPolygonF>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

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

// Black, red and green bands parted by white ones, and a blue triangle with
// a gold star at the hoist.
QImage SouthSudanFlag() {
  QImage flag = EmptyCell();
  QPainter p(&flag);
  p.fillRect(0, 0, 16, 3, QColor(0, 0, 0));
  p.fillRect(0, 3, 16, 1, Qt::white);
  p.fillRect(0, 4, 16, 3, QColor(218, 18, 26));
  p.fillRect(0, 7, 16, 1, Qt::white);
  p.fillRect(0, 8, 16, 3, QColor(7, 137, 48));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(15, 71, 175));
  p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(7.5, 5.5), QPointF(0, 11)}));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(2, 5, 2, 1, QColor(252, 221, 9));
  p.fillRect(2, 4, 1, 3, QColor(252, 221, 9));
  return flag;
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

QImage FlagOf(const mt::Country& country) {
  if (country.iso.empty()) return UnknownFlag();
  if (country.iso == "SS") return SouthSudanFlag();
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
