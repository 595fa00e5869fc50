#pragma once
// Fields of the record files are filled with blanks; names are compared
// and shown without them.

#include <string_view>

namespace mt {

inline std::string_view WithoutTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

}  // namespace mt
