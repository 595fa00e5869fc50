#pragma once
// A path segment of an address: every byte outside the unreserved
// characters as %XX, so that no name reaches another folder or adds a query.

#include <string>
#include <string_view>

namespace mt {

inline std::string PathSegment(std::string_view bytes) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string segment;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
        b == '_' || b == '~') {
      segment += c;
    } else {
      segment += '%';
      segment += kHex[b >> 4];
      segment += kHex[b & 15];
    }
  }
  return segment;
}

}  // namespace mt
