// The welcome dialog's rules: the name offered, the password comparison and
// OK's checks in their order, for members, new players and name changes; for
// a network game the address and port rules, the field filters and the own
// address boxes.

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
  // Five member lines; index 0 is slot 1.
  PlayerList list;
  list.members = {ComposeMemberLine("Anna", 3.5, 120, 40, PasswordCode("abc")),
                  ComposeMemberLine("Boris", 1.25, 64, -12, PasswordCode("")),
                  ComposeMemberLine("", 0.5, 19, 7, PasswordCode("x")), EmptyMemberLine(), EmptyMemberLine()};
  return list;
}

std::string Filled(std::string text, std::size_t width) {
  // Fills with blanks up to width; a longer text would be cut.
  text.resize(width, ' ');
  return text;
}

// A new name is asked for on every request except a member slot without a name change. Slot 5 is
// free but still counts as a member slot, while 0 and 6 lie outside the five lines and always ask.
TEST(Welcome, OnlyAMemberWithoutANameChangeKeepsHisName) {
  const std::vector<std::pair<WelcomeRequest, bool>> cases = {
      {{1, false}, false}, {{5, false}, false}, {{6, false}, true},
      {{3, true}, true},   {{6, true}, true},   {{0, false}, true},
  };
  for (const auto& [request, asks] : cases)
    EXPECT_EQ(AsksNewName(request), asks) << request.slot << " " << request.nameChange;
}

// Blanks around the last name are dropped, but the 20-byte limit is measured before that. So one
// leading blank makes a twenty-byte name too long, and "Mr.X" is offered instead. A code page 1251
// name is counted in bytes, four here.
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

// A network name is limited to six bytes and a local one to 20; " Gleb " is six bytes with its
// blanks and passes.
TEST(Welcome, ANetworkNameFitsInSixCharacters) {
  WelcomeRequest local;
  WelcomeRequest network;
  network.network = true;
  EXPECT_EQ(NameLimit(local), 20);
  EXPECT_EQ(NameLimit(network), 6);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Gleb", "Gleb"}, {"Glebov", "Glebov"}, {"Glebova", "Mr.X"}, {" Gleb ", "Gleb"}, {kVeraCp1251, kVeraCp1251},
  };
  for (const auto& [lastName, prefilled] : cases)
    EXPECT_EQ(PrefilledName(lastName, NameLimit(network)), prefilled) << lastName;
}

// Exactly four decimal groups separated by single dots, each from 0 to 255 with no leading zero,
// and no sign, blank or line end anywhere.
TEST(Welcome, AnAddressIsFourGroupsOfZeroTo255) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"192.168.0.1", true},
      {"0.0.0.0", true},
      {"255.255.255.255", true},
      {"127.0.0.1", true},
      {"192.168.0.", false},
      {"1.2.3", false},
      {"1234.1.1.1", false},
      {"1.2.3.4.5", false},
      {".1.2.3", false},
      {"1..2.3", false},
      {"", false},
      // The groups are numbers a byte holds.
      {"999.999.999.999", false},
      {"256.0.0.1", false},
      {"1.2.3.256", false},
      // Read as octal by some.
      {"01.2.3.4", false},
      {"a.b.c.d", false},
      {"1.2.3.-4", false},
      {" 1.2.3.4", false},
      {"1.2.3.4 ", false},
      {"1.2.3.4\n", false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(IsDottedAddress(text), valid) << text;
}

// Only ASCII digits with no sign or blank, and a value from 1 to 65535. Leading zeros are allowed
// ("080"), but they do not make zero acceptable ("00000").
TEST(Welcome, APortIsANumberFrom1To65535) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"25666", true}, {"1", true},      {"65535", true},  {"080", true},    {"", false},
      {"0", false},    {"00000", false}, {"65536", false}, {"99999", false}, {"123456", false},
      {"-1", false},   {"+80", false},   {"8 0", false},   {"80a", false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(IsPortText(text), valid) << text;
}

// These are typing filters, not validation: any text of ASCII digits is kept, plus dots for the
// address, even "999.1" or "99999". An empty field is kept, but a digit from another script is
// not.
TEST(Welcome, TheFiltersKeepDigitsAndTheAddressDots) {
  struct Case {
    NetField field;
    std::string text;
    bool kept;
  };
  const std::vector<Case> cases = {
      {NetField::Ip, "192.168.0.1", true}, {NetField::Ip, "", true},         {NetField::Ip, "192.", true},
      {NetField::Ip, "999.1", true},       {NetField::Ip, "192,168", false}, {NetField::Ip, "1 2", false},
      {NetField::Ip, "a", false},          {NetField::Ip, "١", false},       {NetField::Port, "25666", true},
      {NetField::Port, "", true},          {NetField::Port, "99999", true},  {NetField::Port, "25.6", false},
      {NetField::Port, "x", false},        {NetField::Port, "-1", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeepsNetText(c.field, c.text), c.kept) << (c.field == NetField::Ip ? "Ip " : "Port ") << c.text;
}

TEST(Welcome, TheOwnAddressesEndWithTheLoopAndFillSixBoxesAtMost) {
  const AddressBox loop{"127.0.0.1", "Loop"};
  struct Case {
    const char* what;
    std::vector<AddressBox> found;
    std::vector<AddressBox> boxes;
  };
  const std::vector<Case> cases = {
      {"nothing found", {}, {loop}},
      {"two interfaces and the public address",
       {{"192.168.1.5", ""}, {"10.0.0.2", ""}, {"203.0.113.7", "club"}},
       {{"192.168.1.5", ""}, {"10.0.0.2", ""}, {"203.0.113.7", "club"}, loop}},
      {"empty slots and no public address",
       {{"", ""}, {"192.168.1.5", ""}, {"", ""}, {"", "club"}},
       {{"192.168.1.5", ""}, loop}},
      {"the loop interface takes the loop hint", {{"127.0.0.1", ""}, {"192.168.1.5", ""}}, {loop, {"192.168.1.5", ""}}},
      {"the public address is one of the interfaces",
       {{"203.0.113.7", ""}, {"203.0.113.7", "club"}},
       {{"203.0.113.7", "club"}, loop}},
      {"six interfaces leave no room",
       {{"10.0.0.1", ""},
        {"10.0.0.2", ""},
        {"10.0.0.3", ""},
        {"10.0.0.4", ""},
        {"10.0.0.5", ""},
        {"10.0.0.6", ""},
        {"203.0.113.7", "club"}},
       {{"10.0.0.1", ""}, {"10.0.0.2", ""}, {"10.0.0.3", ""}, {"10.0.0.4", ""}, {"10.0.0.5", ""}, {"10.0.0.6", ""}}},
      {"five interfaces leave room for the public address",
       {{"10.0.0.1", ""},
        {"10.0.0.2", ""},
        {"10.0.0.3", ""},
        {"10.0.0.4", ""},
        {"10.0.0.5", ""},
        {"203.0.113.7", "club"}},
       {{"10.0.0.1", ""},
        {"10.0.0.2", ""},
        {"10.0.0.3", ""},
        {"10.0.0.4", ""},
        {"10.0.0.5", ""},
        {"203.0.113.7", "club"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(AddressBoxes(c.found), c.boxes) << c.what;
}

// The typed text is filled with blanks to five bytes before it is compared with the stored code.
// So trailing blanks never matter, while a leading blank, a change of case or a sixth byte does,
// and an empty stored password matches typed blanks.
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

// The field that the focus goes back to after each fault.
TEST(Welcome, EachFaultSendsThePlayerBackToItsField) {
  const std::vector<std::pair<WelcomeFault, WelcomeField>> cases = {
      {WelcomeFault::IncorrectName, WelcomeField::Name},
      {WelcomeFault::NameTaken, WelcomeField::Name},
      {WelcomeFault::PasswordsDiffer, WelcomeField::Password},
      {WelcomeFault::IncorrectPassword, WelcomeField::Password},
      {WelcomeFault::IncorrectAddress, WelcomeField::Ip},
      {WelcomeFault::IncorrectPort, WelcomeField::Port},
  };
  for (const auto& [fault, field] : cases) EXPECT_EQ(FieldOf(fault), field);
}

// One CheckWelcome run: the request, the typed entry, the expected fault (nullopt for acceptance)
// and the last name it should report.
struct CheckCase {
  const char* what;
  WelcomeRequest request;
  WelcomeEntry entry;
  std::optional<WelcomeFault> fault;
  std::string lastName;
};

// The list is built once per call and held const, so every case is checked against the same five
// lines.
void ExpectChecks(const std::vector<CheckCase>& cases) {
  const PlayerList list = Sample();
  for (const CheckCase& c : cases) {
    const WelcomeCheck check = CheckWelcome(c.request, list, c.entry);
    EXPECT_EQ(check.fault, c.fault) << c.what;
    EXPECT_EQ(check.lastName, c.lastName) << c.what;
  }
}

// For a member slot only the password counts: the name field is ignored, and the last name is the
// member's own even when the password is wrong. A member line with a blank name and a free line
// are both refused as IncorrectName with an empty last name. A password that is not in code page
// 1251 is refused as IncorrectPassword.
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

// The password comes back filled to five bytes, and the player equals what PlayerFromMemberLine
// reads from his line.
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

// The name is checked first: empty, blank, not in code page 1251, over 20 bytes or containing a
// control character. Then comes whether a member already has the name, compared trimmed and
// case-sensitive, then the repetition, then the password itself (code page 1251, at most five
// bytes). A later fault shows only when the earlier checks pass. The last name is reported, in
// code page 1251, only once both name checks pass.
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

// The player's name is filled to 20 bytes in code page 1251 and the typed password to five. The
// 15-digit code is that of the typed password, and the deals text is the three-column "  0", as
// for NewPlayer.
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

// With a name change a member may keep his own name or take a free one, but not another member's
// name; the new-player slot refuses members' names too. The result keeps the member's slot, with
// the new name and the code of the new password.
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

// A request for the slot with the network flag set.
WelcomeRequest NetRequest(int slot) {
  WelcomeRequest request{slot};
  request.network = true;
  return request;
}

// The network fields are checked only after the player passes: first the address, then the port. A
// host's address is not checked and comes back empty. Any other role, even None, comes back as
// SecondParticipant and needs a correct address. The six-byte limit applies only to a new name, so
// the member in slot 4 keeps "Konstantin". Local play yields no network choice even with junk in
// the fields.
TEST(Welcome, ANetworkGameChecksTheServerAfterThePlayer) {
  struct Case {
    const char* what;
    WelcomeRequest request;
    WelcomeEntry entry;
    std::optional<WelcomeFault> fault;
    std::optional<NetChoice> choice;
  };
  const auto entry = [](NetRole role, std::string ip, std::string port) {
    return WelcomeEntry{"Vera", "ab", "ab", role, std::move(ip), std::move(port)};
  };
  const WelcomeRequest newPlayer = NetRequest(kNewPlayerSlot);
  const std::vector<Case> cases = {
      {"host", newPlayer, entry(NetRole::Host, "", "25666"), std::nullopt, NetChoice{NetRole::Host, "", "25666"}},
      {"the host's address is not his concern", newPlayer, entry(NetRole::Host, "x", "1"), std::nullopt,
       NetChoice{NetRole::Host, "", "1"}},
      {"client", newPlayer, entry(NetRole::SecondParticipant, "192.168.0.1", "65535"), std::nullopt,
       NetChoice{NetRole::SecondParticipant, "192.168.0.1", "65535"}},
      {"any role but the host joins", newPlayer, entry(NetRole::None, "10.0.0.1", "25666"), std::nullopt,
       NetChoice{NetRole::SecondParticipant, "10.0.0.1", "25666"}},
      {"client, trailing dot", newPlayer, entry(NetRole::SecondParticipant, "192.168.0.", "25666"),
       WelcomeFault::IncorrectAddress, std::nullopt},
      {"client, a group above 255", newPlayer, entry(NetRole::SecondParticipant, "999.999.999.999", "25666"),
       WelcomeFault::IncorrectAddress, std::nullopt},
      {"client, no address", newPlayer, entry(NetRole::SecondParticipant, "", "25666"), WelcomeFault::IncorrectAddress,
       std::nullopt},
      {"the address before the port", newPlayer, entry(NetRole::SecondParticipant, "1.2.3", ""),
       WelcomeFault::IncorrectAddress, std::nullopt},
      {"empty port", newPlayer, entry(NetRole::Host, "", ""), WelcomeFault::IncorrectPort, std::nullopt},
      {"port 0", newPlayer, entry(NetRole::SecondParticipant, "10.0.0.1", "0"), WelcomeFault::IncorrectPort,
       std::nullopt},
      {"port above 65535", newPlayer, entry(NetRole::Host, "", "99999"), WelcomeFault::IncorrectPort, std::nullopt},
      {"the player first",
       newPlayer,
       {"Vera", "ab", "ba", NetRole::SecondParticipant, "", ""},
       WelcomeFault::PasswordsDiffer,
       std::nullopt},
      {"a new name longer than six",
       newPlayer,
       {"Glebova", "", "", NetRole::Host, "", "25666"},
       WelcomeFault::IncorrectName,
       std::nullopt},
      {"a member",
       NetRequest(1),
       {"", "abc", "", NetRole::SecondParticipant, "10.0.0.1", "25666"},
       std::nullopt,
       NetChoice{NetRole::SecondParticipant, "10.0.0.1", "25666"}},
      {"a member keeps his long name",
       NetRequest(4),
       {"", "k", "", NetRole::Host, "", "25666"},
       std::nullopt,
       NetChoice{NetRole::Host, "", "25666"}},
      {"a member's wrong password",
       NetRequest(1),
       {"", "x", "", NetRole::Host, "", "25666"},
       WelcomeFault::IncorrectPassword,
       std::nullopt},
      {"local play has no server",
       {kNewPlayerSlot},
       entry(NetRole::SecondParticipant, "junk", ""),
       std::nullopt,
       std::nullopt},
  };
  PlayerList list = Sample();
  // Slot 4 gets a member whose name is longer than the six bytes a network name allows.
  list.members[3] = ComposeMemberLine("Konstantin", 1.0, 5, 3, PasswordCode("k"));
  for (const Case& c : cases) {
    const WelcomeCheck check = CheckWelcome(c.request, list, c.entry);
    EXPECT_EQ(check.fault, c.fault) << c.what;
    // A refused entry's network choice is not compared.
    if (!c.fault) {
      EXPECT_EQ(check.result.network, c.choice) << c.what;
    }
  }
}

}  // namespace
}  // namespace mt
