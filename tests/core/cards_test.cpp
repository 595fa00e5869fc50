#include <gtest/gtest.h>

#include "core/card.h"
#include "core/deal_state.h"
#include "tests/support/card_text.h"
#include "tests/support/deal_fixture.h"

namespace mt {
namespace {

using test::C;

TEST(Cards, ShuffleNumbersGiveCardAndValues) {
  struct Case {
    int number;
    const char* card;
    int order;
    int value;
  };
  const Case cases[] = {
      {1, "2ч", 1, 2},   {2, "2б", 1, 2},   {3, "2к", 1, 2},   {4, "2п", 1, 2},
      {5, "3ч", 2, 3},   {33, "1ч", 9, 10}, {37, "Вч", 10, 11}, {42, "Дб", 11, 12},
      {47, "Кк", 12, 13}, {49, "Тч", 13, 1}, {52, "Тп", 13, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const Card card = CardFromNumber(c.number);
    EXPECT_EQ(card, C(c.card));
    EXPECT_EQ(OrderValue(card), c.order);
    EXPECT_EQ(FaceValue(card), c.value);
    EXPECT_EQ(CardNumber(card), c.number);
  }
}

TEST(Cards, EveryNumberIsADistinctCardThatReadsBackFromItsCode) {
  for (int n = 1; n <= kDeckSize; ++n) {
    const Card card = CardFromNumber(n);
    EXPECT_EQ(CardFromCode(CardCode(card)), card);
    for (int m = 1; m < n; ++m) EXPECT_NE(CardFromNumber(m), card);
  }
}

TEST(Cards, ForeignBytesAreNoCard) {
  for (const char* code : {"##", "", "2", "2ч5", "Xч", "2x", "\xC1\xF7", "0\xF7"})
    EXPECT_TRUE(CardFromCode(code).IsEmpty()) << code;
  EXPECT_TRUE(CardFromNumber(0).IsEmpty());
  EXPECT_TRUE(CardFromNumber(53).IsEmpty());
  EXPECT_EQ(OrderValue(kNoCard), 0);
  EXPECT_EQ(CardNumber(Card{'2', '#'}), 0);
}

TEST(Cards, VoiceNames) {
  EXPECT_EQ(VoiceName(C("Вк"), "Eng"), "Kr2JVoiceEng");
  EXPECT_EQ(VoiceName(C("1б"), "Rus"), "Bu10VoiceRus");
  EXPECT_EQ(VoiceName(C("Тп"), "Kor"), "Pi5AVoiceKor");
  EXPECT_EQ(VoiceName(C("2ч"), "Deu"), "Ch02VoiceDeu");
  EXPECT_EQ(VoiceName(C("Дч"), "Jap"), "Ch3QVoiceJap");
  EXPECT_EQ(VoiceName(kNoCard, "Eng"), "");
}

TEST(DealState, FreeSlotIgnoresThePlaySlot) {
  DealState deal;
  ClearTable(deal);
  EXPECT_TRUE(HasFreeSlot(deal));
  test::SetTable(deal, test::Cards({"2ч", "3ч", "4ч", "5ч", "6ч", "7ч", "8ч", "9ч"}));
  EXPECT_FALSE(HasFreeSlot(deal));
  EXPECT_EQ(FirstFreeSlot(deal), 0);
  deal.Table[6] = kNoCard;
  EXPECT_EQ(FirstFreeSlot(deal), 6);
}

TEST(DealState, HandLookups) {
  DealState deal;
  test::SetHand(deal, 2, test::Cards({"2ч", "Дп", "1б"}));
  EXPECT_EQ(HandIndexOf(deal, 2, C("Дп")), 2);
  EXPECT_TRUE(HandContains(deal, 2, C("1б")));
  EXPECT_FALSE(HandContains(deal, 2, C("1ч")));
  EXPECT_EQ(HandIndexOf(deal, 1, C("2ч")), 0);
  EXPECT_EQ(deal.HandValue[2][4], kNoValue);
}

#ifdef MT_CHECKED
// The checked build stops at an index outside the range the rules count.
TEST(IndexedArray, AnIndexOutsideTheCountedRangeStops) {
  PerSeat<int> seats{};
  EXPECT_DEATH(seats[0] = 1, "index 0 outside 1..4");
  EXPECT_DEATH(seats[5] = 1, "index 5 outside 1..4");
  DealState deal;
  EXPECT_DEATH(deal.Table[10] = kNoCard, "index 10 outside 1..9");
}
#endif

}  // namespace
}  // namespace mt
