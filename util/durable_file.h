#pragma once
// Reading and rewriting the program's record files so that nothing is ever
// half-written: a rewrite goes to a temporary file in the same folder, is
// flushed to the disk, and only then takes the old file's place, so a crash
// or a full disk leaves the old file whole.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mt {

// The whole file as bytes; nothing when it cannot be opened or read, is not
// a regular file, or is larger than `maxBytes`.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Replaces the file with `bytes` (creating it when missing). On failure the
// old file is untouched, no temporary file is left behind, and `error` (when
// given) says why.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);

}  // namespace mt
