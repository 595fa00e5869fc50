// mervolina-flagsheet: draws every country of the club's tables with its
// flag (as shown and three times larger), code, key and English and Russian
// names to a PNG, to look the tables over.
//   mervolina-flagsheet --out FILE.png
// Runs without a display (QT_QPA_PLATFORM=offscreen).

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstring>

#include "club/country_flags.h"
#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/resource_library.h"

int main(int argc, char** argv) {
  const char* out = nullptr;
  // Every argument is scanned, and the last --out that has a following value wins.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
  if (!out) {
    std::fprintf(stderr, "usage: mervolina-flagsheet --out FILE.png\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  mt::InstallFontSubstitutes();
  mt::InitProgramResources();

  constexpr int kColumns = 5;
  constexpr int kCellWidth = 330;
  constexpr int kCellHeight = 40;
  constexpr int kHeading = 30;
  int height = 0;
  // Each region takes a heading and one 40 px line per five countries, rounded up. For 23
  // countries, (23 + 4) / 5 = 5 lines, so 30 + 200 = 230 px.
  for (const mt::Region region : mt::kRegions)
    height += kHeading + kCellHeight * ((static_cast<int>(mt::CountryTable(region).size()) + kColumns - 1) / kColumns);
  QImage sheet(kColumns * kCellWidth, height, QImage::Format_RGB32);
  sheet.fill(QColor(250, 248, 240));
  QPainter painter(&sheet);
  int top = 0;
  for (const mt::Region region : mt::kRegions) {
    painter.setPen(QColor(120, 0, 0));
    painter.setFont(mt::ProgramFont("Arial", 18, true));
    painter.drawText(8, top + 22, mt::FlagStripName(region));
    top += kHeading;
    const auto table = mt::CountryTable(region);
    for (int row = 0; row < static_cast<int>(table.size()); ++row) {
      const int x = row % kColumns * kCellWidth + 8;
      const int y = top + row / kColumns * kCellHeight;
      // Clipping keeps long names inside their cell, 12 px short of the next one.
      painter.setClipRect(x, y, kCellWidth - 12, kCellHeight);
      const QImage flag = mt::CountryFlag(mt::CountryPlace{region, row});
      // Each flag is drawn twice: squeezed into 48×33, and at its own size 54 px to the right.
      painter.drawImage(QRect(x, y + 2, 48, 33), flag);
      painter.drawImage(x + 54, y + 2, flag);
      painter.setPen(Qt::black);
      painter.setFont(mt::ProgramFont("Courier New", 13, true));
      painter.drawText(x + 54, y + 30, mt::QText(mt::CountryCode({region, row})));
      painter.drawText(x + 110, y + 14, mt::QText(table[static_cast<std::size_t>(row)].key));
      painter.setFont(mt::ProgramFont("Arial", 11));
      painter.setPen(QColor(60, 60, 60));
      painter.drawText(x + 110, y + 30,
                       mt::QText(mt::CountryName(table[static_cast<std::size_t>(row)], mt::ENG)) + " / " +
                           mt::QText(mt::CountryName(table[static_cast<std::size_t>(row)], mt::RUS)));
    }
    // Clipping is turned off before the next heading, which would otherwise be cut to the last
    // cell's rectangle.
    painter.setClipping(false);
    // This moves down by the same amount counted for this region in the sheet's height.
    top += kCellHeight * ((static_cast<int>(table.size()) + kColumns - 1) / kColumns);
  }
  painter.end();
  // If the PNG cannot be saved, the tool prints the path and exits with 1.
  if (!sheet.save(QString::fromLocal8Bit(out))) {
    std::fprintf(stderr, "cannot write %s\n", out);
    return 1;
  }
  return 0;
}
