/*
 * Turns a stored, enciphered address into its plain text and refuses any result that does not look
 * like an address.
 */
#include "util/club_address_defaults.h"

#include <algorithm>

#include "util/scrambler.h"

namespace mt {

std::optional<std::string> DecipherAddress(std::string_view stored) {
  std::optional<std::string> address = Decipher(stored, kAddressKey);
  const auto printable = [](char c) { return c > ' ' && c < '\x7F'; };
  // Decipher's nullopt passes through. A byte at or below the space or from 0x7F up fails the
  // check whether char is signed or not, so only 0x21 to 0x7E remain.
  if (!address || address->empty() || !std::all_of(address->begin(), address->end(), printable)) return std::nullopt;
  return address;
}

}  // namespace mt
