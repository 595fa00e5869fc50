#pragma once
// The checks of the passport, the nick and city under which world results
// and chat messages are sent: the account page's lamps of nick and city,
// except that Cyrillic letters are accepted (yellow) in the nick too.

#include <string_view>

#include "club/account_checks.h"
#include "club/results_requests.h"
#include "settings/options.h"

namespace mt {

// `field` is Nick or City.
Lamp PassportLamp(AccountField field, std::string_view text);

// Neither the nick's nor the city's lamp is red.
bool PassportAcceptable(const WorldTopTen& passport);

// Who a record or a message is sent as.
PassportEntry EntryOf(const WorldTopTen& passport);

}  // namespace mt
