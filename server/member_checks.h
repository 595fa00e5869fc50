#pragma once
// What a member's fields may hold, the same rules as the account page's
// lamps: a nick, password or e-mail of Latin letters, digits and
// ! ( ) , - . @ _ only; a city may also be Cyrillic. Texts in code page 1251.

#include <string_view>

namespace mt::club {

bool ValidNick(std::string_view nick);
bool ValidPassword(std::string_view password);
bool ValidCity(std::string_view city);
bool ValidEmail(std::string_view email);

}  // namespace mt::club
