// The lamps of the account page, what they allow, and the checks before a
// transfer.

#include "club/account_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "util/cp1251.h"

namespace mt {
namespace {

using F = AccountField;

// Turns a UTF-8 literal into code page 1251 bytes, as the field checks expect. value() throws if
// the conversion fails, which makes a bad literal fail the test.
std::string Cp1251(const char* utf8) { return Utf8ToCp1251(utf8).value(); }

TEST(FieldLamp, FollowsTheRulesOfEachField) {
  struct Case {
    F field;
    std::string text;
    Lamp lamp;
  };
  // Nick: 2 to 12 ASCII characters from letters, digits and !(),-.@_, so a space, #, $, & or
  // Cyrillic makes it red. City: Cyrillic letters with a hyphen give yellow, Latin gives green,
  // and digits, spaces or more than 15 characters give red. Password: 4 to 12 characters with no
  // Cyrillic. E-mail: red unless some '@' has text on both sides, which is why "@iv@n" passes and
  // "@ivan@" does not. It also turns red above 30 characters, as 28+2 passes and 29+2 fails.
  const Case cases[] = {
      {F::Nick, "Ivan_1", Lamp::Green},
      {F::Nick, "", Lamp::Red},
      {F::Nick, "I", Lamp::Red},
      {F::Nick, "Iv", Lamp::Green},
      {F::Nick, std::string(12, 'a'), Lamp::Green},
      {F::Nick, std::string(13, 'a'), Lamp::Red},
      {F::Nick, "a!(),-.@_9Z", Lamp::Green},
      {F::Nick, Cp1251("Ян"), Lamp::Red},
      {F::Nick, "Ivan 1", Lamp::Red},
      {F::Nick, "Ivan#", Lamp::Red},
      {F::Nick, "Ivan$", Lamp::Red},
      {F::Nick, "Ivan&co", Lamp::Red},
      {F::City, Cp1251("Москва"), Lamp::Yellow},
      {F::City, Cp1251("Ёлки-ёлки"), Lamp::Yellow},
      {F::City, Cp1251("Москва 2"), Lamp::Red},
      {F::City, "Moscow", Lamp::Green},
      {F::City, std::string(15, 'c'), Lamp::Green},
      {F::City, std::string(16, 'c'), Lamp::Red},
      {F::City, "\xB9\xB9", Lamp::Red},  // №№: code page 1251, but no letter
      {F::Password, "abc", Lamp::Red},
      {F::Password, "abcd", Lamp::Green},
      {F::Password, std::string(12, 'p'), Lamp::Green},
      {F::Password, std::string(13, 'p'), Lamp::Red},
      {F::Password, Cp1251("пароль"), Lamp::Red},
      {F::EMail, "a@b", Lamp::Green},
      {F::EMail, "ivan.petrov@mail.ru", Lamp::Green},
      {F::EMail, "@mail.ru", Lamp::Red},
      {F::EMail, "ivan@", Lamp::Red},
      {F::EMail, "@", Lamp::Red},
      {F::EMail, "ivan.mail.ru", Lamp::Red},
      {F::EMail, "@ivan@", Lamp::Red},
      {F::EMail, "@iv@n", Lamp::Green},
      {F::EMail, std::string(28, 'e') + "@x", Lamp::Green},
      {F::EMail, std::string(29, 'e') + "@x", Lamp::Red},
      {F::EMail, Cp1251("иван@mail.ru"), Lamp::Red},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FieldLamp(c.field, c.text), c.lamp) << static_cast<int>(c.field) << " \"" << c.text << '"';
}

TEST(AccountLamps, AllowCreatingAndLoggingIn) {
  const Lamp R = Lamp::Red, Y = Lamp::Yellow, G = Lamp::Green;
  struct Case {
    AccountLamps lamps;
    bool create;
    bool logIn;
  };
  // The lamps are given in the order nick, city, password, e-mail. Creating an account needs every
  // lamp to be non-red, with a yellow city allowed. Logging in looks only at the nick and
  // password, so a red city or e-mail still lets it through.
  const Case cases[] = {
      {{G, G, G, G}, true, true},   {{G, Y, G, G}, true, true},   {{G, R, G, G}, false, true},
      {{G, G, G, R}, false, true},  {{R, G, G, G}, false, false}, {{G, G, R, G}, false, false},
      {{R, R, R, R}, false, false},
  };
  for (const Case& c : cases) {
    const AccountLamps& l = c.lamps;
    // Indexing "RYG" by the enum's value requires Red, Yellow and Green to be 0, 1 and 2.
    const std::string lamps = {"RYG"[static_cast<int>(l.nick)], "RYG"[static_cast<int>(l.city)],
                               "RYG"[static_cast<int>(l.password)], "RYG"[static_cast<int>(l.eMail)]};
    EXPECT_EQ(CreateAllowed(c.lamps), c.create) << lamps;
    EXPECT_EQ(LogInAllowed(c.lamps), c.logIn) << lamps;
  }
}

TEST(CheckTransfer, RefusesMoreThanTheBalanceAndNothing) {
  struct Case {
    std::int64_t amount;
    std::int64_t balance;
    TransferCheck check;
  };
  // Ready needs 0 < amount ≤ balance. A zero or negative amount is Empty even when the balance is
  // zero, so the emptiness check comes before the balance check.
  const Case cases[] = {
      {50, 50, TransferCheck::Ready},   {1, 50, TransferCheck::Ready}, {51, 50, TransferCheck::NotEnough},
      {1, 0, TransferCheck::NotEnough}, {0, 50, TransferCheck::Empty}, {0, 0, TransferCheck::Empty},
      {-10, 50, TransferCheck::Empty},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckTransfer(c.amount, c.balance), c.check) << c.amount << " of " << c.balance;
}

}  // namespace
}  // namespace mt
