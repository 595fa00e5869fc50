/*
 * Checks that a text, once the whitespace around it is trimmed, is exactly four dot-separated
 * decimal parts from 0 to 255, and returns the trimmed text.
 */
#include "util/dotted_address.h"

namespace mt {
namespace {

constexpr std::string_view kWhitespace = " \t\r\n\v\f";

bool IsPart(std::string_view part) {
  // At most three digits, so value stays at 999 or below and cannot overflow.
  if (part.empty() || part.size() > 3) return false;
  if (part.size() > 1 && part[0] == '0') return false;
  int value = 0;
  for (const char c : part) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value <= 255;
}

}  // namespace

std::optional<std::string> DottedIPv4(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhitespace);
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view address = text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
  std::string_view rest = address;
  for (int part = 0; part < 4; ++part) {
    const size_t dot = rest.find('.');
    const bool last = part == 3;
    // A dot must follow parts 0 to 2 and must not appear in the last part. "1.2.3" fails at part
    // 2, and "1.2.3.4.5" fails at part 3, whose rest "4.5" still holds a dot.
    if (last != (dot == std::string_view::npos)) return std::nullopt;
    if (!IsPart(rest.substr(0, dot))) return std::nullopt;
    rest = last ? std::string_view() : rest.substr(dot + 1);
  }
  return std::string(address);
}

}  // namespace mt
