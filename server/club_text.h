#pragma once
// Texts travel as code page 1251 and are kept as UTF-8.

#include <string>
#include <string_view>

namespace mt::club {

// A text as it came in, ready to keep.
std::string Stored(std::string_view cp1251);
// A kept text as it goes out; "#" when code page 1251 cannot hold it.
std::string Sent(std::string_view utf8);

}  // namespace mt::club
