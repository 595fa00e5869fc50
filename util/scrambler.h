#pragma once
// The program's reversible text scrambling, in which server addresses and the
// stored club password are kept: a running-key XOR over single-byte text,
// written with a 6-bit alphabet.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mt {

std::string Encipher(std::string_view bytes, std::uint16_t key);
// Returns the bytes Encipher started from; characters outside the alphabet
// (or a group of a single character, which no encoding produces) make the
// text unreadable: nullopt.
std::optional<std::string> Decipher(std::string_view text, std::uint16_t key);

// Groups of three bytes, read little-endian, as four characters of
// "A"-"Z", "a"-"z", "0"-"9", "+", "/"; a last group of n bytes gives n + 1
// characters; no padding.
std::string Encode6Bit(std::string_view bytes);
std::optional<std::string> Decode6Bit(std::string_view text);

}  // namespace mt
