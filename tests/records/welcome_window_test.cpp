// The welcome dialog driven offscreen: its fields for a member and for a new
// player, OK's complaints and where they send the player, the keys, the
// language, and the modal opening on a player list file.

#include "records/welcome_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "lang/apply_language.h"
#include "presentation/cards_button.h"
#include "presentation/resource_library.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/installed_clock.h"

namespace mt {
namespace {

namespace fs = std::filesystem;

// "Вера" in code page 1251.
const std::string kVeraCp1251 = "\xC2\xE5\xF0\xE0";

// Anna (password "abc") in slot 1, Вера (password "b") in slot 2, the rest free.
PlayerList SampleList() {
  PlayerList list;
  list.members.fill(EmptyMemberLine());
  list.members[0] = ComposeMemberLine("Anna", 3.5, 120, 40, PasswordCode("abc"));
  list.members[1] = ComposeMemberLine(kVeraCp1251, 0.5, 19, -7, PasswordCode("b"));
  for (std::string& entry : list.topTen) entry = std::string(20, ' ') + "     0";
  list.signature = "\xA7}list of the local club....";
  list.check = "0MT-35lnx0" + std::string(18, '0');
  SealPlayerList(list);
  return list;
}

class WelcomeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitProgramResources();
    SetCurrentLanguage(ENG);
  }
  void TearDown() override { SetCurrentLanguage(ENG); }

  std::unique_ptr<TFormPassword> Make(const WelcomeRequest& request, const std::string& lastName = "Gleb") {
    return std::make_unique<TFormPassword>(request, SampleList(), lastName, design);
  }

  static void Show(TFormPassword& window) {
    window.show();
    test::Activate(window);
  }

  static QLineEdit* Edit(const QWidget& window, int number) {
    return window.findChild<QLineEdit*>("Edit" + QString::number(number));
  }
  static QLabel* Label(const QWidget& window, int number) {
    return window.findChild<QLabel*>("Label" + QString::number(number));
  }

  // Typing, as a keyboard of any language sends it.
  static void Type(QWidget* field, const QString& text) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(field, &key);
  }

  // Types into the fields that take text, then presses Enter in `enterIn`.
  static void Enter(TFormPassword& window, const std::vector<QString>& texts, int enterIn) {
    for (std::size_t k = 0; k < texts.size(); ++k) {
      QLineEdit* edit = Edit(window, static_cast<int>(k) + 1);
      if (!edit->isEnabled()) continue;
      edit->setFocus();
      edit->clear();
      Type(edit, texts[k]);
    }
    Edit(window, enterIn)->setFocus();
    QTest::keyClick(Edit(window, enterIn), Qt::Key_Return);
  }

  test::InstalledClock clock;
  DesignOptions design;
};

TEST_F(WelcomeWindowTest, TheFormHasItsControls) {
  auto window = Make({kNewPlayerSlot});
  Show(*window);
  EXPECT_EQ(window->objectName(), "FormPassword");
  EXPECT_EQ(window->windowTitle(), "Welcome!");
  EXPECT_EQ(window->height(), kWelcomeLocalHeight);
  EXPECT_EQ(Label(*window, 1)->text(), "Enter Your name:");
  EXPECT_EQ(Label(*window, 2)->text(), "Enter Your password:");
  EXPECT_EQ(Label(*window, 3)->text(), "And once again for check...");
  EXPECT_FALSE(Label(*window, 4)->isVisible());
  EXPECT_EQ(Edit(*window, 1)->maxLength(), 20);
  EXPECT_EQ(Edit(*window, 1)->echoMode(), QLineEdit::Normal);
  for (const int number : {2, 3}) {
    EXPECT_EQ(Edit(*window, number)->maxLength(), 5);
    EXPECT_EQ(Edit(*window, number)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Edit(*window, number)->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), '#');
  }
  EXPECT_EQ(window->findChild<QAbstractButton*>("Button1")->text(), "Ok");
  EXPECT_EQ(window->findChild<QAbstractButton*>("Button2")->text(), "Cancel");
}

TEST_F(WelcomeWindowTest, SetupFollowsTheSlot) {
  struct Case {
    const char* what;
    WelcomeRequest request;
    std::string lastName;
    QString name;
    bool newName;
  };
  const std::vector<Case> cases = {
      {"member 1", {1}, "Gleb", "Anna", false},
      {"member 2, Cyrillic", {2}, "Gleb", "Вера", false},
      {"new player", {kNewPlayerSlot}, "Gleb", "Gleb", true},
      {"new player, blanks round the last name", {kNewPlayerSlot}, "  Gleb ", "Gleb", true},
      {"new player, Cyrillic last name", {kNewPlayerSlot}, kVeraCp1251, "Вера", true},
      {"new player, last name too long", {kNewPlayerSlot}, std::string(21, 'n'), "Mr.X", true},
      {"name change of a member", {1, true}, "Anna", "Anna", true},
  };
  for (const Case& c : cases) {
    auto window = Make(c.request, c.lastName);
    Show(*window);
    EXPECT_EQ(Edit(*window, 1)->text(), c.name) << c.what;
    EXPECT_EQ(Edit(*window, 2)->text(), "") << c.what;
    EXPECT_EQ(Edit(*window, 3)->text(), "") << c.what;
    for (const int number : {1, 3}) {
      EXPECT_EQ(Edit(*window, number)->isEnabled(), c.newName) << c.what << " Edit" << number;
      EXPECT_EQ(Label(*window, number)->isEnabled(), c.newName) << c.what << " Label" << number;
    }
    EXPECT_TRUE(Edit(*window, 2)->isEnabled()) << c.what;
    EXPECT_EQ(QApplication::focusWidget(), Edit(*window, c.newName ? 1 : 2)) << c.what;
  }
}

TEST_F(WelcomeWindowTest, AFailedOkComplainsAndSendsThePlayerBack) {
  struct Case {
    const char* what;
    WelcomeRequest request;
    std::vector<QString> texts;
    QString message;
    int focus;
  };
  const std::vector<Case> cases = {
      {"empty name", {kNewPlayerSlot}, {"", "ab", "ab"}, "Incorrect name!", 1},
      {"name not in code page 1251", {kNewPlayerSlot}, {"日本", "ab", "ab"}, "Incorrect name!", 1},
      {"a member's name", {kNewPlayerSlot}, {"Anna", "ab", "ab"},
       "The club already has a player with the same Nick!", 1},
      {"passwords differ", {kNewPlayerSlot}, {"Gleb", "ab", "ba"}, "The passwords do not coincide!", 2},
      {"wrong password", {1}, {"", "abd", ""}, "The incorrect password!", 2},
      {"a name change to another member's name", {2, true}, {"Anna", "x", "x"},
       "The club already has a player with the same Nick!", 1},
  };
  for (const Case& c : cases) {
    auto window = Make(c.request);
    Show(*window);
    Enter(*window, c.texts, 2);
    EXPECT_TRUE(window->isVisible()) << c.what;
    EXPECT_FALSE(window->Result().has_value()) << c.what;
    EXPECT_TRUE(Label(*window, 4)->isVisible()) << c.what;
    EXPECT_EQ(Label(*window, 4)->text(), c.message) << c.what;
    EXPECT_EQ(QApplication::focusWidget(), Edit(*window, c.focus)) << c.what;
    // The next key in a field takes the complaint away.
    QTest::keyClick(Edit(*window, c.focus), Qt::Key_X);
    EXPECT_FALSE(Label(*window, 4)->isVisible()) << c.what;
  }
}

TEST_F(WelcomeWindowTest, EveryComplaintFitsItsLineInEveryLanguage) {
  auto window = Make({kNewPlayerSlot});
  Show(*window);
  QLabel* status = Label(*window, 4);
  for (const int language : {ENG, RUS, DEU, FRA, SPA, CHI, ITA, CZE, JAP, KOR}) {
    SetLanguage(language);
    QApplication::processEvents();
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label == status) continue;
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << LanguageCode(language).data() << " " << label->objectName().toStdString();
    }
    for (const Message message : {msg::IncorrectName, msg::TheClubAlreadyHasAPlayer, msg::ThePasswordsDoNotCoincide,
                                  msg::TheIncorrectPassword}) {
      status->setText(QText(message));
      EXPECT_LE(status->heightForWidth(status->width()), status->height())
          << LanguageCode(language).data() << " " << status->text().toStdString();
    }
  }
}

TEST_F(WelcomeWindowTest, TheRightPasswordLetsTheMemberIn) {
  struct Case {
    const char* what;
    int slot;
    QString password;
    std::string filled;
  };
  const std::vector<Case> cases = {
      {"as stored", 1, "abc", "abc  "},
      {"with blanks after it", 1, "abc  ", "abc  "},
      {"a one-letter password", 2, "b", "b    "},
  };
  const PlayerList list = SampleList();
  for (const Case& c : cases) {
    auto window = Make({c.slot});
    Show(*window);
    Enter(*window, {"", c.password, ""}, 2);
    EXPECT_FALSE(window->isVisible()) << c.what;
    EXPECT_EQ(window->result(), QDialog::Accepted) << c.what;
    ASSERT_TRUE(window->Result().has_value()) << c.what;
    EXPECT_EQ(window->Result()->slot, c.slot) << c.what;
    EXPECT_EQ(window->Result()->password, c.filled) << c.what;
    EXPECT_EQ(window->Result()->player, PlayerFromMemberLine(list.members[static_cast<std::size_t>(c.slot - 1)]))
        << c.what;
    EXPECT_EQ(window->LastName(), c.slot == 1 ? "Anna" : kVeraCp1251) << c.what;
  }
}

TEST_F(WelcomeWindowTest, EnterInAnyFieldIsOk) {
  for (const int field : {1, 2, 3}) {
    auto window = Make({kNewPlayerSlot});
    Show(*window);
    Enter(*window, {"Вера Н.", "pw", "pw"}, field);
    EXPECT_FALSE(window->isVisible()) << "Edit" << field;
    ASSERT_TRUE(window->Result().has_value()) << "Edit" << field;
    EXPECT_EQ(window->Result()->slot, kNewPlayerSlot);
    EXPECT_EQ(window->Result()->player.name, kVeraCp1251 + " \xCD." + std::string(13, ' '));
    EXPECT_EQ(window->Result()->player.passwordCode, PasswordCode("pw"));
    EXPECT_EQ(window->Result()->player.dealsText, "  0");
    EXPECT_EQ(window->Result()->player.scoreText, "     0");
  }
}

TEST_F(WelcomeWindowTest, AClickOnOkChecksToo) {
  auto window = Make({1});
  Show(*window);
  QTest::keyClicks(Edit(*window, 2), "abc");
  QTest::mouseClick(window->findChild<QAbstractButton*>("Button1"), Qt::LeftButton);
  EXPECT_TRUE(window->Result().has_value());
  EXPECT_FALSE(window->isVisible());
}

TEST_F(WelcomeWindowTest, EscapeAndCancelLetNobodyIn) {
  for (const bool escape : {true, false}) {
    auto window = Make({1});
    Show(*window);
    QTest::keyClicks(Edit(*window, 2), "abc");
    if (escape)
      QTest::keyClick(Edit(*window, 2), Qt::Key_Escape);
    else
      QTest::mouseClick(window->findChild<QAbstractButton*>("Button2"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible()) << escape;
    EXPECT_EQ(window->result(), QDialog::Rejected) << escape;
    EXPECT_FALSE(window->Result().has_value()) << escape;
  }
}

TEST_F(WelcomeWindowTest, RelabelsOnALanguageSwitch) {
  auto window = Make({kNewPlayerSlot});
  Show(*window);
  Enter(*window, {"", "", ""}, 1);
  ASSERT_TRUE(Label(*window, 4)->isVisible());
  SetLanguage(RUS);
  QApplication::processEvents();
  EXPECT_EQ(window->windowTitle(), "Добро пожаловать!");
  EXPECT_EQ(Label(*window, 1)->text(), "Введите ваше имя:");
  EXPECT_EQ(Label(*window, 2)->text(), "Введите ваш пароль:");
  EXPECT_EQ(Label(*window, 3)->text(), "И еще раз для проверки...");
  EXPECT_EQ(Label(*window, 4)->text(), "Неверное имя!");
  EXPECT_EQ(window->findChild<QAbstractButton*>("Button2")->text(), "Отмена");
}

class ShowWelcomeTest : public WelcomeWindowTest {
 protected:
  void SetUp() override {
    WelcomeWindowTest::SetUp();
    path = (fs::temp_directory_path() / ("welcome_" + std::to_string(::getpid()) + ".clb")).string();
    std::ofstream(path, std::ios::binary) << ComposePlayerList(SampleList());
    options.lastName = "Gleb";
  }
  void TearDown() override {
    fs::remove(path);
    WelcomeWindowTest::TearDown();
  }

  // Runs `act` on the dialog once it is open; the dialog is closed if `act`
  // leaves it open, so that a failing case cannot hang.
  template <typename Act>
  static void WhenOpen(Act act) {
    QTimer::singleShot(0, [act] {
      auto* dialog = qobject_cast<TFormPassword*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      act(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
  }

  std::string path;
  Options options;
};

TEST_F(ShowWelcomeTest, AMemberComesInWithHisLine) {
  WhenOpen([](TFormPassword& dialog) { Enter(dialog, {"", "abc", ""}, 2); });
  const std::optional<WelcomeResult> result = ShowWelcome({1}, path, options);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->slot, 1);
  EXPECT_EQ(result->player, PlayerFromMemberLine(SampleList().members[0]));
  EXPECT_EQ(options.lastName, "Anna");
}

TEST_F(ShowWelcomeTest, ANewPlayersNameBecomesTheLastNameEvenWhenSentBack) {
  WhenOpen([](TFormPassword& dialog) { Enter(dialog, {"Boris", "ab", "ba"}, 1); });
  EXPECT_FALSE(ShowWelcome({kNewPlayerSlot}, path, options).has_value());
  EXPECT_EQ(options.lastName, "Boris");
  WhenOpen([](TFormPassword& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  EXPECT_FALSE(ShowWelcome({kNewPlayerSlot}, path, options).has_value());
  EXPECT_EQ(options.lastName, "Boris");
}

TEST_F(ShowWelcomeTest, ANewPlayerNeedsNoList) {
  fs::remove(path);
  WhenOpen([](TFormPassword& dialog) { Enter(dialog, {"Anna", "", ""}, 1); });
  const std::optional<WelcomeResult> result = ShowWelcome({kNewPlayerSlot}, path, options);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->player.name, "Anna" + std::string(16, ' '));
}

TEST_F(ShowWelcomeTest, AMemberWithoutHisLineOpensNothing) {
  struct Case {
    const char* what;
    int slot;
    std::string bytes;  // the file; empty: no file
  };
  const std::vector<Case> cases = {
      {"no file", 1, ""},
      {"an incorrect file", 1, "not a player list"},
      {"a free line", 3, ComposePlayerList(SampleList())},
  };
  for (const Case& c : cases) {
    fs::remove(path);
    if (!c.bytes.empty()) std::ofstream(path, std::ios::binary) << c.bytes;
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        opened = true;
        modal->close();
      }
    });
    std::string error;
    EXPECT_FALSE(ShowWelcome({c.slot}, path, options, nullptr, &error).has_value()) << c.what;
    QApplication::processEvents();
    EXPECT_FALSE(opened) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(options.lastName, "Gleb") << c.what;
  }
}

}  // namespace
}  // namespace mt
