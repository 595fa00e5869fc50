#pragma once
// Reading an IPv4 address written as text.

#include <optional>
#include <string>
#include <string_view>

namespace mt {

// `text` without the whitespace around it when that is a dotted IPv4
// address: four decimal parts 0-255 and nothing else. A part with a leading
// zero ("010") is refused, since some readers take it as octal.
std::optional<std::string> DottedIPv4(std::string_view text);

}  // namespace mt
