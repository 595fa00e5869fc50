// The end-of-game window: what each result shows, in which size, colour and
// place; the window driven offscreen with its pictures and animations, the
// keys and the language.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/resource_library.h"
#include "records/end_game_window.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/installed_clock.h"

namespace mt {
namespace {

using test::InstalledClock;

// Colours of the lines other than the result and the reward in the light design: purple for first
// place, maroon for other places in the ten, navy for no place.
const QColor kPurple(128, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);
const QColor kYellow(255, 255, 0);

struct Case {
  const char* name;
  EndGameResult result;
  QString sound;
  QStringList lines;
  QString animation;
  std::optional<int> stopFrame;
  int stillFrame;
  QString club;
  QString place;  // empty: no medal
  QColor colour;  // of the lines other than the result and the reward
};

// The results are place, score, kind and reward. The first-place title differs by kind: Master
// against the computer, Bachelor on the network, Vice-President in a club game. A club place
// beyond ten puts the place into the result line, and a reward of -1 adds no reward line. Places
// in the ten stop their animation on frame 25 or 24; with no place the animation has no stop frame
// and stands on frame 3 when still.
const Case kCases[] = {
    {"first against the computer",
     {1, 350, EndGameKind::Computer, 0},
     "WFiBest",
     {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 350", "You become a Master of the Order!"},
     "GEndBest", 25, 25, "GClubF", "GPlace01", kPurple},
    {"first in a network game",
     {1, 90, EndGameKind::Network, 0},
     "WFiBest",
     {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 90", "You become a Bachelor of the Order!"},
     "GEndBest", 25, 25, "GClubG", "GPlace01", kPurple},
    {"first in a club game",
     {1, 612, EndGameKind::ClubAccount, 25},
     "WFiBest",
     {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 612", "You become the Vice-President of the order!",
      "You get 25 Zors!!!"},
     "GEndBest", 25, 25, "GClubB", "GPlace01", kPurple},
    {"second against the computer",
     {2, 240, EndGameKind::Computer, 0},
     "WFiGood",
     {"CONGRATULATIONS!!!", "Good result!", "Result: 240", "You have hitted in top ten players!"},
     "GEndGood", 24, 24, "GClubF", "GPlace02", kMaroon},
    {"tenth in a network game",
     {10, -15, EndGameKind::Network, 0},
     "WFiGood",
     {"CONGRATULATIONS!!!", "Good result!", "Result: -15", "You have hitted in top ten players!"},
     "GEndGood", 24, 24, "GClubG", "GPlace10", kMaroon},
    {"seventh in a club game",
     {7, 180, EndGameKind::ClubAccount, 10},
     "WFiGood",
     {"CONGRATULATIONS!!!", "Good result!", "Result: 180", "You have hitted in top ten players!", "You get 10 Zors!!!"},
     "GEndGood", 24, 24, "GClubB", "GPlace07", kMaroon},
    {"a club game whose credit failed",
     {3, 150, EndGameKind::ClubAccount, -1},
     "WFiGood",
     {"CONGRATULATIONS!!!", "Good result!", "Result: 150", "You have hitted in top ten players!"},
     "GEndGood", 24, 24, "GClubB", "GPlace03", kMaroon},
    {"no place against the computer",
     {0, -120, EndGameKind::Computer, 0},
     "WFiBads",
     {"Our regrets...", "Your result keeps to wish best", "Result: -120", "You have not hitted in ten best players..."},
     "GEndBads", std::nullopt, 3, "GClubF", "", kNavy},
    {"a club place beyond the ten",
     {14, 75, EndGameKind::ClubAccount, 0},
     "WFiBads",
     {"Our regrets...", "Your result keeps to wish best", "Result: 75 ; Place: 14",
      "You have not hitted in ten best players..."},
     "GEndBads", std::nullopt, 3, "GClubB", "", kNavy},
};

// Keeps only each line's text, in order, dropping size, colour and box.
QStringList TextsOf(const EndGameShow& show) {
  QStringList texts;
  for (const EndGameLine& line : show.lines) texts << line.text;
  return texts;
}

// The line that carries the score, and the one that carries the reward.
bool IsResultLine(const QString& text) { return text.startsWith("Result: "); }
bool IsRewardLine(const QString& text) { return text.startsWith("You get "); }

class EndGameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitProgramResources();
    SetCurrentLanguage(ENG);
  }
  void TearDown() override { SetCurrentLanguage(ENG); }

  static QLabel* Label(const QWidget& window, const char* name) { return window.findChild<QLabel*>(name); }

  InstalledClock clock;
  DesignOptions design;
};

// Any network game is Network whatever the second value; off the network, of the values tried,
// only 3 gives a club-account game.
TEST_F(EndGameWindowTest, TheKindOfGameFollowsTheNetworkAndTheAccount) {
  EXPECT_EQ(EndGameKindOf(false, 1), EndGameKind::Computer);
  // Logged in to the club, a game against the computer is still the local
  // club's, and its first place is titled as one.
  EXPECT_EQ(EndGameKindOf(false, 2), EndGameKind::Computer);
  EXPECT_EQ(EndGameKindOf(false, 3), EndGameKind::ClubAccount);
  EXPECT_EQ(EndGameKindOf(true, 1), EndGameKind::Network);
  EXPECT_EQ(EndGameKindOf(true, 2), EndGameKind::Network);
}

TEST_F(EndGameWindowTest, EachResultHasItsSoundLinesAnimationAndPictures) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const EndGameShow show = EndGameShowFor(c.result, false);
    EXPECT_EQ(show.sound, c.sound);
    EXPECT_EQ(TextsOf(show), c.lines);
    EXPECT_EQ(show.animation, c.animation);
    EXPECT_EQ(show.stopFrame, c.stopFrame);
    EXPECT_EQ(show.stillFrame, c.stillFrame);
    EXPECT_EQ(show.club, c.club);
    EXPECT_EQ(show.place, c.place);
    EXPECT_EQ(show.medal, c.place.isEmpty() ? QString() : QString("GMedal"));
    // Only a club-account game with a reward above zero counts as paid. Then, and only then, the
    // show carries the amount, the two Zors pictures, the account picture and a reward band; a
    // failed credit of -1 and a reward of 0 show none of them.
    const bool paid = c.result.kind == EndGameKind::ClubAccount && c.result.reward > 0;
    EXPECT_EQ(show.reward, paid ? c.result.reward : 0);
    EXPECT_EQ(show.zorsPictures, paid ? QStringList({"GZors128", "GZorsT128"}) : QStringList());
    EXPECT_EQ(show.account, paid ? QString("Account48") : QString());
    EXPECT_EQ(show.rewardBand.isEmpty(), !paid);
  }
}

TEST_F(EndGameWindowTest, SizesColoursAndPlacesOfTheLines) {
  for (const Case& c : kCases) {
    for (const bool dark : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (dark ? ", dark" : ", light"));
      const EndGameShow show = EndGameShowFor(c.result, dark);
      ASSERT_FALSE(show.lines.empty());
      EXPECT_EQ(show.lines.front().size, 32);
      const bool noPlace = c.place.isEmpty();
      if (noPlace) {
        EXPECT_EQ(show.lines[1].size, 20);
        EXPECT_EQ(show.lines[3].size, 20);
      }
      if (c.result.place == 1) {
        EXPECT_EQ(show.lines[3].size, 22);
      }
      int below = 0;
      for (const EndGameLine& line : show.lines) {
        EXPECT_EQ(line.box.left(), dark ? 0 : 50) << line.text.toStdString();
        // QRect's right() and bottom() are the last pixel inside the box, so adding one gives the
        // open edge: every box ends at x 400 and starts at 50 in the light design or 0 in the dark
        // one.
        EXPECT_EQ(line.box.right() + 1, 400) << line.text.toStdString();
        // below starts at 0 and then holds the open bottom edge of the box above, so the lines
        // must not overlap and must run downward in order.
        EXPECT_GE(line.box.top(), below) << line.text.toStdString() << " stands below the one above";
        below = line.box.bottom() + 1;
        if (IsResultLine(line.text)) {
          EXPECT_EQ(line.colour, dark ? QColor(80, 255, 80) : kGreen);
        } else if (IsRewardLine(line.text)) {
          EXPECT_EQ(line.colour, dark ? QColor(255, 90, 90) : QColor(255, 0, 0));
        } else {
          EXPECT_EQ(line.colour, dark ? kYellow : c.colour) << line.text.toStdString();
        }
      }
      // After the loop, below is the bottom of the last line: all lines, and the reward band after
      // them, must lie within the picture's height.
      EXPECT_LE(below, show.pictureHeight);
      if (!show.rewardBand.isEmpty()) {
        EXPECT_GE(show.rewardBand.top(), below);
        EXPECT_LE(show.rewardBand.bottom() + 1, show.pictureHeight);
      }
    }
  }
}

// At three quarters of its size, the least it is drawn at, a line wraps into
// its box in every language.
TEST_F(EndGameWindowTest, EveryLineFitsItsBoxInEveryLanguage) {
  for (const int language : {ENG, RUS, DEU, FRA, SPA, CHI, ITA, CZE, JAP, KOR}) {
    SetCurrentLanguage(language);
    for (const Case& c : kCases) {
      for (const EndGameLine& line : EndGameShowFor(c.result, false).lines) {
        // Integer arithmetic rounds the size down: 32 gives 24, 22 gives 16 and 20 gives 15.
        const QFontMetrics metrics(ProgramFont(kEndGameFace, line.size * 3 / 4, true));
        const QRect needed =
            metrics.boundingRect(line.box.adjusted(kEndGameTextPadding, 0, -kEndGameTextPadding, 0), Qt::AlignCenter | Qt::TextWordWrap, line.text);
        EXPECT_LE(needed.height(), line.box.height())
            << LanguageCode(language).data() << ": " << line.text.toStdString();
        EXPECT_LE(needed.width(), line.box.width() - 2 * kEndGameTextPadding) << LanguageCode(language).data() << ": "
                                                          << line.text.toStdString();
      }
    }
  }
}

TEST_F(EndGameWindowTest, TheWindowShowsEachCasesLinesAndPictures) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // With the third argument false, the animation does not run and stands on the case's still
    // frame.
    TFormEndGame window(c.result, design, false, false);
    window.show();
    EXPECT_EQ(window.objectName(), "FormEndGame");
    EXPECT_EQ(window.windowTitle(), "The completion of game");
    EXPECT_EQ(TextsOf(window.Show()), c.lines);
    QLabel* animation = Label(window, "RxGIFAn1");
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->movie(), nullptr);
    EXPECT_EQ(animation->movie()->state(), QMovie::NotRunning);
    EXPECT_EQ(animation->movie()->currentFrameNumber(), c.stillFrame) << "stands on its still frame";
    QByteArray emblem;
    QLabel* club = Label(window, "ImageClub");
    ASSERT_NE(club, nullptr);
    // The emblem label has a movie exactly when the library holds that emblem's GIF.
    EXPECT_EQ(club->movie() != nullptr, LoadLibraryGif(c.club, QString(), emblem)) << c.club.toStdString();
    QLabel* medal = Label(window, "ImageMedal");
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(medal->pixmap().isNull(), c.place.isEmpty());
    // The reward controls are visible only when the shown result is paid, and the amount label
    // then shows the reward as a plain number.
    const bool paid = window.Show().reward > 0;
    for (const char* name : {"ImageZors", "ImageZorsT", "ImageAccount", "LabelAmount"}) {
      QLabel* label = Label(window, name);
      ASSERT_NE(label, nullptr) << name;
      EXPECT_EQ(label->isVisible(), paid) << name;
      if (paid && std::string(name) != "LabelAmount") {
        EXPECT_FALSE(label->pixmap().isNull()) << name;
      }
    }
    if (paid) {
      EXPECT_EQ(Label(window, "LabelAmount")->text(), QString::number(c.result.reward));
    }
  }
}

// The lines are painted in their colours on the light paper and on black.
TEST_F(EndGameWindowTest, TheLinesArePaintedInTheirColours) {
  for (const bool dark : {false, true}) {
    design.darkDesign = dark;
    TFormEndGame window(kCases[0].result, design, false, false);
    window.show();
    const QImage picture = window.Picture();
    // The picture is kEndGamePictureWidth wide and as tall as the show's picture height.
    ASSERT_EQ(picture.size(), QSize(kEndGamePictureWidth, window.Show().pictureHeight));
    for (const EndGameLine& line : window.Show().lines) {
      int painted = 0;
      for (int y = line.box.top(); y <= line.box.bottom(); ++y)
        for (int x = line.box.left(); x <= line.box.right(); ++x) painted += QColor(picture.pixel(x, y)) == line.colour;
      EXPECT_GT(painted, 20) << line.text.toStdString() << (dark ? " dark" : " light");
    }
    if (dark) {
      EXPECT_EQ(QColor(picture.pixel(20, picture.height() / 2)), QColor(Qt::black));
    }
  }
}

// Played once, the best result's animation holds its frame 25; the poor
// result's candle keeps going round.
TEST_F(EndGameWindowTest, TheAnimationStopsOnItsFrameOrLoops) {
  TFormEndGame best(kCases[0].result, design, true, false);
  best.show();
  QMovie* movie = Label(best, "RxGIFAn1")->movie();
  ASSERT_NE(movie, nullptr);
  // Waits up to 8 seconds for the movie to pause on its stop frame.
  QTRY_COMPARE_WITH_TIMEOUT(movie->state(), QMovie::Paused, 8000);
  EXPECT_EQ(movie->currentFrameNumber(), 25);

  TFormEndGame poor(kCases[7].result, design, true, false);
  poor.show();
  QMovie* candle = Label(poor, "RxGIFAn1")->movie();
  ASSERT_NE(candle, nullptr);
  // A fall in the frame number means the movie has wrapped back to its start. last starts at the
  // current frame, so the first change is compared with it.
  bool wentRound = false;
  int last = candle->currentFrameNumber();
  QObject::connect(candle, &QMovie::frameChanged, [&](int frame) {
    wentRound = wentRound || frame < last;
    last = frame;
  });
  QTRY_VERIFY_WITH_TIMEOUT(wentRound, 8000);
  EXPECT_EQ(candle->state(), QMovie::Running);
}

TEST_F(EndGameWindowTest, EscapeEnterAndOkClose) {
  // The club first place with a reward, so the reward controls are present while the keys are
  // tried.
  test::ExpectEscapeEnterAndOkClose(
      [&] { return std::make_unique<TFormEndGame>(kCases[2].result, design, false, false); }, "Button1");
}

TEST_F(EndGameWindowTest, RelabelsOnALanguageSwitch) {
  // The club place beyond ten, whose result line also carries the place, so the switch must
  // rebuild that line as well.
  TFormEndGame window(kCases[8].result, design, false, false);
  window.show();
  SetLanguage(RUS);
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), "Завершение игры");
  EXPECT_EQ(TextsOf(window.Show()), QStringList({"Сожалеем...", "Ваш результат оставляет желать лучшего",
                                                 "Результат: 75 ; Место: 14", "Вы не вошли в десятку лучших игроков..."}));
  // Switching back has to restore the English lines exactly, so relabelling works in both
  // directions.
  SetLanguage(ENG);
  QApplication::processEvents();
  EXPECT_EQ(TextsOf(window.Show()), kCases[8].lines);
}

}  // namespace
}  // namespace mt
