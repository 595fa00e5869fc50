#pragma once
// The size of a JPEG picture from its frame header, without decoding it.

#include <optional>
#include <string_view>
#include <utility>

namespace mt::club {

// (width, height), or nothing when the bytes are not a JPEG with a frame.
std::optional<std::pair<int, int>> JpegSize(std::string_view bytes);

}  // namespace mt::club
