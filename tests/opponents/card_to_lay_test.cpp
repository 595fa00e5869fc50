#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "opponents/find_move.h"
#include "tests/support/card_text.h"

namespace mt {
namespace {

using test::C;

int Lay(std::initializer_list<std::string_view> cards, bool figures) {
  HandCards hand;
  hand.fill(kNoCard);
  int slot = 0;
  for (auto text : cards) hand[++slot] = C(text);
  return ChooseCardToLay(hand, figures);
}

TEST(ChooseCardToLay, Examples) {
  EXPECT_EQ(Lay({"Тк", "1ч", "Вб"}, false), 2);
  EXPECT_EQ(Lay({"Тк", "1ч", "Вб"}, true), 3);
  EXPECT_EQ(Lay({"1б", "Вч", "Дк"}, false), 3);
  EXPECT_EQ(Lay({"2к", "1б"}, false), 2);
  EXPECT_EQ(Lay({"2к", "1б"}, true), 2);
  EXPECT_EQ(Lay({"Вк", "1к", "Кк"}, true), 3);
  EXPECT_EQ(Lay({"Вп"}, false), 1);
  EXPECT_EQ(ChooseCardToLay(HandCards{}, false), 0);
}

// Lays every card of the deck one by one from a hand of two and reads the
// order of preference back.
std::vector<std::string> PreferenceOrder(bool figures) {
  std::vector<Card> left;
  for (int n = 1; n <= kDeckSize; ++n) left.push_back(CardFromNumber(n));
  std::vector<std::string> order;
  while (!left.empty()) {
    Card first = left.front();
    for (const Card other : left) {
      HandCards hand;
      hand.fill(kNoCard);
      hand[1] = first;
      hand[2] = other;
      if (ChooseCardToLay(hand, figures) == 2) first = other;
    }
    order.push_back(CardCode(first));
    left.erase(std::find(left.begin(), left.end(), first));
  }
  return order;
}

std::vector<std::string> Codes(std::initializer_list<std::string_view> utf8) {
  std::vector<std::string> codes;
  for (auto text : utf8) codes.push_back(CardCode(C(text)));
  return codes;
}

TEST(ChooseCardToLay, ClassicOrderOfPreference) {
  EXPECT_EQ(PreferenceOrder(false),
            Codes({"1п", "1ч", "9п", "9б", "9ч", "8п", "8б", "8ч", "7п", "7б", "7ч", "6п", "6б",
                   "6ч", "5п", "5б", "5ч", "4п", "4б", "4ч", "3п", "3б", "3ч", "2п", "2б", "2ч",
                   "1к", "9к", "8к", "7к", "6к", "5к", "4к", "3к", "Тп", "Тб", "Тч", "Тк", "Кп",
                   "Кб", "Кч", "Кк", "Дп", "Дб", "Дч", "Дк", "1б", "2к", "Вп", "Вб", "Вч", "Вк"}));
}

TEST(ChooseCardToLay, FiguresOrderOfPreference) {
  EXPECT_EQ(PreferenceOrder(true),
            Codes({"Кп", "Кб", "Кч", "Дп", "Дб", "Дч", "Вп", "Вб", "Вч", "1п", "1ч", "9п", "9б",
                   "9ч", "8п", "8б", "8ч", "7п", "7б", "7ч", "6п", "6б", "6ч", "5п", "5б", "5ч",
                   "4п", "4б", "4ч", "3п", "3б", "3ч", "2п", "2б", "2ч", "Кк", "Дк", "Вк", "1к",
                   "9к", "8к", "7к", "6к", "5к", "4к", "3к", "Тп", "Тб", "Тч", "Тк", "1б", "2к"}));
}

}  // namespace
}  // namespace mt
