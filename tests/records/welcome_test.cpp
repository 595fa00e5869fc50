// The welcome dialog's rules: the name offered, the password comparison and
// OK's checks in their order, for members, new players and name changes.

#include "records/welcome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mt {
namespace {

// "Вера" in code page 1251.
const std::string kVeraCp1251 = "\xC2\xE5\xF0\xE0";

// Anna (password "abc") and Boris (no password) in slots 1 and 2, slot 3 a
// member whose name is blank, slots 4 and 5 free.
PlayerList Sample() {
  PlayerList list;
  list.members = {ComposeMemberLine("Anna", 3.5, 120, 40, PasswordCode("abc")),
                  ComposeMemberLine("Boris", 1.25, 64, -12, PasswordCode("")),
                  ComposeMemberLine("", 0.5, 19, 7, PasswordCode("x")), EmptyMemberLine(), EmptyMemberLine()};
  return list;
}

std::string Filled(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

TEST(Welcome, OnlyAMemberWithoutANameChangeKeepsHisName) {
  const std::vector<std::pair<WelcomeRequest, bool>> cases = {
      {{1, false}, false}, {{5, false}, false}, {{6, false}, true},
      {{3, true}, true},   {{6, true}, true},   {{0, false}, true},
  };
  for (const auto& [request, asks] : cases)
    EXPECT_EQ(AsksNewName(request), asks) << request.slot << " " << request.nameChange;
}

TEST(Welcome, PrefilledNameIsTheLastNameWhenItFits) {
  const std::string twenty(20, 'n');
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Vera", "Vera"},
      {"  Vera  ", "Vera"},
      {kVeraCp1251, kVeraCp1251},
      {twenty, twenty},
      {twenty + "n", "Mr.X"},
      // Too long before its blanks are dropped.
      {" " + twenty, "Mr.X"},
      {"", ""},
  };
  for (const auto& [lastName, prefilled] : cases) EXPECT_EQ(PrefilledName(lastName), prefilled) << lastName;
}

TEST(Welcome, PasswordsAreComparedFilledWithBlanks) {
  struct Case {
    std::string stored, typed;
    bool matches;
  };
  const std::vector<Case> cases = {
      {"a", "a", true},         {"a", "a ", true},   {"a", "a    ", true}, {"a", " a", false},
      {"a", "A", false},        {"a", "", false},    {"", "", true},       {"", "     ", true},
      {"abcde", "abcde", true}, {"abcde", "abcd", false}, {"ab cd", "ab cd", true},
      {kVeraCp1251, kVeraCp1251, true}, {"abcde", "abcdef", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PasswordMatches(c.typed, PasswordCode(c.stored)), c.matches) << c.stored << "/" << c.typed;
}

TEST(Welcome, EachFaultSendsThePlayerBackToItsField) {
  const std::vector<std::pair<WelcomeFault, WelcomeField>> cases = {
      {WelcomeFault::IncorrectName, WelcomeField::Name},
      {WelcomeFault::NameTaken, WelcomeField::Name},
      {WelcomeFault::PasswordsDiffer, WelcomeField::Password},
      {WelcomeFault::IncorrectPassword, WelcomeField::Password},
  };
  for (const auto& [fault, field] : cases) EXPECT_EQ(FieldOf(fault), field);
}

struct CheckCase {
  const char* what;
  WelcomeRequest request;
  WelcomeEntry entry;
  std::optional<WelcomeFault> fault;
  std::string lastName;
};

void ExpectChecks(const std::vector<CheckCase>& cases) {
  const PlayerList list = Sample();
  for (const CheckCase& c : cases) {
    const WelcomeCheck check = CheckWelcome(c.request, list, c.entry);
    EXPECT_EQ(check.fault, c.fault) << c.what;
    EXPECT_EQ(check.lastName, c.lastName) << c.what;
  }
}

TEST(Welcome, AMemberIsCheckedAgainstHisLine) {
  ExpectChecks({
      {"right password", {1}, {"", "abc", ""}, std::nullopt, "Anna"},
      {"blanks after it", {1}, {"", "abc  ", ""}, std::nullopt, "Anna"},
      {"wrong password", {1}, {"", "abd", ""}, WelcomeFault::IncorrectPassword, "Anna"},
      {"no password typed", {1}, {"", "", ""}, WelcomeFault::IncorrectPassword, "Anna"},
      {"not in code page 1251", {1}, {"", "日", ""}, WelcomeFault::IncorrectPassword, "Anna"},
      {"the name field does not count", {2}, {"Anna", "", "x"}, std::nullopt, "Boris"},
      {"blank password", {2}, {"", "   ", ""}, std::nullopt, "Boris"},
      {"a blank name", {3}, {"", "x", ""}, WelcomeFault::IncorrectName, ""},
      {"a free line", {4}, {"Anna", "", ""}, WelcomeFault::IncorrectName, ""},
  });
}

TEST(Welcome, AnAcceptedMemberPlaysWithTheStandingOfHisLine) {
  const PlayerList list = Sample();
  const WelcomeCheck check = CheckWelcome({1}, list, {"", "abc", ""});
  ASSERT_FALSE(check.fault.has_value());
  EXPECT_EQ(check.result.slot, 1);
  EXPECT_EQ(check.result.password, "abc  ");
  EXPECT_EQ(check.result.player, PlayerFromMemberLine(list.members[0]));
  EXPECT_EQ(check.result.player.dealNumber, 120);
  EXPECT_EQ(check.result.player.scoreBase, 40);
}

TEST(Welcome, ANewPlayersChecksComeInOrder) {
  const WelcomeRequest newPlayer{kNewPlayerSlot};
  ExpectChecks({
      {"all right", newPlayer, {"Vera", "ab", "ab"}, std::nullopt, "Vera"},
      {"blanks round the name", newPlayer, {"  Vera ", "ab", "ab"}, std::nullopt, "Vera"},
      {"Cyrillic", newPlayer, {"Вера", "пар", "пар"}, std::nullopt, kVeraCp1251},
      {"no password", newPlayer, {"Vera", "", ""}, std::nullopt, "Vera"},
      {"empty name", newPlayer, {"", "ab", "ab"}, WelcomeFault::IncorrectName, ""},
      {"blank name", newPlayer, {"   ", "ab", "ab"}, WelcomeFault::IncorrectName, ""},
      {"name not in code page 1251", newPlayer, {"日本", "ab", "ab"}, WelcomeFault::IncorrectName, ""},
      {"name too long", newPlayer, {std::string(21, 'n'), "ab", "ab"}, WelcomeFault::IncorrectName, ""},
      {"control character", newPlayer, {"Ve\tra", "ab", "ab"}, WelcomeFault::IncorrectName, ""},
      {"a member's name", newPlayer, {"Anna", "ab", "ab"}, WelcomeFault::NameTaken, ""},
      {"a member's name with blanks", newPlayer, {" Anna ", "ab", "ab"}, WelcomeFault::NameTaken, ""},
      {"another case is another name", newPlayer, {"anna", "ab", "ab"}, std::nullopt, "anna"},
      {"repetition differs", newPlayer, {"Vera", "ab", "ba"}, WelcomeFault::PasswordsDiffer, "Vera"},
      {"repetition with a blank", newPlayer, {"Vera", "ab", "ab "}, WelcomeFault::PasswordsDiffer, "Vera"},
      {"password not in code page 1251", newPlayer, {"Vera", "日", "日"}, WelcomeFault::IncorrectPassword, "Vera"},
      {"password too long", newPlayer, {"Vera", "abcdef", "abcdef"}, WelcomeFault::IncorrectPassword, "Vera"},
      {"the name first", newPlayer, {"", "ab", "ba"}, WelcomeFault::IncorrectName, ""},
      {"a taken name before the passwords", newPlayer, {"Anna", "ab", "ba"}, WelcomeFault::NameTaken, ""},
  });
}

TEST(Welcome, ANewPlayerStartsWithNoDealsAndNoScore) {
  const std::vector<std::pair<WelcomeEntry, std::string>> cases = {
      {{"Vera", "ab", "ab"}, "Vera"},
      {{"Вера", "ab", "ab"}, kVeraCp1251},
      {{std::string(20, 'n'), "abcde", "abcde"}, std::string(20, 'n')},
      {{"Vera", "", ""}, "Vera"},
  };
  for (const auto& [entry, name] : cases) {
    const WelcomeCheck check = CheckWelcome({kNewPlayerSlot}, Sample(), entry);
    ASSERT_FALSE(check.fault.has_value()) << entry.name;
    EXPECT_EQ(check.result.slot, kNewPlayerSlot);
    EXPECT_EQ(check.result.password, Filled(entry.password, 5));
    EXPECT_EQ(check.result.player.name, Filled(name, 20));
    EXPECT_EQ(check.result.player.passwordCode, PasswordCode(entry.password));
    EXPECT_EQ(check.result.player.passwordCode.size(), 15u);
    EXPECT_EQ(check.result.player.dealsText, "  0");
    EXPECT_EQ(check.result.player.scoreText, "     0");
    EXPECT_EQ(check.result.player.dealNumber, 0);
  }
}

TEST(Welcome, ANameChangeRefusesOnlyAnotherMembersName) {
  ExpectChecks({
      {"keeps his own name", {2, true}, {"Boris", "new", "new"}, std::nullopt, "Boris"},
      {"takes a free name", {2, true}, {"Vera", "new", "new"}, std::nullopt, "Vera"},
      {"another member's name", {2, true}, {"Anna", "new", "new"}, WelcomeFault::NameTaken, ""},
      {"a new player takes a member's", {kNewPlayerSlot, true}, {"Boris", "", ""}, WelcomeFault::NameTaken, ""},
      {"repetition differs", {2, true}, {"Boris", "new", "wen"}, WelcomeFault::PasswordsDiffer, "Boris"},
      {"an empty name", {2, true}, {"", "new", "new"}, WelcomeFault::IncorrectName, ""},
  });
  const WelcomeCheck check = CheckWelcome({2, true}, Sample(), {"Vera", "new", "new"});
  EXPECT_EQ(check.result.slot, 2);
  EXPECT_EQ(check.result.player.name, Filled("Vera", 20));
  EXPECT_EQ(check.result.player.passwordCode, PasswordCode("new"));
}

}  // namespace
}  // namespace mt
