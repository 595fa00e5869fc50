#pragma once
// Reading a small text file line by line.

#include <string_view>

namespace mt {

// The next line of `bytes`, without its CR LF or LF; `bytes` moves past it.
inline std::string_view NextLine(std::string_view& bytes) {
  const std::size_t end = bytes.find('\n');
  std::string_view line = bytes.substr(0, end);
  bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace mt
