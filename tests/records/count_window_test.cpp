// The count window driven offscreen: the caption, the seven texts beside
// their names, the animations and the account picture, the keys and the
// language; and the deal counter's balloon.

#include "records/count_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QMovie>
#include <QTest>
#include <memory>

#include "lang/apply_language.h"
#include "platform/clock.h"
#include "presentation/resource_library.h"
#include "tests/records/without_program_pictures.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/installed_clock.h"

namespace mt {
namespace {

using test::InstalledClock;

// Seven texts in the order of the window's rows 1 to 7; the window shows them as given, so they
// are compared as strings.
const TCount kSample = {"47", "7", "120", "-8", "112", "  1,50", "  1,38"};
// "Вера" in code page 1251, filled to 20 bytes.
const std::string kName = std::string("\xC2\xE5\xF0\xE0") + std::string(16, ' ');

// SetUp loads the program's resources and English. TearDown switches back to English so that a
// test which changes the language does not pass it on to the next test.
class CountWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitProgramResources();
    SetCurrentLanguage(ENG);
  }
  void TearDown() override { SetCurrentLanguage(ENG); }

  // A missing label yields "<no name>" instead of a null dereference, so a failed lookup shows up
  // as a text mismatch.
  static QString LabelText(const QWidget& window, const QString& name) {
    const auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
  }

  InstalledClock clock;
  DesignOptions design;
};

TEST_F(CountWindowTest, ShowsTheRecordBesideItsNames) {
  TFormCount window(kName, kSample, CountGame::Computer, design, false);
  window.show();
  // The name's 16 filling blanks do not appear after it in the title.
  EXPECT_EQ(window.windowTitle(), "Player:  Вера");
  EXPECT_EQ(LabelText(window, "Label1"), "Information about game");
  const std::vector<std::pair<QString, QString>> rows = {
      {"General number of game:", "47"}, {"Number of round in a current cycle:", "7"},
      {"The initial score:", "120"},     {"The current score:", "-8"},
      {"The general score:", "112"},     {"The initial rating:", "  1,50"},
      {"The current rating:", "  1,38"},
  };
  // Row k's name is in Label{k}a and its value in Label{k}b, for k from 1 to 7.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const QString row = QString::number(k + 1);
    EXPECT_EQ(LabelText(window, "Label" + row + 'a'), rows[k].first) << k + 1;
    EXPECT_EQ(LabelText(window, "Label" + row + 'b'), rows[k].second) << k + 1;
  }
}

TEST_F(CountWindowTest, ATournamentSeatShowsNoCycleAndNoCurrentRating) {
  // A tournament seat's texts come from CountOf, so the window shows its "-" cycle and "?" current
  // rating unchanged, and a short name is used as it stands.
  TFormCount window("Mr.X", CountOf(CountGame::Tournament, {5, 4, -7, 120, 2.5}), CountGame::Tournament, design,
                    false);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Player:  Mr.X");
  EXPECT_EQ(LabelText(window, "Label2b"), "-");
  EXPECT_EQ(LabelText(window, "Label7b"), "?");
}

TEST_F(CountWindowTest, EveryTextFitsItsLabelInEveryLanguage) {
  TFormCount window(kName, kSample, CountGame::Computer, design, false);
  window.show();
  // After each switch, processEvents runs before the labels are measured, so the relabelling that
  // the switch causes has taken place; no label text may be wider than its label.
  for (const int language : {ENG, RUS, DEU, FRA, SPA, CHI, ITA, CZE, JAP, KOR}) {
    SetLanguage(language);
    QApplication::processEvents();
    for (QLabel* label : window.findChildren<QLabel*>())
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
          << LanguageCode(language).data() << " " << label->objectName().toStdString();
  }
}

// The GIF a label plays, as the bytes its movie reads; empty without a movie.
QByteArray PlayedOn(const QWidget& window, const QString& label) {
  // Only a movie that reads from a QBuffer yields bytes; a label without a movie, or a movie read
  // from any other device, gives an empty array.
  const auto* found = window.findChild<QLabel*>(label);
  if (!found || !found->movie()) return {};
  const auto* buffer = qobject_cast<const QBuffer*>(found->movie()->device());
  return buffer ? buffer->data() : QByteArray();
}

QByteArray Builtin(const QString& name) {
  QByteArray bytes;
  // An empty second argument is passed. A failed load is recorded against the name, and the bytes
  // stay empty.
  EXPECT_TRUE(LoadLibraryGif(name, QString(), bytes)) << name.toStdString();
  return bytes;
}

TEST_F(CountWindowTest, TheEmblemsOfTheKindOfGameInEachDesign) {
  struct Case {
    CountGame game;
    bool dark;
    QStringList emblems;
  };
  // The count picture is always GGenCount. The light design uses the GClub emblems and the dark
  // design the Gif ones: two for computer and club games, one for network and tournament games. An
  // unused second label has no movie and is hidden.
  const std::vector<Case> cases = {
      {CountGame::Computer, false, {"GClubC", "GClubF"}}, {CountGame::Network, false, {"GClubG"}},
      {CountGame::Tournament, false, {"GClubE"}},         {CountGame::Computer, true, {"GifC", "GifF"}},
      {CountGame::Network, true, {"GifG"}},               {CountGame::Tournament, true, {"GifE"}},
      {CountGame::ClubAccount, false, {"GClubA", "GClubB"}}, {CountGame::ClubAccount, true, {"GifA", "GifB"}},
  };
  for (const Case& c : cases) {
    // The flag is set on the fixture's options before each window is built, because the window
    // takes its design when it is constructed.
    design.darkDesign = c.dark;
    TFormCount window(kName, kSample, c.game, design, true);
    window.show();
    const std::string what = c.emblems.join(' ').toStdString();
    EXPECT_EQ(PlayedOn(window, "ImageCount"), Builtin("GGenCount")) << what;
    for (int k = 0; k < 2; ++k) {
      const QString label = QStringLiteral("ImageClub%1").arg(k + 1);
      if (k < c.emblems.size()) {
        EXPECT_EQ(PlayedOn(window, label), Builtin(c.emblems[k])) << what;
        EXPECT_TRUE(window.findChild<QLabel*>(label)->isVisible()) << what;
      } else {
        EXPECT_TRUE(PlayedOn(window, label).isEmpty()) << what;
        EXPECT_FALSE(window.findChild<QLabel*>(label)->isVisible()) << what;
      }
    }
  }
}

TEST_F(CountWindowTest, TheAnimationsRunOnlyWhenAnimationIsOn) {
  for (const bool animate : {true, false}) {
    TFormCount window(kName, kSample, CountGame::Computer, design, animate);
    window.show();
    // The wait gives running movies time to advance. With animation off, each movie still exists
    // but stays on frame 0.
    QTest::qWait(250);
    for (const char* name : {"ImageCount", "ImageClub1", "ImageClub2"}) {
      const QMovie* movie = window.findChild<QLabel*>(name)->movie();
      ASSERT_NE(movie, nullptr) << name;
      EXPECT_EQ(movie->state(), animate ? QMovie::Running : QMovie::NotRunning) << name;
      if (!animate) {
        EXPECT_EQ(movie->currentFrameNumber(), 0) << name;
      }
    }
  }
}

TEST_F(CountWindowTest, TheAccountPictureCarriesTheLampOfNoAccount) {
  TFormCount window(kName, kSample, CountGame::Network, design, false);
  window.show();
  const auto* account = window.findChild<QLabel*>("ImageAccount");
  ASSERT_NE(account, nullptr);
  QImage picture;
  ASSERT_TRUE(LoadLibraryImage("Account48", QString(), picture));
  // The loaded image and the label's pixmap may differ in pixel format, so both are converted to
  // ARGB32 before comparing.
  EXPECT_EQ(account->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
            picture.convertToFormat(QImage::Format_ARGB32));
  const auto* lamp = account->findChild<QLabel*>("ImageLamp");
  ASSERT_NE(lamp, nullptr);
  // The lamp is a child of the account picture and covers its top-right 24 by 24 corner.
  EXPECT_EQ(lamp->geometry(), QRect(24, 0, 24, 24));
  ASSERT_TRUE(LoadLibraryImage("LampR24", QString(), picture));
  EXPECT_EQ(lamp->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
            picture.convertToFormat(QImage::Format_ARGB32));
}

// Every label, picture and the button inside the window, none on another.
TEST_F(CountWindowTest, NothingOverlaps) {
  for (const CountGame game : {CountGame::Computer, CountGame::Network}) {
    TFormCount window(kName, kSample, game, design, false);
    window.show();
    std::vector<QWidget*> parts;
    // Only direct, visible children are compared; ImageLamp sits inside ImageAccount and is
    // checked in its own test.
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible()) parts.push_back(child);
    // A floor on the number of parts found, so that a window that lost its widgets cannot pass by
    // having nothing to compare.
    ASSERT_GE(parts.size(), 19u);
    for (std::size_t a = 0; a < parts.size(); ++a) {
      EXPECT_TRUE(window.rect().contains(parts[a]->geometry())) << parts[a]->objectName().toStdString();
      for (std::size_t b = a + 1; b < parts.size(); ++b)
        EXPECT_FALSE(parts[a]->geometry().intersects(parts[b]->geometry()))
            << parts[a]->objectName().toStdString() << " on " << parts[b]->objectName().toStdString();
    }
  }
}

TEST_F(CountWindowTest, WithoutTheProgramsPicturesThePicturesStayEmpty) {
  // The guard holds for the test's scope, and the failed load just after it confirms that the
  // pictures really are gone before the window is built.
  const test::WithoutProgramPictures without;
  QByteArray bytes;
  ASSERT_FALSE(LoadLibraryGif("GGenCount", QString(), bytes));
  TFormCount window(kName, kSample, CountGame::Computer, design, true);
  window.show();
  QApplication::processEvents();
  for (const char* name : {"ImageCount", "ImageClub1", "ImageClub2", "ImageAccount", "ImageLamp"}) {
    const auto* label = window.findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->movie(), nullptr) << name;
    EXPECT_TRUE(label->pixmap().isNull()) << name;
  }
  // The texts are still shown when every picture is missing.
  EXPECT_EQ(LabelText(window, "Label1b"), "47");
}

TEST_F(CountWindowTest, EscapeEnterAndOkClose) {
  // The factory lets the helper build the windows it needs; "Button1" is the OK button.
  test::ExpectEscapeEnterAndOkClose(
      [&] { return std::make_unique<TFormCount>(kName, kSample, CountGame::Computer, design, false); }, "Button1");
}

TEST_F(CountWindowTest, RelabelsOnALanguageSwitch) {
  TFormCount window(kName, kSample, CountGame::Computer, design, false);
  window.show();
  SetLanguage(RUS);
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), "Игрок:  Вера");
  EXPECT_EQ(LabelText(window, "Label1"), "Информация об игре");
  EXPECT_EQ(LabelText(window, "Label1a"), "Всего игр:");
  EXPECT_EQ(LabelText(window, "Label2a"), "Номер игры в текущем цикле:");
  EXPECT_EQ(LabelText(window, "Label7a"), "Текущий рейтинг:");
  // Values are not translated; only the names and the title change, and the title keeps the
  // player's name.
  EXPECT_EQ(LabelText(window, "Label1b"), "47");
}

TEST_F(CountWindowTest, TheBalloonJoinsItsLinesWithOneLineBreak) {
  struct Case {
    CountGame game;
    std::int64_t deals;
    QString text;
  };
  // The title is "Current game", and the lines are joined by a single "\n" with no break after the
  // last one.
  const std::vector<Case> cases = {
      {CountGame::Computer, 20, "General number of game: 20\nNumber of round in a current cycle: 20 / 20"},
      {CountGame::Network, 5,
       "General number of game: 5\nNumber of round in a current cycle: 5 / 20\n"
       "Number of round in a current session: 1 / 2"},
      {CountGame::Tournament, 9, "General number of game: 9\nNumber of round in a current session: 1 / 1"},
  };
  for (const Case& c : cases) {
    const DealBalloonText balloon = DealBalloonTexts(c.game, {c.deals});
    EXPECT_EQ(balloon.title, "Current game");
    EXPECT_EQ(balloon.text, c.text) << c.deals;
  }
  // No window is involved here: the text is built at the call, in the language current at that
  // moment, and TearDown restores English.
  SetCurrentLanguage(RUS);
  EXPECT_EQ(DealBalloonTexts(CountGame::Computer, {3}).text, "Всего игр: 3\nНомер игры в текущем цикле: 3 / 20");
}

}  // namespace
}  // namespace mt
