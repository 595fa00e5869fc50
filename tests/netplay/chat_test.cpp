/*
 * Checks chat framing: 's', a seat digit from 1 to 3, and the text filled with spaces to 15 bytes,
 * 17 bytes in all. DecodeChat reads this back with the filling removed. EncodeChat refuses lines
 * that cannot be framed, and DecodeChat refuses malformed bytes with a reason naming the fault.
 */
#include "netplay/chat.h"

#include <gtest/gtest.h>

namespace mt::net {
namespace {

TEST(ChatLines, AreFilledToFifteenBytesAndReadBackWithoutTheFilling) {
  const struct {
    ChatLine line;
    std::string_view bytes;
  } cases[] = {
      {{1, "hi"}, "s1hi             "},
      {{2, "fifteen bytes!!"}, "s2fifteen bytes!!"},
      {{3, "\xCF\xF0\xE8\xE2\xE5\xF2"}, "s3\xCF\xF0\xE8\xE2\xE5\xF2         "},  // Привет
      {{3, "two  words"}, "s3two  words     "},
      {{1, ""}, "s1               "},
  };
  // Inner spaces, as in "two  words", survive decoding; only the trailing filling is dropped, and
  // an empty text comes back empty.
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeChat(c.line), std::string(c.bytes));
    const Decoded<ChatLine> decoded = DecodeChat(c.bytes);
    ASSERT_TRUE(decoded) << c.bytes << ": " << decoded.error;
    EXPECT_EQ(*decoded, c.line);
  }
}

TEST(ChatLines, ThatCannotBeFramedOrReadAreRefused) {
  for (const ChatLine& line : {ChatLine{0, "x"}, ChatLine{4, "x"}, ChatLine{1, "sixteen bytes!!!"},
                               ChatLine{2, "tab\there"}})
    EXPECT_FALSE(EncodeChat(line)) << line.seat << " " << line.text;

  // Both a byte too few and a byte too many are reported against the 17-byte length.
  const struct {
    std::string_view bytes;
    std::string_view reason;
  } cases[] = {
      {"s4hi             ", "seat '4'"},
      {"s0hi             ", "seat '0'"},
      {"s1hi            ", "17 bytes"},
      {"s1hi              ", "17 bytes"},
      {"x1hi             ", "starts with 's'"},
      {"s1hi\n            ", "control bytes"},
  };
  for (const auto& c : cases) {
    const Decoded<ChatLine> decoded = DecodeChat(c.bytes);
    ASSERT_FALSE(decoded) << c.bytes;
    EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << c.bytes << ": " << decoded.error;
  }
}

}  // namespace
}  // namespace mt::net
