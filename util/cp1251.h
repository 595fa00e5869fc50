#pragma once
// Code page 1251, the single-byte text of the record files and the wire, to
// and from UTF-8 for the terminal and the window.

#include <optional>
#include <string>
#include <string_view>

namespace mt {

// Every byte as its character; the one byte without a character (0x98)
// becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);

// Nothing when the text is not UTF-8 or holds a character code page 1251
// has no byte for.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);

}  // namespace mt
