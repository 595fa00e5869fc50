#include "server/member_checks.h"

#include "club/account_checks.h"

namespace mt::club {

// The account page's own rule, so that the server takes exactly what the
// program's lamps let through.
bool ValidNick(std::string_view nick) { return FieldLamp(AccountField::Nick, nick) == Lamp::Green; }
bool ValidPassword(std::string_view password) { return FieldLamp(AccountField::Password, password) == Lamp::Green; }
bool ValidCity(std::string_view city) { return FieldLamp(AccountField::City, city) != Lamp::Red; }
bool ValidEmail(std::string_view email) { return FieldLamp(AccountField::EMail, email) == Lamp::Green; }

}  // namespace mt::club
