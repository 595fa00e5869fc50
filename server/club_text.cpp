#include "server/club_text.h"

#include "util/cp1251.h"

namespace mt::club {

std::string Stored(std::string_view cp1251) { return Cp1251ToUtf8(cp1251); }
std::string Sent(std::string_view utf8) { return Utf8ToCp1251(utf8).value_or("#"); }

}  // namespace mt::club
