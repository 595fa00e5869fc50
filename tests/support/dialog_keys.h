#pragma once
// The ways every dialog of the program closes, checked alike for each.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace mt::test {

// Shortcuts reach the window that has the focus.
inline void Activate(QWidget& window) {
  window.activateWindow();
  QApplication::processEvents();
}

// Escape and Enter on the widget `focus` names (the window itself when
// empty), and a click on the button `ok` names, each close a window that
// `make` makes afresh.
template <typename MakeWindow>
void ExpectEscapeEnterAndOkClose(MakeWindow make, const char* ok, const char* focus = "") {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    auto window = make();
    window->show();
    Activate(*window);
    QWidget* target = *focus ? window->template findChild<QWidget*>(focus) : window.get();
    ASSERT_NE(target, nullptr);
    target->setFocus();
    QTest::keyClick(*focus ? QApplication::focusWidget() : target, key);
    EXPECT_FALSE(window->isVisible()) << "key " << key;
  }
  auto window = make();
  window->show();
  auto* button = window->template findChild<QAbstractButton*>(ok);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_FALSE(window->isVisible()) << "the " << ok << " button";
}

// Alt+O presses the button `ok`; the card-style button lets go on a timer of
// its own, so only the press is seen.
inline void ExpectAltOPressesOk(QWidget& window, const char* ok) {
  window.show();
  Activate(window);
  auto* button = window.findChild<QAbstractButton*>(ok);
  ASSERT_NE(button, nullptr);
  ASSERT_FALSE(button->isDown());
  QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(button->isDown());
}

}  // namespace mt::test
