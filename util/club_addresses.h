#pragma once
// Where the club lives. The addresses are kept enciphered in the program and
// read at run time; this is the one place to change them.

#include <QString>
#include <cstdint>

namespace mt {

// The key of the stored addresses.
inline constexpr std::uint16_t kAddressKey = 0x4D33;

// The club's web server, with a trailing '/': every script, the public
// address ("get_ip.php") and the downloads are below it.
QString ClubServerAddress();
// The remote configuration document, in its stored (enciphered) form, as the
// configuration readers take it.
QString RemoteConfigAddressStored();

// Deciphers a stored address; an unreadable one gives an empty text.
QString StoredAddress(const char* enciphered);

}  // namespace mt
