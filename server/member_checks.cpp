#include "server/member_checks.h"

#include <algorithm>
#include <array>
#include <string>

#include "club/account_checks.h"

namespace mt::club {

// The account page's own rule, so that the server takes exactly what the
// program's lamps let through.
bool ValidNick(std::string_view nick) { return FieldLamp(AccountField::Nick, nick) == Lamp::Green; }
bool ValidPassword(std::string_view password) { return FieldLamp(AccountField::Password, password) == Lamp::Green; }
bool ValidCity(std::string_view city) { return FieldLamp(AccountField::City, city) != Lamp::Red; }
bool ValidEmail(std::string_view email) { return FieldLamp(AccountField::EMail, email) == Lamp::Green; }

bool ClubCharacter(char c) {
  // The city's lamp lights for every character of the page; a single one is
  // too short for a city, so each is asked about doubled.
  static const std::array<bool, 256> allowed = [] {
    std::array<bool, 256> table{};
    for (int b = 0; b < 256; ++b)
      table[static_cast<std::size_t>(b)] =
          FieldLamp(AccountField::City, std::string(2, static_cast<char>(b))) != Lamp::Red;
    return table;
  }();
  return allowed[static_cast<unsigned char>(c)];
}

namespace {

bool PassportText(std::string_view text, std::size_t most) {
  return !text.empty() && text.size() <= most && std::all_of(text.begin(), text.end(), ClubCharacter);
}

}  // namespace

bool ValidPassportNick(std::string_view nick) { return PassportText(nick, FieldLimit(AccountField::Nick)); }
bool ValidPassportCity(std::string_view city) { return PassportText(city, FieldLimit(AccountField::City)); }

}  // namespace mt::club
