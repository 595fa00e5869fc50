#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRawFont>
#include <QSet>
#include <string>
#include <vector>

#include "lang/apply_language.h"
#include "lang/text_tables.h"
#include "platform/fonts.h"

namespace mt {
namespace {

// Every character of every text, in every language, must have a glyph in one
// of the families that stand for each of the program's faces.
TEST(Fonts, EveryTextOfEveryLanguageHasItsGlyphs) {
  QSet<char32_t> characters;
  auto collect = [&](const char* text) {
    for (char32_t c : QString::fromUtf8(text).toUcs4())
      if (c > 0x20) characters.insert(c);
  };
  for (int i = 0; i < kMessageCount; ++i)
    for (int lang = 0; lang < kLanguages; ++lang) collect(kMessageTexts[i][lang]);
  for (int i = 0; i < kWordCount; ++i)
    for (int lang = 0; lang < kLanguages; ++lang) collect(kWordTexts[i][lang]);
  for (int lang = 0; lang < kLanguages; ++lang) collect(std::string(LanguageName(lang)).c_str());

  for (const char* face : {"Comic Sans MS", "Arial", "Courier New", "Fixedsys", "Times New Roman"}) {
    std::vector<QRawFont> fonts;
    for (const QString& family : FontFamiliesFor(face)) {
      QFont font(family);
      font.setPixelSize(16);
      const QRawFont raw = QRawFont::fromFont(font);
      ASSERT_TRUE(raw.isValid()) << family.toStdString();
      EXPECT_EQ(raw.familyName(), family) << "not installed: " << family.toStdString();
      fonts.push_back(raw);
    }
    for (char32_t c : characters) {
      bool found = false;
      for (const QRawFont& raw : fonts) found = found || raw.supportsCharacter(c);
      EXPECT_TRUE(found) << face << " lacks U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

TEST(Fonts, ProgramFaceMapsToInstalledFonts) {
  EXPECT_EQ(FontFamiliesFor("comic sans ms").front(), "Comic Neue");
  EXPECT_EQ(FontFamiliesFor("Courier New").front(), "Liberation Mono");
  EXPECT_EQ(FontFamiliesFor("Some Face").front(), "Some Face");
  const QFont font = ProgramFont("Comic Sans MS", 20, true);
  EXPECT_EQ(font.pixelSize(), 20);
  EXPECT_TRUE(font.bold());
  EXPECT_EQ(font.families(), FontFamiliesFor("Comic Sans MS"));
  // The Korean text gets real glyphs, not boxes: its width is that of the glyphs.
  const QFontMetrics metrics(font);
  EXPECT_GT(metrics.horizontalAdvance(QString::fromUtf8("새 플레이어")), 50);
}

// A Chinese, Japanese or Korean character takes two cells of a fixed-pitch
// text, every other character one.
int Cells(char32_t c) {
  const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                    (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
  return wide ? 2 : 1;
}

// The club members header lines up with the fixed-pitch rows under it only
// when every character fills its cells exactly, in every language.
TEST(Fonts, TheClubHeaderKeepsItsColumnsInEveryLanguage) {
  for (const int pixels : {11, 13, 16}) {
    const QFontMetricsF metrics(ProgramFont("Fixedsys", pixels));
    const qreal cell = metrics.horizontalAdvance(QChar('0'));
    for (const Word header : {word::ClubHeaderScore, word::ClubHeaderRating}) {
      for (int lang = 0; lang < kLanguages; ++lang) {
        const QString text = QText(TextIn(header, lang));
        SCOPED_TRACE(std::to_string(pixels) + " px, " + std::string(LanguageCode(lang)) + ": " + text.toStdString());
        int cells = 0;
        for (const char32_t c : text.toUcs4()) cells += Cells(c);
        EXPECT_NEAR(metrics.horizontalAdvance(text), cells * cell, 0.01);
      }
    }
  }
}

}  // namespace
}  // namespace mt
