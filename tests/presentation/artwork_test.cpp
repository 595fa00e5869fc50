// Every picture and sound the program asks for by name is in the library
// the build made, and readable.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "presentation/card_pictures.h"
#include "presentation/card_tables.h"
#include "presentation/resource_library.h"
#include "util/wav.h"

namespace mt {
namespace {

class Artwork : public ::testing::Test {
 protected:
  Artwork() {
    InitProgramResources();
    SetLibraryFolders({QCoreApplication::applicationDirPath() + "/", QString()});
  }
  static bool IsWav(const QByteArray& data) {
    return ParseWav(std::string_view(data.constData(), static_cast<size_t>(data.size()))).has_value();
  }
};

TEST_F(Artwork, TheProgramsOwnSoundsAndPictures) {
  ResourceLibrary own{QString()};
  for (const char* sound : {"WTasoKo", "WHodsDo", "WKoloNo", "WPlMore", "WKoGutX", "WNichya", "WKoBadX", "WWrongs",
                            "WOpenFo", "WToMenK", "WKoGood", "WKoBads", "WFiBest", "WFiGood", "WFiBads", "STimerA",
                            "STimerB"})
    EXPECT_TRUE(IsWav(own.Data("wav", sound))) << sound;
  for (const char* picture :
       {"LightY", "LightR", "RamkaCGSm", "RamkaCGBg", "RamkaCBSm", "RamkaCBBg", "RamkaERSm", "RamkaERBg", "SPBlue",
        "SPGreen", "SPRed", "SPYellow", "SPFiolet", "SPBlueB", "SPGreenB", "SPRedB", "SPYellowB", "SPFioletB",
        "Hand_Right", "GTimerR", "GTimerY", "AdvBar3", "GKolodaSmall", "GKolodaSmallB", "GIFBackGr", "GFree", "R29_L",
        "R29_R", "R29_2", "R44_L", "R44_R", "R44_2", "R59_L", "R59_R", "R59_2", "QR29_L", "QR29_R", "QR29_2",
        "QR44_L", "QR44_R", "QR44_2", "QR59_L", "QR59_R", "QR59_2", "CURARROW", "CURHAND", "CURWAIT", "CUREDIT",
        "CherB", "BubiB", "KresB", "PikiB"})
    EXPECT_FALSE(own.Image("png", picture).isNull()) << picture;
  for (const char* bitmap : {"Cher", "Bubi", "Kres", "Piki", "Ob01Mo", "Ob07Su"})
    EXPECT_FALSE(own.Image("bmp", bitmap).isNull()) << bitmap;
  EXPECT_EQ(own.Image("jpeg", "FonG").size(), QSize(760, 500));
  EXPECT_EQ(own.Image("jpeg", "FonGB").size(), QSize(1520, 1000));
}

TEST_F(Artwork, EveryBackAndBackground) {
  ResourceLibrary own{QString()};
  ResourceLibrary cardsB("ZorCards06B.dll");
  ResourceLibrary backgrounds("ZorBackG03.dll");
  ASSERT_TRUE(cardsB.IsOpen());
  ASSERT_TRUE(backgrounds.IsOpen());
  for (int style = 0; style < kBackStyles; ++style) {
    for (int back = 1; back <= kBackStyleTable[style].backs; ++back) {
      const QString small = BackResourceName(style, back, 1, true);
      EXPECT_FALSE((style == 0 ? own.Image("bmp", small) : cardsB.Image("png", small)).isNull()) << qPrintable(small);
      EXPECT_EQ((style == 0 ? own : cardsB).Image("png", BackResourceName(style, back, 2, true)).size(),
                QSize(146, 198));
      EXPECT_EQ(cardsB.Image("png", BackResourceName(style, back, 2, false)).size(), QSize(126, 198));
    }
  }
  for (int kind = 1; kind <= kBackgroundKinds; ++kind) {
    for (int colour = 0; colour < 7; ++colour) {
      if (kind == 2 && colour == 0) continue;  // the built-in one
      EXPECT_EQ(backgrounds.Image("jpeg", BackgroundResourceName(kind, colour, true)).size(), QSize(760, 500));
      EXPECT_EQ(backgrounds.Image("jpeg", BackgroundResourceName(kind, colour, false)).size(), QSize(1520, 1000));
    }
  }
}

TEST_F(Artwork, EveryFaceOfEveryDeck) {
  for (int deck = 0; deck < kDecks; ++deck) {
    ResourceLibrary library(QString::fromLatin1(kDeckTable[deck].library.data(),
                                                static_cast<qsizetype>(kDeckTable[deck].library.size())));
    ASSERT_TRUE(library.IsOpen()) << deck;
    const QSize large(kDeckTable[deck].wide ? 146 : 126, 198);
    for (int n = 1; n <= kDeckSize; ++n) {
      const Card card = CardFromNumber(n);
      EXPECT_EQ(library.Image("png", FaceResourceName(deck, card, true)).size(), large) << deck << " " << n;
      const QString small = FaceResourceName(deck, card, false);
      EXPECT_EQ(library.Image(deck == 0 ? "bmp" : "png", small).size(), QSize(69, 94)) << deck << " " << n;
    }
  }
}

TEST_F(Artwork, SkinAndVoices) {
  ResourceLibrary skin("ZorCGraph1.dll");
  ASSERT_TRUE(skin.IsOpen());
  for (const char* suffix : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"}) {
    for (const char* base : {"GFormOpt", "GFormSpeed", "GFormPass", "GFormEndG", "GFormHistory", "GFormAcc1",
                             "GFormAdv", "GFormThank", "Options", "Speed", "Passport", "History", "MyAccount",
                             "MyAccountR", "ZorGamesChat", "OurGames", "SupportUs"})
      EXPECT_FALSE(skin.Image("png", QString(base) + suffix).isNull()) << base << suffix;
  }
  EXPECT_FALSE(skin.Image("jpeg", "BGLilu").isNull());
  EXPECT_EQ(skin.Image("png", "GTouch").size(), QSize(3000, 100));

  ResourceLibrary voices("ZorCVoice3.dll");
  ASSERT_TRUE(voices.IsOpen());
  for (const char* suffix : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"})
    for (int n = 1; n <= kDeckSize; ++n) {
      const std::string name = VoiceName(CardFromNumber(n), suffix);
      EXPECT_TRUE(IsWav(voices.Data("wav", QString::fromStdString(name)))) << name;
    }
}

}  // namespace
}  // namespace mt
