/*
 * Checks that a language switch relabels every open Qt window through the LanguageChange event.
 * The test widgets answer that event themselves: the fake main window hands itself and its club
 * table mode to ApplyLanguage, which finds the controls by object name, and the fake options
 * window reads one message through QText. The texts are compared with the tables read through
 * TextIn. The language is global state, so each test puts English back at its end.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "lang/apply_language.h"
#include "lang/text_tables.h"

namespace mt {
namespace {

// A stand-in for the main window: its controls by their names, relabelled
// when the language changes.
class FakeMainWindow : public QWidget {
 public:
  FakeMainWindow() {
    // The object names are how ApplyLanguage is expected to find each control, so only these names
    // get relabelled.
    for (const char* name : {"Button6", "Button9", "Button10", "Button11", "BMode", "BHistory"})
      (new QPushButton(this))->setObjectName(name);
    (new QLabel(this))->setObjectName("Panel4");
    auto* popup = new QMenu(this);
    for (const char* name : {"GenCount", "Quit", "ChangeName", "MSpeed", "Help", "About", "MRadio", "MChat", "MKeys"})
      popup->addAction(QString())->setObjectName(name);
  }
  // Passed to ApplyLanguage to pick the club header: 2 gives the Rating column header and 1 the
  // Score one.
  int clubTableMode = 1;

  QString TextOf(const char* name) const {
    // Buttons, labels and menu actions are all read through their "text" property, so one helper
    // serves every kind.
    return findChild<QObject*>(QString::fromLatin1(name))->property("text").toString();
  }

 protected:
  void changeEvent(QEvent* event) override {
    // Relabelling happens before the base handler runs, on every language change the widget
    // receives.
    if (event->type() == QEvent::LanguageChange) ApplyLanguage(*this, clubTableMode);
    QWidget::changeEvent(event);
  }
};

// Another open window that follows the language.
class FakeOptionsWindow : public QWidget {
 public:
  QString title;

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) title = QText(msg::General);
    QWidget::changeEvent(event);
  }
};

TEST(ApplyLanguage, SwitchingRelabelsEveryOpenWindowAtOnce) {
  FakeMainWindow main;
  FakeOptionsWindow options;
  main.clubTableMode = 2;
  SetLanguage(ENG);
  EXPECT_EQ(main.windowTitle(), "Mervolina-Terna");
  EXPECT_EQ(main.TextOf("Button6"), "New Player");
  EXPECT_EQ(main.TextOf("Quit"), "Exit to menu");
  EXPECT_EQ(main.TextOf("Panel4"), " The members of club    Games   Rating ");

  SetLanguage(RUS);
  EXPECT_EQ(CurrentLanguage(), RUS);
  EXPECT_EQ(main.windowTitle(), QText(TextIn(word::ProductTitle, RUS)));
  EXPECT_EQ(main.TextOf("Button6"), "Новый Игрок");
  EXPECT_EQ(main.TextOf("Quit"), "Выход в меню");
  // Every binding in kMainWindowCaptions must carry its Russian table text, not just the few
  // checked by literal above.
  for (const CaptionBinding& binding : kMainWindowCaptions)
    EXPECT_EQ(main.TextOf(binding.objectName), QText(TextIn(binding.message, RUS))) << binding.objectName;
  EXPECT_EQ(main.TextOf("Panel4"), QText(TextIn(word::ClubHeaderRating, RUS)));
  EXPECT_EQ(options.title, QText(TextIn(msg::General, RUS)));

  // 42 is not a language, so Russian stays in force.
  SetLanguage(42);
  EXPECT_EQ(CurrentLanguage(), RUS);
  SetLanguage(ENG);
}

TEST(ApplyLanguage, JapaneseTextsWithEnglishPictures) {
  SetLanguage(JAP);
  EXPECT_EQ(QText(Text(msg::NewPlayer)), "新しいプレーヤー");
  // Japanese texts come with the "Eng" suffix, which LanguageSuffix also gives the first language.
  EXPECT_EQ(LanguageSuffix(CurrentLanguage()), "Eng");
  SetLanguage(ENG);
}

// The tables write a line break as LF CR; on screen it is one line break,
// with nothing drawn before the second line.
TEST(QText, ALineBreakOfTheTablesShowsAsOne) {
  EXPECT_EQ(QText(TextIn(msg::InTheProgramManyGraphicSound, ENG)),
            "In the program many graphic, sound and musical fragments were used.\nThank you to their authors.");
  for (int i = 0; i < kMessageCount; ++i) {
    for (int lang = 0; lang < kLanguages; ++lang) {
      const std::string_view table = TextIn(Message{i}, lang);
      const QString shown = QText(table);
      SCOPED_TRACE(std::string(kMessageNames[i]) + " in " + std::string(LanguageCode(lang)));
      // QText drops each CR of an LF CR pair, so the newline count of the shown text must equal
      // the table's own count.
      EXPECT_FALSE(shown.contains(QChar('\r')));
      EXPECT_EQ(shown.count(QChar('\n')), std::count(table.begin(), table.end(), '\n'));
    }
  }
}

}  // namespace
}  // namespace mt
