/*
 * Encipher XORs each byte with the high byte of a 16-bit running key and then writes the result in
 * the 6-bit alphabet. Decipher decodes the text first and then undoes the XOR. Both advance the
 * key from the scrambled byte, so they walk the same key sequence from the same starting key.
 */
#include "util/scrambler.h"

namespace mt {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SixBits(char c) {
  // A character's position in the alphabet is its 6-bit value; -1 marks a character that cannot
  // occur in encoded text.
  const size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::uint16_t NextKey(unsigned char scrambled, std::uint16_t key) {
  return static_cast<std::uint16_t>((static_cast<std::uint32_t>(scrambled + key) * 95790u + 48994u) % 65536u);
}

}  // namespace

std::string Encode6Bit(std::string_view bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    std::uint32_t v = 0;
    // Bytes are packed least significant first. For the single byte 0x41, v is 0x41 and both
    // characters written have index 1, giving "BB".
    for (size_t k = 0; k < n; ++k) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + k])) << (8 * k);
    for (size_t k = 0; k <= n; ++k) text += kAlphabet[(v >> (6 * k)) & 63];
  }
  return text;
}

std::optional<std::string> Decode6Bit(std::string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); i += 4) {
    const size_t n = std::min<size_t>(4, text.size() - i);
    // A lone leftover character holds fewer than eight bits, so no byte can come from it.
    if (n == 1) return std::nullopt;
    std::uint32_t v = 0;
    for (size_t k = 0; k < n; ++k) {
      const int bits = SixBits(text[i + k]);
      if (bits < 0) return std::nullopt;
      v |= static_cast<std::uint32_t>(bits) << (6 * k);
    }
    for (size_t k = 0; k + 1 < n; ++k) bytes += static_cast<char>((v >> (8 * k)) & 0xFF);
  }
  return bytes;
}

std::string Encipher(std::string_view bytes, std::uint16_t key) {
  std::string scrambled;
  for (const char b : bytes) {
    const auto c = static_cast<unsigned char>(static_cast<unsigned char>(b) ^ (key >> 8));
    scrambled += static_cast<char>(c);
    key = NextKey(c, key);
  }
  return Encode6Bit(scrambled);
}

std::optional<std::string> Decipher(std::string_view text, std::uint16_t key) {
  const auto scrambled = Decode6Bit(text);
  if (!scrambled) return std::nullopt;
  std::string bytes;
  for (const char s : *scrambled) {
    const auto c = static_cast<unsigned char>(s);
    bytes += static_cast<char>(c ^ (key >> 8));
    key = NextKey(c, key);
  }
  return bytes;
}

}  // namespace mt
