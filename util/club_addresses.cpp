/*
 * Gives the stored club addresses as Qt strings, deciphering the server address and passing the
 * configuration address on still enciphered.
 */
#include "util/club_addresses.h"

namespace mt {

QString StoredAddress(const char* enciphered) {
  const auto plain = DecipherAddress(enciphered);
  // DecipherAddress allows only printable ASCII, so reading the bytes as Latin-1 maps each byte to
  // the same character.
  return plain ? QString::fromLatin1(plain->data(), static_cast<qsizetype>(plain->size())) : QString();
}

QString ClubServerAddress() { return StoredAddress(kClubServerStored); }
// No deciphering here: the text returned is the enciphered form itself.
QString RemoteConfigAddressStored() { return QString::fromLatin1(kRemoteConfigStored); }

}  // namespace mt
