#include <gtest/gtest.h>

#include <string>

#include "util/scrambler.h"

namespace mt {
namespace {

TEST(Scrambler, SixBitEncoding) {
  EXPECT_EQ(Encode6Bit("abc"), "hJ2Y");
  EXPECT_EQ(Encode6Bit(""), "");
  EXPECT_EQ(Encode6Bit("a").size(), 2u);
  EXPECT_EQ(Encode6Bit("ab").size(), 3u);
  EXPECT_EQ(Encode6Bit("abcd").size(), 6u);
  EXPECT_EQ(Decode6Bit("hJ2Y"), "abc");
}

TEST(Scrambler, RoundTripAtEveryLength) {
  // Every byte value, at lengths covering each remainder modulo 3.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (std::uint16_t key : {0, 1, 0x4D33, 0xFFFF}) {
    for (size_t length = 0; length <= 12; ++length) {
      const std::string text = all.substr(250 - 7 * length, length);
      const std::string scrambled = Encipher(text, key);
      EXPECT_EQ(scrambled.size(), length + (length + 2) / 3) << length;
      EXPECT_EQ(Decipher(scrambled, key), text) << "key " << key << " length " << length;
    }
    EXPECT_EQ(Decipher(Encipher(all, key), key), all);
  }
  EXPECT_EQ(Encipher("x", 7).size(), 2u);
}

TEST(Scrambler, TheKeyMatters) {
  const std::string text = "http://127.0.0.1:25680/";
  EXPECT_NE(Encipher(text, 1), Encipher(text, 2));
  EXPECT_NE(Decipher(Encipher(text, 1), 2), text);
}

TEST(Scrambler, UnreadableTextsAreRefused) {
  EXPECT_TRUE(Decipher("hJ2", 5).has_value());
  for (const char* bad : {"h", "hJ2Y!", "hJ 2Y", "hJ2Yh", "====", "h\xC0"})
    EXPECT_EQ(Decipher(bad, 5), std::nullopt) << bad;
}

}  // namespace
}  // namespace mt
