// The passport dialog driven offscreen: what it shows of the passport, the
// lamps and what they allow, the characters it refuses, the pickers, and
// that it does not close while a lamp is red.

#include "club/passport_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "lang/apply_language.h"
#include "presentation/resource_library.h"
#include "tests/club/window_driving.h"
#include "util/cp1251.h"

namespace mt {
namespace {

using test::Click;
using test::Find;
using test::Type;

class PassportWindowTest : public ::testing::Test {
 protected:
  PassportWindowTest() {
    InitProgramResources();
    SetCurrentLanguage(ENG);
    passport.nick = "Anna";
    passport.countryCode = "2-020";
    passport.city = "Osaka";
    passport.sex = 'W';
  }

  std::unique_ptr<TFormServerInfo> Open() {
    auto window = std::make_unique<TFormServerInfo>(passport, design);
    window->show();
    return window;
  }

  WorldTopTen passport;
  DesignOptions design;
};

TEST_F(PassportWindowTest, ShowsThePassport) {
  const auto window = Open();
  EXPECT_EQ(window->windowTitle(), "Passport");
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit1")->text(), "Anna");
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit2")->text(), "Osaka");
  EXPECT_EQ(Find<QComboBox>(*window, "ComboBox1")->currentText(), "Asia");
  EXPECT_EQ(Find<QComboBox>(*window, "ComboBox2")->currentIndex(), 20);
  EXPECT_EQ(Find<QComboBox>(*window, "ComboBox3")->currentText(), "Female");
  EXPECT_TRUE(Find<QAbstractButton>(*window, "Button1")->isEnabled());
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit1")->maxLength(), 12);
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit2")->maxLength(), 15);
}

TEST_F(PassportWindowTest, OkOnlyWhileNeitherLampIsRedAndOnlyThenKept) {
  struct Case {
    const char* field;
    QString typed;
    bool ok;
  };
  const Case cases[] = {
      {"Edit1", "Boris", true},  {"Edit1", "Ян", true},     {"Edit1", "B", false},
      {"Edit1", "", false},      {"Edit2", "Москва", true}, {"Edit2", "", false},
      {"Edit2", "K", false},     {"Edit2", "Kobe_1", true},
  };
  for (const Case& c : cases) {
    passport.nick = "Anna";
    passport.city = "Osaka";
    const auto window = Open();
    Type(*window, c.field, c.typed);
    const std::string typed = Utf8ToCp1251(c.typed.toStdString()).value();
    EXPECT_EQ(Find<QAbstractButton>(*window, "Button1")->isEnabled(), c.ok) << c.field << " " << typed;
    const bool nick = std::string_view(c.field) == "Edit1";
    EXPECT_EQ(passport.nick, nick && c.ok ? typed : std::string("Anna")) << "kept only when both pass";
    EXPECT_EQ(passport.city, !nick && c.ok ? typed : std::string("Osaka"));
  }
}

TEST_F(PassportWindowTest, RefusesStrangeCharactersButAlwaysLetsThemGo) {
  passport.city = "New York";  // a blank, kept from an older program
  const auto window = Open();
  Type(*window, "Edit1", "Mr X?#1");
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit1")->text(), "MrX1");
  QLineEdit* city = Find<QLineEdit>(*window, "Edit2");
  city->setFocus();
  city->end(false);
  QTest::keyClick(city, Qt::Key_Backspace);
  EXPECT_EQ(city->text(), "New Yor") << "a backspace passes";
  QTest::keyClick(city, Qt::Key_Space);
  EXPECT_EQ(city->text(), "New Yor") << "no second blank";
  city->home(false);
  for (int k = 0; k < 4; ++k) QTest::keyClick(city, Qt::Key_Delete);
  EXPECT_EQ(city->text(), "Yor");
  EXPECT_EQ(passport.city, "Yor");
}

TEST_F(PassportWindowTest, DoesNotCloseWhileALampIsRed) {
  const auto window = Open();
  Type(*window, "Edit1", "A");
  Type(*window, "Edit2", "");
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->focusWidget(), Find<QWidget>(*window, "Edit1")) << "the nick first";
  Type(*window, "Edit1", "Anna");
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->focusWidget(), Find<QWidget>(*window, "Edit2"));
  Type(*window, "Edit2", "Kobe");
  Click(*window, "Button1");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(passport.city, "Kobe");
}

TEST_F(PassportWindowTest, ThePickersChooseCountryAndSex) {
  const auto window = Open();
  auto* regions = Find<QComboBox>(*window, "ComboBox1");
  auto* countries = Find<QComboBox>(*window, "ComboBox2");
  regions->setCurrentIndex(0);
  EXPECT_EQ(passport.countryCode, "1-000") << "a new region starts unknown";
  EXPECT_EQ(countries->count(), 49);
  countries->setCurrentIndex(25);
  EXPECT_EQ(passport.countryCode, "1-025");
  Find<QComboBox>(*window, "ComboBox3")->setCurrentIndex(0);
  EXPECT_EQ(passport.sex, 'M');
}

TEST_F(PassportWindowTest, RelabelsInTheNewLanguage) {
  const auto window = Open();
  SetLanguage(RUS);
  EXPECT_EQ(window->windowTitle(), "Паспорт");
  EXPECT_EQ(Find<QComboBox>(*window, "ComboBox1")->currentText(), "Азия");
  EXPECT_EQ(passport.countryCode, "2-020") << "relabelling changes nothing";
  SetLanguage(ENG);
}

}  // namespace
}  // namespace mt
