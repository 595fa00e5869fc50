#include "club/passport_checks.h"

namespace mt {

Lamp PassportLamp(AccountField field, std::string_view text) {
  if (text.size() > FieldLimit(field)) return Lamp::Red;
  // The city's rule is the nick's too, Cyrillic yellow included.
  return FieldLamp(AccountField::City, text);
}

bool PassportAcceptable(const WorldTopTen& passport) {
  return PassportLamp(AccountField::Nick, passport.nick) != Lamp::Red &&
         PassportLamp(AccountField::City, passport.city) != Lamp::Red;
}

PassportEntry EntryOf(const WorldTopTen& passport) {
  return {passport.nick, passport.countryCode, passport.city, passport.sex};
}

}  // namespace mt
