// The local top ten window driven offscreen: the places of a player list in
// order, where and in which colour they are written, an incorrect file, the
// animations beside the scroll, the keys and the language.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QMovie>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "lang/apply_language.h"
#include "platform/clock.h"
#include "presentation/cards_button.h"
#include "presentation/resource_library.h"
#include "records/standing.h"
#include "records/top_ten_window.h"
#include "tests/support/dialog_keys.h"
#include "tests/records/sample_player_list.h"
#include "tests/records/without_program_pictures.h"
#include "tests/support/installed_clock.h"

namespace mt {
namespace {

namespace fs = std::filesystem;

using test::InstalledClock;
using test::SampleListBytes;

// Each test gets a fresh list file in the temp directory, named after the process id and holding
// the sealed sample list, with English as the current language. TearDown sets English again,
// because RelabelsOnALanguageSwitch switches to Russian, and then removes the file.
class TopTenWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitProgramResources();
    SetCurrentLanguage(ENG);
    path = (fs::temp_directory_path() / ("top_ten_" + std::to_string(::getpid()) + ".clb")).string();
    Write(SampleListBytes());
  }
  void TearDown() override {
    SetCurrentLanguage(ENG);
    fs::remove(path);
  }
  void Write(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }

  // Returns only the texts, in Texts() order: the title, the two headings, then the number, name
  // and score of each place.
  static QStringList TextsOf(const TFormTopTen& window) {
    QStringList texts;
    for (const TopTenText& text : window.Texts()) texts << text.text;
    return texts;
  }

  InstalledClock clock;
  std::string path;
  DesignOptions design;
};

TEST_F(TopTenWindowTest, ShowsTheTenPlacesInOrder) {
  // The second argument picks the kind of list, false giving the local-games title. Place k shows
  // k, the sample name and 1100 − 100k.
  TFormTopTen window(path, false, design, false);
  window.show();
  QStringList expected = {"WINDOWS. LOCAL GAMES WITH PC", "Top Ten", "Score"};
  const QStringList names = {"Top01", "Вера", "Top03", "Top04", "Top05", "Top06", "Top07", "Top08", "Top09", "Top10"};
  for (int k = 1; k <= 10; ++k) expected << QString::number(k) + '.' << names[k - 1] << QString::number(1100 - 100 * k);
  EXPECT_EQ(TextsOf(window), expected);
  EXPECT_EQ(window.windowTitle(), "Top Ten");
}

TEST_F(TopTenWindowTest, PlacesAndColoursOfTheTexts) {
  // TopTenTexts works on the list read from the file, with no window; true asks for the network
  // title.
  const std::vector<TopTenText> texts = TopTenTexts(ReadTopTen(path), true);
  // 33 texts: 3 headings plus 3 for each of the 10 places.
  ASSERT_EQ(texts.size(), 33u);
  EXPECT_EQ(texts[0].text, "WINDOWS. NET GAMES");
  EXPECT_EQ(texts[0].box.left(), 0);
  EXPECT_EQ(texts[0].box.right() + 1, kTopTenPictureWidth);
  EXPECT_EQ(texts[0].box.top(), 85);
  EXPECT_TRUE(texts[0].bold);
  for (int head = 0; head < 3; ++head) EXPECT_EQ(texts[head].colour, QColor(128, 0, 0)) << head;
  EXPECT_EQ(texts[1].box.left(), 70);
  EXPECT_EQ(texts[1].box.right() + 1, 230);
  EXPECT_EQ(texts[2].box.left(), 250);
  EXPECT_EQ(texts[2].box.right() + 1, 400);
  // Place p starts at y = 150 + 33(p − 1), so place 10 sits at 447. Its number is at x 70 and its
  // name at 95, and the score is right-aligned to end at 380. The first three places are red and
  // the rest navy.
  for (int p = 1; p <= 10; ++p) {
    const TopTenText& number = texts[3 * p];
    const TopTenText& name = texts[3 * p + 1];
    const TopTenText& score = texts[3 * p + 2];
    const int y = 150 + 33 * (p - 1);
    const QColor colour = p <= 3 ? QColor(255, 0, 0) : QColor(0, 0, 128);
    EXPECT_EQ(number.box.topLeft(), QPoint(70, y)) << p;
    EXPECT_EQ(name.box.topLeft(), QPoint(95, y)) << p;
    EXPECT_EQ(score.box.right() + 1, 380) << p;
    EXPECT_TRUE(score.alignment & Qt::AlignRight) << p;
    for (const TopTenText* text : {&number, &name, &score}) EXPECT_EQ(text->colour, colour) << p;
  }
}

TEST_F(TopTenWindowTest, ThePicturesTextsAreDrawnInTheirColours) {
  TFormTopTen window(path, false, design, false);
  window.show();
  const QImage picture = window.Picture();
  // Looks through a box of the drawn picture for one pixel of the given colour, so the colours are
  // checked in the image itself and not only in the text list. Index 3p + 1 is place p's name,
  // giving 4 and 31.
  const auto holds = [&picture](const QRect& box, const QColor& colour) {
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (QColor(picture.pixel(x, y)) == colour) return true;
    return false;
  };
  const std::vector<TopTenText>& texts = window.Texts();
  EXPECT_TRUE(holds(texts[4].box, QColor(255, 0, 0)));    // place 1's name
  EXPECT_FALSE(holds(texts[4].box, QColor(0, 0, 128)));
  EXPECT_TRUE(holds(texts[31].box, QColor(0, 0, 128)));  // place 10's name
  EXPECT_TRUE(holds(texts[0].box, QColor(128, 0, 0)));    // the title
}

TEST_F(TopTenWindowTest, AnIncorrectFileShowsAnEmptyTable) {
  std::string bytes = SampleListBytes();
  // Changing one byte of the Top05 entry after the list was sealed makes the file incorrect. The
  // window then shows only the headings, and a missing file gives the same, here under the network
  // title.
  bytes[bytes.find("Top05")] = 'X';
  Write(bytes);
  TFormTopTen damaged(path, false, design, false);
  damaged.show();
  EXPECT_EQ(TextsOf(damaged), (QStringList{"WINDOWS. LOCAL GAMES WITH PC", "Top Ten", "Score"}));

  fs::remove(path);
  TFormTopTen missing(path, true, design, false);
  missing.show();
  EXPECT_EQ(TextsOf(missing), (QStringList{"WINDOWS. NET GAMES", "Top Ten", "Score"}));
}

// The GIF a label plays, as the bytes its movie reads; empty without a movie.
QByteArray PlayedOn(const QWidget& window, const char* label) {
  const auto* found = window.findChild<QLabel*>(label);
  if (!found || !found->movie()) return {};
  // The movie's device must be a QBuffer over the GIF bytes; any other device yields empty bytes.
  const auto* buffer = qobject_cast<const QBuffer*>(found->movie()->device());
  return buffer ? buffer->data() : QByteArray();
}

QByteArray Builtin(const char* name) {
  QByteArray bytes;
  // LoadLibraryGif fills the bytes and reports whether the named picture was found; a miss is
  // recorded as a failure, but the empty bytes are still returned.
  EXPECT_TRUE(LoadLibraryGif(name, QString(), bytes)) << name;
  return bytes;
}

// The cup plays GTopTen for both kinds of list, and the emblem plays GClubG for network lists and
// GClubF for local ones. Each label lies inside the window, clear of the scroll picture Image1,
// the OK button and the other label, and has the size of its movie's frame.
TEST_F(TopTenWindowTest, TheCupAndTheEmblemOfTheKindOfPlayStandBesideTheScroll) {
  for (const bool netList : {false, true}) {
    TFormTopTen window(path, netList, design, true);
    window.show();
    EXPECT_EQ(PlayedOn(window, "ImageTopTen"), Builtin("GTopTen")) << netList;
    EXPECT_EQ(PlayedOn(window, "ImageClub"), Builtin(netList ? "GClubG" : "GClubF")) << netList;
    const QRect scroll = window.findChild<QLabel*>("Image1")->geometry();
    const QRect ok = window.findChild<QWidget*>("Button1")->geometry();
    for (const char* name : {"ImageTopTen", "ImageClub"}) {
      const auto* label = window.findChild<QLabel*>(name);
      ASSERT_NE(label, nullptr) << name;
      EXPECT_TRUE(label->isVisible()) << name;
      EXPECT_TRUE(window.rect().contains(label->geometry())) << name;
      EXPECT_FALSE(label->geometry().intersects(scroll)) << name << " covers the scroll";
      EXPECT_FALSE(label->geometry().intersects(ok)) << name;
      EXPECT_EQ(label->movie()->currentImage().size(), label->size()) << name;
    }
    EXPECT_FALSE(window.findChild<QLabel*>("ImageTopTen")->geometry().intersects(
        window.findChild<QLabel*>("ImageClub")->geometry()));
    EXPECT_TRUE(window.rect().contains(ok));
  }
}

TEST_F(TopTenWindowTest, TheAnimationsRunOnlyWhenAnimationIsOn) {
  for (const bool animate : {true, false}) {
    TFormTopTen window(path, false, design, animate);
    window.show();
    // The quarter-second wait lets queued events run so the movies can start. Without animation
    // each movie stays stopped on frame 0, yet that frame is still shown.
    QTest::qWait(250);
    for (const char* name : {"ImageTopTen", "ImageClub"}) {
      const QMovie* movie = window.findChild<QLabel*>(name)->movie();
      ASSERT_NE(movie, nullptr) << name;
      EXPECT_EQ(movie->state(), animate ? QMovie::Running : QMovie::NotRunning) << name;
      if (!animate) {
        EXPECT_EQ(movie->currentFrameNumber(), 0) << name;
        EXPECT_FALSE(movie->currentPixmap().isNull()) << name << " shows its first frame";
      }
    }
  }
}

TEST_F(TopTenWindowTest, WithoutTheProgramsPicturesTheLabelsStayEmpty) {
  // While this guard lives LoadLibraryGif fails, as the assertion confirms before the window is
  // built.
  const test::WithoutProgramPictures without;
  QByteArray bytes;
  ASSERT_FALSE(LoadLibraryGif("GTopTen", QString(), bytes));
  TFormTopTen window(path, true, design, true);
  window.show();
  QApplication::processEvents();
  for (const char* name : {"ImageTopTen", "ImageClub"}) {
    const auto* label = window.findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->movie(), nullptr) << name;
    EXPECT_TRUE(label->pixmap().isNull()) << name;
  }
  // The plain scroll stands in, with the texts on it.
  EXPECT_EQ(window.Texts().size(), 33u);
  // The middle of the picture at y 300 is opaque and differs from the window background, so
  // something is drawn there even with no program pictures.
  EXPECT_EQ(QColor(window.Picture().pixel(kTopTenPictureWidth / 2, 300)).alpha(), 255);
  EXPECT_NE(QColor(window.Picture().pixel(kTopTenPictureWidth / 2, 300)),
            window.palette().color(QPalette::Window));
}

TEST_F(TopTenWindowTest, EscapeEnterAndOkClose) {
  // Button1 is the OK button, as in the layout test above.
  test::ExpectEscapeEnterAndOkClose([&] { return std::make_unique<TFormTopTen>(path, false, design, false); },
                                    "Button1");
}

TEST_F(TopTenWindowTest, AltOPressesOk) {
  TFormTopTen window(path, false, design, false);
  test::ExpectAltOPressesOk(window, "Button1");
}

TEST_F(TopTenWindowTest, RelabelsOnALanguageSwitch) {
  TFormTopTen window(path, false, design, false);
  window.show();
  // The switch happens while the window is open. Once the events have run, the window title and
  // the two headings are in Russian, while the title text in texts[0] stays as it was.
  SetLanguage(RUS);
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), "Лучшая десятка");
  ASSERT_GE(window.Texts().size(), 3u);
  EXPECT_EQ(window.Texts()[1].text, "Лучшая десятка");
  EXPECT_EQ(window.Texts()[2].text, "Счет");
  EXPECT_EQ(window.Texts()[0].text, "WINDOWS. LOCAL GAMES WITH PC");
}

}  // namespace
}  // namespace mt
