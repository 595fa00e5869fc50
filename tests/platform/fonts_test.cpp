#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRawFont>
#include <QSet>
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

}  // namespace
}  // namespace mt
