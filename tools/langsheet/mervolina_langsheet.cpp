// mervolina-langsheet: draws a few messages of every language in the
// program's font faces to a PNG, to look at how each language renders.
//   mervolina-langsheet --out FILE.png
// Runs without a display (QT_QPA_PLATFORM=offscreen).

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstring>

#include "lang/apply_language.h"
#include "platform/fonts.h"

int main(int argc, char** argv) {
  const char* out = nullptr;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
  if (!out) {
    std::fprintf(stderr, "usage: mervolina-langsheet --out FILE.png\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  mt::InstallFontSubstitutes();

  const mt::Message samples[] = {mt::msg::NewPlayer, mt::msg::YouWantToLeaveInThe,
                                 mt::msg::NoMove, mt::msg::CantFindTheFile, mt::msg::CONGRATULATIONS};
  const char* faces[] = {"Comic Sans MS", "Courier New"};
  const int rowHeight = 22;
  const int blockHeight = rowHeight * (std::size(samples) + 3) + 8;
  QImage sheet(1400, blockHeight * mt::kLanguages, QImage::Format_RGB32);
  sheet.fill(QColor(250, 248, 240));
  QPainter painter(&sheet);
  for (int lang = 0; lang < mt::kLanguages; ++lang) {
    const int top = lang * blockHeight;
    painter.setPen(QColor(120, 0, 0));
    painter.setFont(mt::ProgramFont("Arial", 16, true));
    painter.drawText(8, top + rowHeight, mt::QText(mt::LanguageCode(lang)) + "  " + mt::QText(mt::LanguageName(lang)) +
                                             "  " + mt::QText(mt::TextIn(mt::word::ProductTitle, lang)));
    for (int f = 0; f < 2; ++f) {
      painter.setFont(mt::ProgramFont(faces[f], 15));
      painter.setPen(Qt::black);
      int y = top + 2 * rowHeight;
      for (const mt::Message m : samples) {
        painter.drawText(8 + f * 700, y, mt::QText(mt::TextIn(m, lang)).replace(QChar('\n'), " / "));
        y += rowHeight;
      }
      painter.setFont(mt::ProgramFont(f ? "Fixedsys" : "Comic Sans MS", 15));
      painter.setPen(QColor(0, 0, 128));
      painter.drawText(8 + f * 700, y, "|" + mt::QText(mt::TextIn(mt::word::ClubHeaderRating, lang)) + "|");
    }
    painter.setPen(QColor(200, 200, 200));
    painter.drawLine(0, top + blockHeight - 2, sheet.width(), top + blockHeight - 2);
  }
  painter.end();
  if (!sheet.save(QString::fromLocal8Bit(out))) {
    std::fprintf(stderr, "cannot write %s\n", out);
    return 1;
  }
  return 0;
}
