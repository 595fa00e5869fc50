// The waiting dialog driven offscreen: the host's and the client's wait, the
// players coming and going, the notice of a client that found no game, and
// the ways the dialog closes.

#include "app/wait_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <memory>

#include "lang/apply_language.h"
#include "presentation/cards_button.h"
#include "presentation/resource_library.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/installed_clock.h"

namespace mt {
namespace {

// Each test builds its own dialog and ends in English, so one test's language choice cannot leak
// into the next.
class WaitDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitProgramResources();
    SetCurrentLanguage(ENG);
  }
  void TearDown() override { SetCurrentLanguage(ENG); }

  // Prepares the role before showing, then activates the window so that key clicks reach it.
  std::unique_ptr<TFormWait> Open(WaitRole role) {
    auto window = std::make_unique<TFormWait>(design);
    window->Prepare(role);
    window->show();
    test::Activate(*window);
    return window;
  }

  // The dialog's widgets are found by the object names "Label1" to "Label4" and "Button1" and
  // "Button2".
  static QLabel* Label(const QWidget& window, int number) {
    return window.findChild<QLabel*>("Label" + QString::number(number));
  }
  static QAbstractButton* Button(const QWidget& window, int number) {
    return window.findChild<QAbstractButton*>("Button" + QString::number(number));
  }
  // Which of the second, third and fourth player's lines show.
  static std::array<bool, 3> PlayerLines(const QWidget& window) {
    return {Label(window, 2)->isVisible(), Label(window, 3)->isVisible(), Label(window, 4)->isVisible()};
  }

  // Made before the windows, so that their timers run on it.
  test::InstalledClock clock;
  // Handed to every dialog that Open builds.
  DesignOptions design;
};

TEST_F(WaitDialogTest, EachRoleWaitsWithNobodyThere) {
  const std::pair<WaitRole, QString> cases[] = {
      {WaitRole::Host, "Expectation of connection of other players..."},
      {WaitRole::Client, "Expectation of game..."},
  };
  for (const auto& [role, status] : cases) {
    auto window = Open(role);
    EXPECT_EQ(window->objectName(), "FormWait");
    EXPECT_EQ(window->windowTitle(), "Please, wait...");
    EXPECT_EQ(Label(*window, 1)->text(), status);
    // With nobody connected OK is disabled and only Cancel can close the dialog.
    EXPECT_EQ(PlayerLines(*window), (std::array<bool, 3>{false, false, false})) << status.toStdString();
    EXPECT_FALSE(Button(*window, 1)->isEnabled()) << status.toStdString();
    EXPECT_TRUE(Button(*window, 2)->isEnabled()) << status.toStdString();
  }
}

TEST_F(WaitDialogTest, PlayersComingAndGoing) {
  auto window = Open(WaitRole::Host);
  // The player lines already carry their text while hidden, so ShowConnected only shows or hides
  // them.
  EXPECT_EQ(Label(*window, 2)->text(), "The second player was connected...");
  EXPECT_EQ(Label(*window, 3)->text(), "The third player was connected...");
  struct Step {
    int clients;
    std::array<bool, 3> lines;
    bool ok, cancel;
  };
  // The second client leaves, then the first, before the game starts.
  const Step steps[] = {
      {1, {true, false, false}, true, false},
      {2, {true, true, false}, true, false},
      {1, {true, false, false}, true, false},
      {0, {false, false, false}, false, true},
  };
  for (const Step& step : steps) {
    window->ShowConnected(step.clients);
    EXPECT_EQ(PlayerLines(*window), step.lines) << step.clients << " clients";
    EXPECT_EQ(Button(*window, 1)->isEnabled(), step.ok) << step.clients << " clients";
    EXPECT_EQ(Button(*window, 2)->isEnabled(), step.cancel) << step.clients << " clients";
  }
  // Clients coming and going never touch the status line.
  EXPECT_EQ(Label(*window, 1)->text(), "Expectation of connection of other players...");
}

TEST_F(WaitDialogTest, EverySecondAsksWhetherTheConnectionFailed) {
  auto window = Open(WaitRole::Client);
  int asked = 0;
  bool failed = false;
  // The dialog calls this on each full second of the installed clock and shows the notice once it
  // returns true.
  window->connectFailed = [&] {
    ++asked;
    return failed;
  };
  clock.clock.Advance(1000);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Label(*window, 1)->text(), "Expectation of game...");
  failed = true;
  // At 999 ms after the last ask the notice has not appeared; the next millisecond triggers the
  // second ask.
  clock.clock.Advance(999);
  EXPECT_EQ(Label(*window, 1)->text(), "Expectation of game...");
  clock.clock.Advance(1);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Label(*window, 1)->text(), "There are no accessible games");

  // Prepare on the same dialog brings back the waiting text, so a reused dialog holds no old
  // notice.
  window->Prepare(WaitRole::Client);
  EXPECT_EQ(Label(*window, 1)->text(), "Expectation of game...") << "a new wait starts afresh";
  window->Accept();
  // After Accept the per-second asking has stopped, so five more seconds ask nothing.
  clock.clock.Advance(5000);
  EXPECT_EQ(asked, 2) << "a closed dialog asks nothing";
}

TEST_F(WaitDialogTest, OnlyOkAndAcceptLetThePlayerIn) {
  enum class Close { Ok, Accept, Cancel, Escape, Window };
  struct Case {
    const char* name;
    Close close;
    int clients;
    QDialog::DialogCode result;
    bool cancelled;
  };
  // OK needs a client to be enabled, while Accept from code lets the host in even with no clients;
  // every other way out rejects and calls cancelled.
  const Case cases[] = {
      {"OK", Close::Ok, 1, QDialog::Accepted, false},
      {"the host's acceptance", Close::Accept, 0, QDialog::Accepted, false},
      {"Cancel", Close::Cancel, 0, QDialog::Rejected, true},
      {"Escape", Close::Escape, 0, QDialog::Rejected, true},
      {"closing the window", Close::Window, 0, QDialog::Rejected, true},
  };
  for (const Case& c : cases) {
    auto window = Open(WaitRole::Host);
    window->ShowConnected(c.clients);
    bool cancelled = false;
    // Checked while the callback runs, so the dialog must call it before it hides.
    window->cancelled = [&] {
      EXPECT_TRUE(window->isVisible()) << "the sockets go before the dialog closes";
      cancelled = true;
    };
    switch (c.close) {
      case Close::Ok: QTest::mouseClick(Button(*window, 1), Qt::LeftButton); break;
      case Close::Accept: window->Accept(); break;
      case Close::Cancel: QTest::mouseClick(Button(*window, 2), Qt::LeftButton); break;
      case Close::Escape: QTest::keyClick(window.get(), Qt::Key_Escape); break;
      case Close::Window: window->close(); break;
    }
    EXPECT_FALSE(window->isVisible()) << c.name;
    EXPECT_EQ(window->result(), c.result) << c.name;
    EXPECT_EQ(cancelled, c.cancelled) << c.name;
  }
}

TEST_F(WaitDialogTest, AHostWithAPlayerCannotBackOut) {
  auto window = Open(WaitRole::Host);
  window->ShowConnected(1);
  bool cancelled = false;
  window->cancelled = [&] { cancelled = true; };
  // Escape, closing the window and a Cancel click are all tried; with a client connected none of
  // them closes the dialog or calls cancelled.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  window->close();
  QTest::mouseClick(Button(*window, 2), Qt::LeftButton);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(cancelled);
}

TEST_F(WaitDialogTest, EveryTextFitsInEveryLanguage) {
  auto window = Open(WaitRole::Host);
  // Always failing, so a second's tick replaces the host's status line with the notice.
  window->connectFailed = [] { return true; };
  for (int language = ENG; language <= KOR; ++language) {
    SetLanguage(language);
    window->Prepare(WaitRole::Host);
    // Three clients make every player line visible, so all four labels are measured.
    window->ShowConnected(3);
    // First the host's status line, then the notice in its place.
    for (int second = 0; second < 2; ++second) {
      for (int number = 1; number <= 4; ++number) {
        const QLabel* label = Label(*window, number);
        // A label fits when the height its wrapped text needs at its width is no more than its
        // height.
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << LanguageCode(language) << " " << label->text().toStdString();
      }
      // Also ticks after the second pass; the next language's Prepare restores the status line.
      clock.clock.Advance(1000);
    }
  }
}

TEST_F(WaitDialogTest, RelabelsOnALanguageSwitch) {
  auto window = Open(WaitRole::Client);
  SetLanguage(RUS);
  // The dialog relabels its open window on a language switch; the expected texts come from the
  // message table, not from English strings.
  EXPECT_EQ(window->windowTitle(), QText(msg::PleaseWaitNet));
  EXPECT_EQ(Label(*window, 1)->text(), QText(msg::ExpectationOfGame));
  EXPECT_EQ(Button(*window, 2)->text(), QText(msg::Cancel));
  EXPECT_NE(window->windowTitle(), "Please, wait...");
}

}  // namespace
}  // namespace mt
