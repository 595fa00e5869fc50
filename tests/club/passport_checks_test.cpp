// The passport's lamps: the account page's rules for nick and city, with
// Cyrillic letters accepted in both.

#include "club/passport_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "util/cp1251.h"

namespace mt {
namespace {

using F = AccountField;

std::string Cp1251(const char* utf8) { return Utf8ToCp1251(utf8).value(); }

TEST(PassportLamp, TakesCyrillicInTheNickAndTheCity) {
  struct Case {
    F field;
    std::string text;
    Lamp lamp;
  };
  const Case cases[] = {
      {F::Nick, "Incognito", Lamp::Green},
      {F::Nick, Cp1251("Ян"), Lamp::Yellow},
      {F::Nick, Cp1251("Ёжик_1"), Lamp::Yellow},
      {F::Nick, std::string(12, 'n'), Lamp::Green},
      {F::Nick, std::string(13, 'n'), Lamp::Red},
      {F::Nick, Cp1251("ЯЯЯЯЯЯЯЯЯЯЯЯЯ"), Lamp::Red},
      {F::Nick, "", Lamp::Red},
      {F::Nick, "N", Lamp::Red},
      {F::Nick, "Mr X", Lamp::Red},
      {F::Nick, "Mr?X", Lamp::Red},
      {F::City, Cp1251("Москва"), Lamp::Yellow},
      {F::City, "Moscow", Lamp::Green},
      {F::City, std::string(15, 'c'), Lamp::Green},
      {F::City, std::string(16, 'c'), Lamp::Red},
      {F::City, "New York", Lamp::Red},
  };
  for (const Case& c : cases) EXPECT_EQ(PassportLamp(c.field, c.text), c.lamp) << Cp1251ToUtf8(c.text);
}

TEST(PassportLamp, AcceptsAPassportWithoutARedLamp) {
  struct Case {
    const char* nick;
    const char* city;
    bool acceptable;
  };
  const Case cases[] = {
      {"Incognito", "Moscow", true},
      {"Ян", "Москва", true},
      {"", "Moscow", false},
      {"Incognito", "", false},
      {"Mr X", "Moscow", false},
      {"Incognito", "Los Angeles", false},
  };
  for (const Case& c : cases) {
    WorldTopTen passport;
    passport.nick = Cp1251(c.nick);
    passport.city = Cp1251(c.city);
    EXPECT_EQ(PassportAcceptable(passport), c.acceptable) << c.nick << " / " << c.city;
  }
}

TEST(PassportLamp, SendsThePassportAsItIs) {
  WorldTopTen passport;
  passport.nick = "Anna";
  passport.countryCode = "2-020";
  passport.city = "Osaka";
  passport.sex = 'W';
  const PassportEntry entry = EntryOf(passport);
  EXPECT_EQ(entry.nick, "Anna");
  EXPECT_EQ(entry.countryCode, "2-020");
  EXPECT_EQ(entry.city, "Osaka");
  EXPECT_EQ(entry.sex, 'W');
}

TEST(FieldCharacter, IsTheAccountPagesSet) {
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    const std::string one(1, static_cast<char>(byte));
    // A two-character text of the byte is green or yellow exactly when the
    // byte may stand in a field.
    EXPECT_EQ(FieldCharacter(byte), FieldLamp(F::City, one + one) != Lamp::Red) << c;
  }
}

}  // namespace
}  // namespace mt
