#include "server/member_checks.h"

namespace mt::club {
namespace {

bool LatinOrSign(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  for (const char sign : std::string_view("!(),-.@_"))
    if (c == static_cast<unsigned char>(sign)) return true;
  return false;
}

// Code page 1251: А-я at 0xC0-0xFF, Ё 0xA8, ё 0xB8.
bool Cyrillic(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }

bool Fits(std::string_view text, std::size_t most, bool cyrillic) {
  if (text.size() < 2 || text.size() > most) return false;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (!LatinOrSign(u) && !(cyrillic && Cyrillic(u))) return false;
  }
  return true;
}

}  // namespace

bool ValidNick(std::string_view nick) { return Fits(nick, 12, false); }
bool ValidPassword(std::string_view password) { return password.size() >= 4 && Fits(password, 12, false); }
bool ValidCity(std::string_view city) { return Fits(city, 15, true); }
bool ValidEmail(std::string_view email) {
  const std::size_t at = email.find('@');
  return Fits(email, 30, false) && at != std::string_view::npos && at != 0 && at != email.size() - 1;
}

}  // namespace mt::club
