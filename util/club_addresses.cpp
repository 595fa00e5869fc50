#include "util/club_addresses.h"

#include "util/scrambler.h"

namespace mt {
namespace {

// "http://127.0.0.1:25680/" and "http://127.0.0.1:25680/mervolina3/config.txt",
// enciphered with kAddressKey: until the club server is deployed, it answers
// on this machine.
constexpr char kClubServer[] = "lEEK4wFK+OPKoharyW9jSl85aR6Q5vK";
constexpr char kRemoteConfig[] = "lEEK4wFK+OPKoharyW9jSl85aR6Q5vqn4oxnUYXGWmjileY79eTtPBF0wmL";

}  // namespace

QString StoredAddress(const char* enciphered) {
  const auto plain = Decipher(enciphered, kAddressKey);
  return plain ? QString::fromLatin1(plain->data(), static_cast<qsizetype>(plain->size())) : QString();
}

QString ClubServerAddress() { return StoredAddress(kClubServer); }
QString RemoteConfigAddressStored() { return QString::fromLatin1(kRemoteConfig); }

}  // namespace mt
