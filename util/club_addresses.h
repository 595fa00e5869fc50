#pragma once
// Where the club lives, as Qt texts. The stored addresses and their key are
// in club_address_defaults.h.

#include <QString>

#include "util/club_address_defaults.h"

namespace mt {

// The club's web server, with a trailing '/': every script, the public
// address ("get_ip.php") and the downloads are below it.
QString ClubServerAddress();
// The remote configuration document, in its stored (enciphered) form, as the
// configuration readers take it.
QString RemoteConfigAddressStored();

// Deciphers a stored address; an unreadable one gives an empty text.
QString StoredAddress(const char* enciphered);

}  // namespace mt
