#pragma once
// What a member's fields may hold: what the account page's lamps let
// through (green, or yellow for a Cyrillic city). Texts in code page 1251.

#include <string_view>

namespace mt::club {

bool ValidNick(std::string_view nick);
bool ValidPassword(std::string_view password);
bool ValidCity(std::string_view city);
bool ValidEmail(std::string_view email);

}  // namespace mt::club
