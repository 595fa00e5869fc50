#include <gtest/gtest.h>

#include "core/deal_random.h"
#include "opponents/find_move.h"
#include "tests/support/card_text.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/find_move_reference.h"

namespace mt {
namespace {

using test::C;
using test::Cards;

MoveSearch Search(DealState& deal, std::initializer_list<std::string_view> hand,
                  std::initializer_list<std::string_view> table) {
  test::SetHand(deal, 1, Cards(hand));
  test::SetTable(deal, Cards(table));
  return FindMoveFor(deal, 1);
}

SlotSet Slots(std::initializer_list<int> slots) {
  SlotSet s;
  for (int slot : slots) s.Add(slot);
  return s;
}

TEST(FindMove, ChoicesOfTheSearch) {
  struct Case {
    const char* name;
    bool figures;
    std::initializer_list<std::string_view> hand, table;
    int handSlot;
    std::initializer_list<int> takeSet;
    unsigned capturable;
  };
  const Case cases[] = {
      {"empty table", false, {"5ч", "Вп"}, {}, 0, {}, 0},
      {"three cards beat two", false, {"5ч"}, {"5п", "3б", "2ч"}, 1, {2, 3}, 0b10},
      {"the two of clubs beats a plain pair", false, {"7ч", "2ч"}, {"2к", "7п"}, 2, {1}, 0b110},
      {"equal captures: the lower hand slot", false, {"9ч", "9п"}, {"4б", "5б"}, 1, {1, 2}, 0b110},
      {"equal singles: the lower slot", false, {"6ч"}, {"9п", "6б", "6п"}, 1, {2}, 0b10},
      {"equal pairs: lexicographic, not by mask", false, {"6ч"}, {"2п", "3б", "3ч", "4б"}, 1, {1, 4}, 0b10},
      {"a larger set beats a smaller one", false, {"6ч"}, {"6п", "2б", "4ч"}, 1, {2, 3}, 0b10},
      {"a jack takes the whole table", false, {"Вп"}, {"2ч", "Кб", "9п", "Тк", "5ч"}, 1, {1, 2, 3, 4, 5}, 0b10},
      {"a jack among gaps", false, {"Вп"}, {"2ч", "##", "9п", "##", "5ч"}, 1, {1, 3, 5}, 0b10},
      {"a number card takes the figures along", false, {"5ч"}, {"Кп", "5п", "Дб"}, 1, {1, 2, 3}, 0b10},
      {"a queen only takes a queen", false, {"Дп", "Кп"}, {"Дб", "2ч", "Кк"}, 2, {3}, 0b110},
      {"the club queen is worth more", false, {"Дп"}, {"Дб", "Дк"}, 1, {2}, 0b10},
      {"no legal capture", false, {"9ч", "Дп"}, {"2ч", "3б", "Кк"}, 0, {}, 0},
      {"figures: king by sum", true, {"Кч"}, {"6п", "7б", "Кп"}, 1, {1, 2}, 0b10},
      {"figures: the jack is 11", true, {"Вч"}, {"9п", "2б", "Кп"}, 1, {1, 2}, 0b10},
      {"figures: the queen takes no king", true, {"Дч"}, {"Кп"}, 0, {}, 0},
      {"ten of diamonds outweighs cards", false, {"1ч", "9п"}, {"1б", "4ч", "5ч"}, 1, {1}, 0b110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DealState deal;
    deal.FiguresHavePoints = c.figures;
    test::SetHand(deal, 1, Cards(c.hand));
    ClearTable(deal);
    int slot = 0;
    for (auto text : c.table) {
      ++slot;
      if (text == "##") continue;
      const Card card = C(text);
      deal.Table[slot] = card;
      deal.TableValue[slot] = test::CaptureValueOf(card, c.figures);
    }
    const MoveSearch move = FindMoveFor(deal, 1);
    EXPECT_EQ(move.handSlot, c.handSlot);
    EXPECT_EQ(move.takeSet, Slots(c.takeSet));
    EXPECT_EQ(move.capturable, c.capturable);
  }
}

TEST(FindMove, ThePlaySlotIsNotSearched) {
  DealState deal;
  const MoveSearch move = Search(deal, {"5ч"}, {"Тп"});
  EXPECT_EQ(move.handSlot, 0);
  deal.Table[kPlaySlot] = C("5п");
  deal.TableValue[kPlaySlot] = 5;
  EXPECT_EQ(FindMoveFor(deal, 1).handSlot, 0);
}

// Random positions of every size, both rules, against the plain search.
TEST(FindMove, AgreesWithThePlainSearchEverywhere) {
  DealRandom random(4242);
  for (int round = 0; round < 20000; ++round) {
    const bool figures = round % 2;
    bool used[kDeckSize + 1] = {};
    auto draw = [&] {
      int n;
      do n = random.Below(kDeckSize) + 1;
      while (used[n]);
      used[n] = true;
      return CardFromNumber(n);
    };
    HandCards hand;
    HandValues handValues;
    hand.fill(kNoCard);
    handValues.fill(kNoValue);
    const int handCount = random.Below(4) + 1;
    for (int t = 1; t <= handCount; ++t) {
      hand[t] = draw();
      handValues[t] = test::CaptureValueOf(hand[t], figures);
    }
    TableCards table;
    TableValues tableValues;
    table.fill(kNoCard);
    tableValues.fill(0);
    const int fill = random.Below(9);  // chance in eighths that a slot holds a card
    for (int slot = 1; slot <= kTableSlots; ++slot) {
      if (random.Below(8) >= fill) continue;
      table[slot] = draw();
      tableValues[slot] = test::CaptureValueOf(table[slot], figures);
    }
    const MoveSearch fast = FindMove(hand, handValues, table, tableValues, figures);
    const MoveSearch plain = test::FindMoveReference(hand, handValues, table, tableValues, figures);
    ASSERT_EQ(fast.handSlot, plain.handSlot) << round;
    ASSERT_EQ(fast.takeSet, plain.takeSet) << round;
    ASSERT_EQ(fast.capturable, plain.capturable) << round;
  }
}

TEST(FindMove, HostileValuesStayInsideTheSearch) {
  // Values as a bad record might set them: large sums must not reach outside
  // the search's tables.
  HandCards hand;
  HandValues handValues;
  hand.fill(kNoCard);
  handValues.fill(kNoValue);
  hand[1] = C("9ч");
  handValues[1] = 99;
  TableCards table;
  TableValues tableValues;
  table.fill(kNoCard);
  tableValues.fill(0);
  for (int slot = 1; slot <= kTableSlots; ++slot) {
    table[slot] = CardFromNumber(slot);
    tableValues[slot] = 99;
  }
  const MoveSearch move = FindMove(hand, handValues, table, tableValues, false);
  const MoveSearch plain = test::FindMoveReference(hand, handValues, table, tableValues, false);
  EXPECT_EQ(move.handSlot, plain.handSlot);
  EXPECT_EQ(move.takeSet, plain.takeSet);
}

}  // namespace
}  // namespace mt
