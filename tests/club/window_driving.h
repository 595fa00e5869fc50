#pragma once
// Driving a club window offscreen by its controls' names, as a player would:
// typing key by key, clicking buttons and ticking boxes.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace mt::test {

template <typename T>
T* Find(const QWidget& window, const char* name) {
  T* found = window.findChild<T*>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Empties the field, then types the text key by key, Cyrillic too, as a
// keyboard types them.
inline void Type(const QWidget& window, const char* field, const QString& text) {
  QLineEdit* edit = Find<QLineEdit>(window, field);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

inline void Click(const QWidget& window, const char* button) {
  QTest::mouseClick(Find<QAbstractButton>(window, button), Qt::LeftButton);
}

// On the box itself: its label may end before the widget does.
inline void Tick(const QWidget& window, const char* box) {
  QCheckBox* check = Find<QCheckBox>(window, box);
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
}

}  // namespace mt::test
