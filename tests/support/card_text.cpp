/*
 * Turns card names written in UTF-8 test sources into cards. ToCp1251 re-encodes the text, C
 * parses the result with CardFromCode and records a non-fatal test failure when the card comes
 * back empty, and Cards applies C to each name in the list.
 */
#include "tests/support/card_text.h"

#include <gtest/gtest.h>

#include <string>

namespace mt::test {
namespace {

// Cyrillic letters U+0410..U+044F are bytes 0xC0..0xFF in code page 1251.
std::string ToCp1251(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char b = utf8[i];
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else if ((b == 0xD0 || b == 0xD1) && i + 1 < utf8.size()) {
      // The lead byte and its continuation byte give the code point: for D0 94, (0x10 << 6) | 0x14
      // = 0x414, which is stored as 0xC4. Other non-ASCII bytes are dropped.
      const unsigned cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
      if (cp >= 0x410 && cp <= 0x44F) out += static_cast<char>(0xC0 + (cp - 0x410));
    }
  }
  return out;
}

}  // namespace

Card C(std::string_view utf8) {
  if (utf8 == "##") return kNoCard;
  const Card card = CardFromCode(ToCp1251(utf8));
  EXPECT_FALSE(card.IsEmpty()) << "not a card: " << utf8;
  return card;
}

std::vector<Card> Cards(std::initializer_list<std::string_view> utf8) {
  std::vector<Card> cards;
  for (auto text : utf8) cards.push_back(C(text));
  return cards;
}

}  // namespace mt::test
