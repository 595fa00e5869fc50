// A picture that reacts to the mouse, made reachable from the keyboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "presentation/focus_ring.h"
#include "tests/support/dialog_keys.h"

namespace mt {
namespace {

// Checks ActLikeAButton and ActLikeASlider, which let a plain widget take keyboard focus, show a
// child named FocusRing over it while focused, and react to keys. A button presses on Space,
// Return and keypad Enter, while other keys and Control+Space do nothing. A slider steps up with
// Right, Up and plus, down with Left, Down and minus, and ignores Space and Control-modified
// arrows. The Pictures fixture puts two such pictures in one active window so Tab can move between
// them; only the first counts its presses, and its tooltip becomes its accessible name.
struct Pictures {
  Pictures() {
    first->setGeometry(10, 10, 60, 40);
    second->setGeometry(100, 10, 60, 40);
    first->setToolTip("News");
    ActLikeAButton(first, [this] { ++pressed; });
    ActLikeAButton(second, [] {});
    window.show();
    // Focus and key clicks only reach widgets in the active window, so the window is made active
    // first.
    test::Activate(window);
  }
  QWidget* Ring(QWidget* picture) { return picture->findChild<QWidget*>("FocusRing"); }

  QWidget window;
  // Both pictures are children of the window and are deleted with it.
  QWidget* first = new QWidget(&window);
  QWidget* second = new QWidget(&window);
  int pressed = 0;
};

TEST(FocusRing, SpaceAndEnterPressAndOtherKeysDoNot) {
  Pictures p;
  p.first->setFocus();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int pressed;
  };
  const Case cases[] = {{Qt::Key_Space, Qt::NoModifier, 1},   {Qt::Key_Return, Qt::NoModifier, 1},
                        {Qt::Key_Enter, Qt::KeypadModifier, 1}, {Qt::Key_A, Qt::NoModifier, 0},
                        {Qt::Key_Space, Qt::ControlModifier, 0}};
  for (const Case& c : cases) {
    // The count is reset per key so each case is judged alone.
    p.pressed = 0;
    QTest::keyClick(p.first, c.key, c.modifiers);
    EXPECT_EQ(p.pressed, c.pressed) << "key " << c.key << " modifiers " << c.modifiers;
  }
}

TEST(FocusRing, TabReachesThePicturesAndTheFrameFollows) {
  Pictures p;
  p.first->setFocus();
  ASSERT_TRUE(p.first->hasFocus());
  EXPECT_TRUE(p.Ring(p.first)->isVisible());
  // The ring covers the whole picture.
  EXPECT_EQ(p.Ring(p.first)->geometry(), p.first->rect());
  EXPECT_FALSE(p.Ring(p.second)->isVisible());
  QTest::keyClick(p.first, Qt::Key_Tab);
  EXPECT_TRUE(p.second->hasFocus());
  EXPECT_FALSE(p.Ring(p.first)->isVisible());
  EXPECT_TRUE(p.Ring(p.second)->isVisible());
}

TEST(FocusRing, ASliderStepsWithTheArrowsAndPlusAndMinus) {
  QWidget window;
  auto* volume = new QWidget(&window);
  volume->setGeometry(10, 10, 40, 40);
  int level = 0;
  ActLikeASlider(volume, [&level](int step) { level += step; });
  window.show();
  test::Activate(window);
  volume->setFocus();
  ASSERT_TRUE(volume->hasFocus());
  EXPECT_TRUE(volume->findChild<QWidget*>("FocusRing")->isVisible());
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int step;
  };
  const Case cases[] = {{Qt::Key_Right, Qt::NoModifier, 1},   {Qt::Key_Up, Qt::NoModifier, 1},
                        {Qt::Key_Plus, Qt::KeypadModifier, 1}, {Qt::Key_Left, Qt::NoModifier, -1},
                        {Qt::Key_Down, Qt::NoModifier, -1},   {Qt::Key_Minus, Qt::NoModifier, -1},
                        {Qt::Key_Space, Qt::NoModifier, 0},   {Qt::Key_Right, Qt::ControlModifier, 0}};
  for (const Case& c : cases) {
    // Each key is judged on its own step from zero.
    level = 0;
    QTest::keyClick(volume, c.key, c.modifiers);
    EXPECT_EQ(level, c.step) << "key " << c.key << " modifiers " << c.modifiers;
  }
}

TEST(FocusRing, TheHintNamesThePicture) {
  Pictures p;
  EXPECT_EQ(p.first->accessibleName(), "News");
  // A later tooltip change also renames the picture.
  p.first->setToolTip("Chat");
  EXPECT_EQ(p.first->accessibleName(), "Chat");
}

}  // namespace
}  // namespace mt
