// mervolina-cardsheet: draws the faces of some decks and every card back
// through the program's own loader, to look at the artwork.
//   mervolina-cardsheet --out FILE.png [--decks 0,5,29] [--scale 1.0]
// Runs without a display (QT_QPA_PLATFORM=offscreen).

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstring>

#include "presentation/card_pictures.h"
#include "presentation/card_tables.h"
#include "presentation/resource_library.h"

int main(int argc, char** argv) {
  QString out;
  QList<int> decks = {0, 3, 5, 21, 29, 35, 40};
  double scale = 1.0;
  // Arguments are taken in pairs, and an unknown flag is skipped along with the value after it. A
  // last flag that has no value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--out") == 0) {
      out = QString::fromLocal8Bit(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--decks") == 0) {
      decks.clear();
      // A non-number becomes deck 0, so "x,5" draws deck 0 and then deck 5.
      for (const QString& d : QString::fromLatin1(argv[i + 1]).split(',')) decks << d.toInt();
    } else if (std::strcmp(argv[i], "--scale") == 0) {
      // A scale that is not a number becomes 0.
      scale = QString::fromLatin1(argv[i + 1]).toDouble();
    }
  }
  if (out.isEmpty()) {
    std::fprintf(stderr, "usage: mervolina-cardsheet --out FILE.png [--decks 0,5,29] [--scale 1.0]\n");
    return 2;
  }
  QApplication app(argc, argv);
  mt::InitProgramResources();
  mt::CardPictures pictures([](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); });
  pictures.SetScale(scale);
  mt::CardSettings settings;
  // The first deck is loaded after SetScale and before Cell() is read.
  pictures.LoadDeck(settings);
  const int cellW = pictures.Cell().width + 4, cellH = pictures.Cell().height + 4;
  // Four rows per deck, one per suit, then one row per back style.
  const int rows = static_cast<int>(decks.size()) * 4 + mt::kBackStyles;
  // The sheet has thirteen columns, each 4 px wider than a card, with a 4 px margin.
  QImage sheet(13 * cellW + 8, rows * cellH + 8, QImage::Format_RGB32);
  sheet.fill(QColor(24, 96, 56));
  QPainter painter(&sheet);
  int row = 0;
  for (const int deck : decks) {
    settings.DeckStyle = deck;
    pictures.LoadDeck(settings);
    for (int n = 1; n <= mt::kDeckSize; ++n) {
      // Cards run down the four suit rows and then across. Card 1 goes to row 0, column 0, card 4
      // to row 3, column 0, and card 5 to row 0, column 1.
      const int suitRow = (n - 1) % 4, column = (n - 1) / 4;
      pictures.DrawCard(painter, 4 + column * cellW, 4 + (row + suitRow) * cellH, mt::CardFromNumber(n));
    }
    row += 4;
  }
  // The backs are drawn with deck style 0.
  settings.DeckStyle = 0;
  pictures.LoadDeck(settings);
  for (int style = 0; style < mt::kBackStyles; ++style) {
    settings.BackStyle = style;
    pictures.LoadBacks(settings);
    for (int back = 1; back <= mt::kBackStyleTable[style].backs; ++back) {
      // PickBack is given a copy, so settings goes into the next style as it was.
      mt::CardSettings pick = settings;
      pictures.PickBack(pick, QDate(2024, 1, back));  // 1 January 2024 was a Monday
      pictures.DrawBack(painter, 4 + (back - 1) * cellW, 4 + row * cellH);
    }
    ++row;
  }
  painter.end();
  // Exit code 0 when the PNG is written, 1 when it is not.
  return sheet.save(out) ? 0 : 1;
}
