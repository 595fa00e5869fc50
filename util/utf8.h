#pragma once
// Reading UTF-8 text that may hold anything.

#include <cstddef>
#include <string_view>

namespace mt {

// The length of the valid UTF-8 sequence `text` starts with; 0 when it starts
// with none (a stray continuation byte, an overlong form, a surrogate, a code
// point above U+10FFFF or a sequence cut short).
std::size_t Utf8SequenceLength(std::string_view text);

// The code point of a sequence of that length.
char32_t Utf8CodePoint(std::string_view sequence);

}  // namespace mt
