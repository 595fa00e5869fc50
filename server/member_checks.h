#pragma once
// What a member's fields may hold: what the account page's lamps let
// through (green, or yellow for a Cyrillic city). Texts in code page 1251.

#include <string_view>

namespace mt::club {

bool ValidNick(std::string_view nick);
bool ValidPassword(std::string_view password);
bool ValidCity(std::string_view city);
bool ValidEmail(std::string_view email);

// A character the lamps let through somewhere: Latin and Cyrillic letters
// (Ё and ё too), digits and ! ( ) , - . @ _.
bool ClubCharacter(char c);

// A passport's nick (1-12) and city (1-15), which are not a member's: any
// of the club's characters, Cyrillic letters in the nick too.
bool ValidPassportNick(std::string_view nick);
bool ValidPassportCity(std::string_view city);

}  // namespace mt::club
