#include "netplay/wire_fields.h"

#include <algorithm>

namespace mt::net {

bool IsShownText(std::string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; });
}

std::string ByteForLog(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (code >= 0x20 && code < 0x7F) return std::string{'\'', c, '\''};
  static constexpr char kHex[] = "0123456789ABCDEF";
  return std::string{"0x"} + kHex[code >> 4] + kHex[code & 0xF];
}

std::string Filled(std::string_view text, std::size_t width, char fill) {
  std::string field(text.substr(0, width));
  field.resize(width, fill);
  return field;
}

}  // namespace mt::net
