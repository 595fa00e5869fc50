#pragma once
// Cards written as the rules write them ("Дч", "2к") in UTF-8 test sources.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/card.h"

namespace mt::test {

// "Дч" -> the card in code page 1251, "##" -> no card; fails the test on
// anything else.
Card C(std::string_view utf8);
std::vector<Card> Cards(std::initializer_list<std::string_view> utf8);

}  // namespace mt::test
