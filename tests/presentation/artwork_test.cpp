// Every picture and sound the program asks for by name is in the library
// the build made, and readable.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QMovie>
#include <string>
#include <utility>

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
        "CherB", "BubiB", "KresB", "PikiB", "GTourOn", "GTourOff", "GAcNoM", "GAcNoF"})
    EXPECT_FALSE(own.Image("png", picture).isNull()) << picture;
  for (const char* bitmap : {"Cher", "Bubi", "Kres", "Piki", "Ob01Mo", "Ob07Su"})
    EXPECT_FALSE(own.Image("bmp", bitmap).isNull()) << bitmap;
  EXPECT_EQ(own.Image("jpeg", "FonG").size(), QSize(760, 500));
  EXPECT_EQ(own.Image("jpeg", "FonGB").size(), QSize(1520, 1000));
}

// A GIF the menu plays: readable, animated and of the size it is laid out for.
void ExpectAnimation(const ResourceLibrary& library, const char* name, QSize size) {
  QByteArray bytes = library.Data("gif", name);
  QBuffer buffer(&bytes);
  QMovie movie(&buffer, "gif");
  ASSERT_TRUE(movie.isValid()) << name;
  EXPECT_GT(movie.frameCount(), 1) << name;
  ASSERT_TRUE(movie.jumpToFrame(0)) << name;
  EXPECT_EQ(movie.currentImage().size(), size) << name;
  EXPECT_EQ(movie.loopCount(), -1) << name << " plays for ever";
}

TEST_F(Artwork, TheMenusAndTheStartScreensPictures) {
  ResourceLibrary own{QString()};
  const std::pair<const char*, QSize> exact[] = {
      {"GTitle", {300, 90}},     {"Logo", {60, 60}},        {"GCandleL", {100, 200}}, {"GCandleR", {100, 200}},
      {"GClockBG", {115, 64}},   {"GPolkaNw", {220, 54}},   {"GNews072", {72, 56}},   {"GChat072", {72, 72}},
      {"GRadioA", {146, 70}},    {"GRadioB", {146, 70}},    {"GRadioR", {146, 70}},   {"GRadioG", {146, 70}},
      {"GBClockP", {4, 16}},     {"LampR24", {24, 24}},     {"LampY24", {24, 24}},    {"LampG24", {24, 24}},
  };
  for (const auto& [name, size] : exact) EXPECT_EQ(own.Image("png", name).size(), size) << name;
  for (int k = 0; k < 4; ++k) {
    const QImage runner = own.Image("png", QStringLiteral("GRunner%1").arg(k));
    EXPECT_EQ(runner.size(), QSize(60, 70)) << k;
    EXPECT_EQ(QColor(runner.pixel(0, 0)), QColor(192, 192, 192)) << k << " stands on silver";
  }
  for (int k = 0; k < 6; ++k) EXPECT_EQ(own.Image("png", QStringLiteral("GFlame%1").arg(k)).size(), QSize(20, 30)) << k;
  for (int k = 0; k < 10; ++k)
    EXPECT_EQ(own.Image("png", QStringLiteral("GBClock%1").arg(k)).size(), QSize(18, 34)) << k;
  for (const char* icon : {"AdvGiftR", "AdvGiftG", "Android", "GooglePlay", "Earth48", "Stats", "Account48", "GHelp48",
                           "GTour48"}) {
    const QImage picture = own.Image("png", icon);
    EXPECT_EQ(picture.size(), QSize(48, 48)) << icon;
    EXPECT_TRUE(picture.hasAlphaChannel()) << icon;
  }
  const QImage account = own.Image("png", "Account48");
  for (int y = 0; y < 24; ++y)
    for (int x = 24; x < 48; ++x) ASSERT_EQ(qAlpha(account.pixel(x, y)), 0) << "the lamp's corner " << x << "," << y;
  for (const char* medal : {"GMEDAL01", "GMEDAL02", "GMEDAL03"}) {
    const QImage picture = own.Image("bmp", medal);
    EXPECT_EQ(picture.size(), QSize(24, 24)) << medal;
    EXPECT_EQ(QColor(picture.pixel(0, picture.height() - 1)), QColor(192, 192, 192)) << medal;
  }
  for (const char* suffix : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"}) {
    EXPECT_EQ(own.Image("png", QString("Cap") + suffix).size(), QSize(400, 70)) << suffix;
    EXPECT_EQ(own.Image("png", QString("Elite") + suffix).size(), QSize(350, 40)) << suffix;
    EXPECT_EQ(own.Image("png", QString("Net__") + suffix).size(), QSize(350, 40)) << suffix;
  }
  ExpectAnimation(own, "GSirenaB", QSize(30, 33));
  ExpectAnimation(own, "GSirenaR", QSize(30, 33));
  ExpectAnimation(own, "GifMenu1", QSize(160, 200));
  ExpectAnimation(own, "GifMenu2", QSize(160, 200));
  QByteArray bytes;
  EXPECT_TRUE(LoadLibraryGif("GifMenu1", QString(), bytes));
}

TEST_F(Artwork, TheAccountWindowsPictures) {
  ResourceLibrary own{QString()};
  for (const char* star : {"StarR0", "StarY0", "StarG0"}) ExpectAnimation(own, star, QSize(32, 32));
  const std::pair<const char*, QSize> exact[] = {
      {"GAcFrame", {216, 266}}, {"GNoPhoto", {200, 250}}, {"GSexM", {16, 16}}, {"GSexW", {16, 16}},
  };
  for (const auto& [name, size] : exact) EXPECT_EQ(own.Image("png", name).size(), size) << name;
  const QImage frame = own.Image("png", "GAcFrame");
  EXPECT_EQ(qAlpha(frame.pixel(108, 133)), 0) << "the photo shows through";
  EXPECT_EQ(qAlpha(frame.pixel(3, 133)), 255);
  for (const char* badge : {"GPrAbout", "GPrPhone", "GPrMail", "GPrWeb", "GPrSkype", "GPrOK", "GPrVK", "GPrTelegram",
                            "GPrFacebook", "GPrTwitter", "GPrInstagram", "GPrYouTube"})
    EXPECT_EQ(own.Image("png", badge).size(), QSize(24, 24)) << badge;
}

TEST_F(Artwork, TheChatWindowsPictures) {
  ResourceLibrary own{QString()};
  const std::pair<const char*, QSize> exact[] = {{"GNew", {44, 20}}, {"AdvButR", {40, 40}}, {"AdvButG", {40, 40}}};
  for (const auto& [name, size] : exact) EXPECT_EQ(own.Image("png", name).size(), size) << name;
  const QImage rest = own.Image("png", "AdvButR");
  const QImage hover = own.Image("png", "AdvButG");
  EXPECT_EQ(qAlpha(rest.pixel(0, 0)), 0) << "round, on a clear ground";
  const QColor restBody = rest.pixelColor(8, 28);
  const QColor hoverBody = hover.pixelColor(8, 28);
  EXPECT_GT(restBody.red(), restBody.green()) << "red at rest";
  EXPECT_GT(hoverBody.green(), hoverBody.red()) << "green under the pointer";
}

TEST_F(Artwork, TheRecordWindowsPictures) {
  ResourceLibrary own{QString()};
  const QImage scroll = own.Image("png", "GSvitok");
  ASSERT_EQ(scroll.size(), QSize(450, 500));
  // The window writes its texts on the sheet: parchment under them, light
  // enough for dark red and navy letters.
  for (const QPoint at : {QPoint(225, 100), QPoint(80, 160), QPoint(370, 160), QPoint(225, 300), QPoint(80, 460),
                          QPoint(370, 460)}) {
    const QColor paper(scroll.pixel(at));
    EXPECT_EQ(paper.alpha(), 255) << at.x() << "," << at.y();
    EXPECT_GT(paper.lightness(), 170) << at.x() << "," << at.y();
    EXPECT_GT(paper.red(), paper.blue()) << at.x() << "," << at.y() << " is warm";
  }
  ExpectAnimation(own, "GTopTen", QSize(100, 100));
  ExpectAnimation(own, "GGenCount", QSize(100, 80));
  for (const char* letter : {"A", "B", "C", "E", "F", "G"}) {
    ExpectAnimation(own, (std::string("GClub") + letter).c_str(), QSize(64, 64));
    ExpectAnimation(own, (std::string("Gif") + letter).c_str(), QSize(64, 64));
  }
}

// The end-of-game window's pictures: the animations run far enough to stop
// on the frame the window holds, and the place numbers cover the medal.
TEST_F(Artwork, TheEndOfGameWindowsPictures) {
  ResourceLibrary own{QString()};
  const std::pair<const char*, int> animations[] = {{"GEndBest", 26}, {"GEndGood", 25}, {"GEndBads", 4}};
  for (const auto& [name, frames] : animations) {
    ExpectAnimation(own, name, QSize(120, 120));
    QByteArray bytes = own.Data("gif", name);
    QBuffer buffer(&bytes);
    QMovie movie(&buffer, "gif");
    EXPECT_GE(movie.frameCount(), frames) << name;
    EXPECT_TRUE(movie.jumpToFrame(frames - 1)) << name;
  }
  const QImage medal = own.Image("png", "GMedal");
  EXPECT_EQ(medal.size(), QSize(64, 80));
  EXPECT_EQ(qAlpha(medal.pixel(0, medal.height() - 1)), 0) << "the medal stands on a clear ground";
  for (int place = 1; place <= 10; ++place) {
    const QString name = QStringLiteral("GPlace%1").arg(place, 2, 10, QLatin1Char('0'));
    const QImage number = own.Image("png", name);
    EXPECT_EQ(number.size(), medal.size()) << name.toStdString();
    int drawn = 0, offMedal = 0;
    for (int y = 0; y < number.height(); ++y)
      for (int x = 0; x < number.width(); ++x) {
        if (qAlpha(number.pixel(x, y)) == 0) continue;
        ++drawn;
        offMedal += qAlpha(medal.pixel(x, y)) == 0;
      }
    EXPECT_GT(drawn, 40) << name.toStdString();
    EXPECT_EQ(offMedal, 0) << name.toStdString() << " lies on the medal";
  }
  for (const char* zors : {"GZors128", "GZorsT128"}) {
    const QImage picture = own.Image("png", zors);
    EXPECT_EQ(picture.size(), QSize(128, 128)) << zors;
    EXPECT_TRUE(picture.hasAlphaChannel()) << zors;
  }
}

// The desktop icon beside the libraries, not packed into any of them.
TEST_F(Artwork, TheDesktopIcon) {
  for (const int size : {48, 128, 256}) {
    const QImage icon(QStringLiteral(MERVOLINA_ART_FOLDER "/icons/mervolina-terna-%1.png").arg(size));
    EXPECT_EQ(icon.size(), QSize(size, size)) << size;
  }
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
