// The count window driven offscreen: the caption, the seven texts beside
// their names, the keys and the language; and the deal counter's balloon.

#include "records/count_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

#include "lang/apply_language.h"
#include "platform/clock.h"
#include "presentation/resource_library.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/installed_clock.h"

namespace mt {
namespace {

using test::InstalledClock;

const TCount kSample = {"47", "7", "120", "-8", "112", "  1,50", "  1,38"};
// "Вера" in code page 1251, filled to 20 bytes.
const std::string kName = std::string("\xC2\xE5\xF0\xE0") + std::string(16, ' ');

class CountWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitProgramResources();
    SetCurrentLanguage(ENG);
  }
  void TearDown() override { SetCurrentLanguage(ENG); }

  static QString LabelText(const QWidget& window, const QString& name) {
    const auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
  }

  InstalledClock clock;
  DesignOptions design;
};

TEST_F(CountWindowTest, ShowsTheRecordBesideItsNames) {
  TFormCount window(kName, kSample, design);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Player:  Вера");
  EXPECT_EQ(LabelText(window, "Label1"), "Information about game");
  const std::vector<std::pair<QString, QString>> rows = {
      {"General number of game:", "47"}, {"Number of round in a current cycle:", "7"},
      {"The initial score:", "120"},     {"The current score:", "-8"},
      {"The general score:", "112"},     {"The initial rating:", "  1,50"},
      {"The current rating:", "  1,38"},
  };
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const QString row = QString::number(k + 1);
    EXPECT_EQ(LabelText(window, "Label" + row + 'a'), rows[k].first) << k + 1;
    EXPECT_EQ(LabelText(window, "Label" + row + 'b'), rows[k].second) << k + 1;
  }
}

TEST_F(CountWindowTest, ATournamentSeatShowsNoCycleAndNoCurrentRating) {
  TFormCount window("Mr.X", CountOf(CountGame::Tournament, {5, 4, -7, 120, 2.5}), design);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Player:  Mr.X");
  EXPECT_EQ(LabelText(window, "Label2b"), "-");
  EXPECT_EQ(LabelText(window, "Label7b"), "?");
}

TEST_F(CountWindowTest, EveryTextFitsItsLabelInEveryLanguage) {
  TFormCount window(kName, kSample, design);
  window.show();
  for (const int language : {ENG, RUS, DEU, FRA, SPA, CHI, ITA, CZE, JAP, KOR}) {
    SetLanguage(language);
    QApplication::processEvents();
    for (QLabel* label : window.findChildren<QLabel*>())
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
          << LanguageCode(language).data() << " " << label->objectName().toStdString();
  }
}

TEST_F(CountWindowTest, EscapeEnterAndOkClose) {
  test::ExpectEscapeEnterAndOkClose([&] { return std::make_unique<TFormCount>(kName, kSample, design); },
                                    "Button1");
}

TEST_F(CountWindowTest, RelabelsOnALanguageSwitch) {
  TFormCount window(kName, kSample, design);
  window.show();
  SetLanguage(RUS);
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), "Игрок:  Вера");
  EXPECT_EQ(LabelText(window, "Label1"), "Информация об игре");
  EXPECT_EQ(LabelText(window, "Label1a"), "Всего игр:");
  EXPECT_EQ(LabelText(window, "Label2a"), "Номер игры в текущем цикле:");
  EXPECT_EQ(LabelText(window, "Label7a"), "Текущий рейтинг:");
  EXPECT_EQ(LabelText(window, "Label1b"), "47");
}

TEST_F(CountWindowTest, TheBalloonJoinsItsLinesWithOneLineBreak) {
  struct Case {
    CountGame game;
    std::int64_t deals;
    QString text;
  };
  const std::vector<Case> cases = {
      {CountGame::Computer, 20, "General number of game: 20\nNumber of round in a current cycle: 20 / 20"},
      {CountGame::Network, 5,
       "General number of game: 5\nNumber of round in a current cycle: 5 / 20\n"
       "Number of round in a current session: 1 / 2"},
      {CountGame::Tournament, 9, "General number of game: 9\nNumber of round in a current session: 1 / 1"},
  };
  for (const Case& c : cases) {
    const DealBalloonText balloon = DealBalloonTexts(c.game, c.deals);
    EXPECT_EQ(balloon.title, "Current game");
    EXPECT_EQ(balloon.text, c.text) << c.deals;
  }
  SetCurrentLanguage(RUS);
  EXPECT_EQ(DealBalloonTexts(CountGame::Computer, 3).text, "Всего игр: 3\nНомер игры в текущем цикле: 3 / 20");
}

}  // namespace
}  // namespace mt
