#include <gtest/gtest.h>

#include "util/cp1251.h"

namespace mt {
namespace {

TEST(Cp1251, EveryByteToUtf8AndBack) {
  std::string all;
  for (int b = 1; b < 256; ++b)
    if (b != 0x98) all += static_cast<char>(b);
  const std::string utf8 = Cp1251ToUtf8(all);
  EXPECT_EQ(Utf8ToCp1251(utf8), all);
  EXPECT_EQ(Cp1251ToUtf8("\xC4\xF7 \xB9\x31"), "Дч №1");
  EXPECT_EQ(Cp1251ToUtf8("\xA7}\x98"), "§}\xEF\xBF\xBD");
}

TEST(Cp1251, RefusesWhatItCannotHold) {
  struct Case {
    const char* utf8;
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {"Mr.X", "Mr.X"},
      {"Новый Игрок", "\xCD\xEE\xE2\xFB\xE9 \xC8\xE3\xF0\xEE\xEA"},
      {"€", "\x88"},
      {"中", std::nullopt},                // no byte for it
      {"\xEF\xBF\xBD", std::nullopt},      // U+FFFD stands for no byte
      {"\xD0", std::nullopt},              // cut short
      {"\xC0\x80", std::nullopt},          // overlong
      {"\xED\xA0\x80", std::nullopt},      // a surrogate
      {"\xFF", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1251(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace mt
