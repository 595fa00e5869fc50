// The speed window driven offscreen with keys and clicks: the bar shows the
// setting, moves it at once, and the window closes on "Ok" and Escape.

#include "settings/speed_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "lang/apply_language.h"
#include "platform/clock.h"
#include "presentation/cards_button.h"
#include "presentation/resource_library.h"

namespace mt {
namespace {

// The fixture installs a ManualClock as the program clock for each test and removes it afterwards.
// It also resets the language, since one test switches to Russian.
class SpeedWindowTest : public ::testing::Test {
 protected:
  SpeedWindowTest() {
    InitProgramResources();
    SetProgramClock(&clock_);
  }
  ~SpeedWindowTest() override {
    SetLanguage(ENG);
    SetProgramClock(nullptr);
  }

  // Keys go where the window sends them: to its focus widget.
  static void Press(TFormSpeed& window, Qt::Key key) {
    QWidget* target = window.focusWidget();
    // The ASSERT ends only this helper. A window with no focus widget leaves the key unsent.
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key);
  }

  ManualClock clock_;
  DesignOptions design_;
};

// The speed is bound by reference and read when the window is shown, not when it is built, so the
// bar shows 5, not 2.
TEST_F(SpeedWindowTest, TheBarShowsTheSpeedWhenShown) {
  int speed = 2;
  TFormSpeed window(speed, design_);
  speed = 5;  // changed elsewhere after the window was made
  window.show();
  EXPECT_EQ(window.TrackBar1()->value(), 5);
  EXPECT_EQ(window.TrackBar1()->minimum(), 1);
  EXPECT_EQ(window.TrackBar1()->maximum(), 6);
  EXPECT_EQ(window.findChild<QSlider*>("TrackBar1"), window.TrackBar1());
}

// From 2, keys give Right 3, End 6, Right 6 (the maximum), Left 5, PageDown 3 and PageUp 5 (two
// steps a page), then Home 1. The window stays open throughout.
TEST_F(SpeedWindowTest, KeysMoveTheBarAndSetTheSpeedAtOnce) {
  int speed = 2;
  TFormSpeed window(speed, design_);
  window.show();
  ASSERT_EQ(window.focusWidget(), window.TrackBar1());
  Press(window, Qt::Key_Right);
  EXPECT_EQ(speed, 3);
  Press(window, Qt::Key_End);
  EXPECT_EQ(speed, 6);
  Press(window, Qt::Key_Right);
  EXPECT_EQ(speed, 6) << "the bar stops at 6";
  Press(window, Qt::Key_Left);
  EXPECT_EQ(speed, 5);
  Press(window, Qt::Key_PageDown);
  EXPECT_EQ(speed, 3);
  Press(window, Qt::Key_PageUp);
  EXPECT_EQ(speed, 5);
  Press(window, Qt::Key_Home);
  EXPECT_EQ(speed, 1);
  EXPECT_EQ(window.TrackBar1()->value(), 1);
  EXPECT_TRUE(window.isVisible());
}

TEST_F(SpeedWindowTest, SettingTheBarSetsTheSpeed) {
  int speed = 4;
  TFormSpeed window(speed, design_);
  window.show();
  // A value set directly on the bar, with no key, reaches the speed as well.
  window.TrackBar1()->setValue(1);
  EXPECT_EQ(speed, 1);
  window.TrackBar1()->setValue(6);
  EXPECT_EQ(speed, 6);
}

TEST_F(SpeedWindowTest, EscapeClosesAndKeepsTheSpeed) {
  int speed = 4;
  TFormSpeed window(speed, design_);
  window.show();
  // The step down to 3 is kept after Escape closes the window.
  Press(window, Qt::Key_Left);
  Press(window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(speed, 3) << "nothing is undone on closing";
}

TEST_F(SpeedWindowTest, OkCloses) {
  int speed = 4;
  TFormSpeed window(speed, design_);
  window.show();
  ASSERT_EQ(window.Button1()->text(), "Ok");
  QTest::mouseClick(window.Button1(), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  // Ok accepts the dialog and leaves the speed at 4.
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(speed, 4);
}

TEST_F(SpeedWindowTest, ShowSpeedLeavesTheNewSpeedInTheOptions) {
  Options options;
  options.general.flightSpeed = 2;
  bool sawWindow = false;
  // Runs inside the window's own event loop, once it is open.
  QTimer::singleShot(0, [&sawWindow] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<TFormSpeed*>(top);
      if (!window || !window->isVisible()) continue;
      sawWindow = true;
      QTest::keyClick(window->TrackBar1(), Qt::Key_Right);
      QTest::keyClick(window->TrackBar1(), Qt::Key_Right);
      QTest::mouseClick(window->Button1(), Qt::LeftButton);
    }
  });
  ShowSpeed(options);
  // Guards against the timer finding no visible speed window, which would leave the speed at 2 and
  // explain nothing.
  EXPECT_TRUE(sawWindow);
  EXPECT_EQ(options.general.flightSpeed, 4);
}

TEST_F(SpeedWindowTest, RelabelsInRussianWhileOpenAndWhenShown) {
  int speed = 4;
  TFormSpeed window(speed, design_);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Choice of speed");
  EXPECT_EQ(window.Label1()->text(), "Select a flight speed of cards:");
  // SetLanguage relabels the window while it is open.
  SetLanguage(RUS);
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Выбор скорости"));
  EXPECT_EQ(window.Label1()->text(), QString::fromUtf8("Выберите скорость полета карт:"));

  window.hide();
  SetCurrentLanguage(ENG);  // no relabelling event: showing again must relabel
  window.show();
  EXPECT_EQ(window.windowTitle(), "Choice of speed");
}

TEST_F(SpeedWindowTest, SkinDesignsDrawTheSkinPicture) {
  int speed = 4;
  // Design1 with the libraries present draws the skin picture and makes the window 360x220.
  design_.windowDesign = WindowDesign::Design1;
  TFormSpeed window(speed, design_);
  window.show();
  EXPECT_TRUE(window.ShowsSkin());
  EXPECT_EQ(window.size(), QSize(360, 220));
  // The skin picture shows through where no control stands.
  const QImage shot = window.grab().toImage();
  // The point (180, 30) is bare background, so it differs from the plain palette colour when the
  // skin is drawn.
  EXPECT_NE(shot.pixelColor(180, 30), window.palette().color(QPalette::Window));
}

TEST_F(SpeedWindowTest, SkinDesignWithoutTheLibraryIsPlain) {
  QTemporaryDir empty;
  // Without the library, Design3 falls back to the plain look at 360x144.
  SetLibraryFolders({empty.path() + "/", empty.path() + "/"});
  int speed = 4;
  design_.windowDesign = WindowDesign::Design3;
  TFormSpeed window(speed, design_);
  window.show();
  EXPECT_FALSE(window.ShowsSkin());
  EXPECT_EQ(window.size(), QSize(360, 144));
  // The fixture does not restore library folders, so this test puts them back itself.
  SetLibraryFolders({QCoreApplication::applicationDirPath() + "/", QString()});
}

TEST_F(SpeedWindowTest, DarkDesignIsBlackWithACardsButton) {
  int speed = 4;
  design_.darkDesign = true;
  // Dark wins over Design1: no skin, a DCards button and a black corner pixel.
  design_.windowDesign = WindowDesign::Design1;
  TFormSpeed window(speed, design_);
  window.show();
  EXPECT_FALSE(window.ShowsSkin());
  EXPECT_EQ(window.Button1()->ColorSB(), DCards);
  const QImage shot = window.grab().toImage();
  EXPECT_EQ(shot.pixelColor(3, 3), QColor(Qt::black));
}

TEST_F(SpeedWindowTest, NewButtonsSettingGivesTheFlatLook) {
  int speed = 4;
  // newButtons turns on Nata for the button and sets ColorSB to DRed.
  design_.newButtons = true;
  TFormSpeed window(speed, design_);
  window.show();
  EXPECT_TRUE(window.Button1()->Nata());
  EXPECT_EQ(window.Button1()->ColorSB(), DRed);
}

}  // namespace
}  // namespace mt
