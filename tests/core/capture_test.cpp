#include <gtest/gtest.h>

#include "core/capture.h"
#include "core/dealing.h"
#include "tests/support/card_text.h"
#include "tests/support/deal_fixture.h"

namespace mt {
namespace {

using test::C;

// A capture set of a card against table cards, with the deal rule's values.
double Evaluate(const char* capturing, std::initializer_list<std::string_view> taken, bool figures) {
  CaptureSet set;
  set.cards.fill(kNoCard);
  set.cards[1] = C(capturing);
  set.values[1] = test::CaptureValueOf(set.cards[1], figures);
  int entry = 2;
  for (const Card card : test::Cards(taken)) {
    set.cards[entry] = card;
    set.values[entry] = test::CaptureValueOf(card, figures);
    ++entry;
  }
  return EvaluateCapture(set, figures);
}

struct CaptureCase {
  const char* capturing;
  std::initializer_list<std::string_view> taken;
  bool figures;
  double worth;  // -1 for an illegal capture
};

TEST(EvaluateCapture, LegalityAndWorth) {
  const CaptureCase cases[] = {
      // Classic rule: a queen or a king takes exactly one of its kind.
      {"Дч", {"Дп"}, false, 0.16},
      {"Дч", {"Дп", "2ч"}, false, -1},
      {"Дч", {"Кп"}, false, -1},
      {"Кб", {"Кк"}, false, 0.20},
      {"Кб", {"Дк"}, false, -1},
      // Classic rule: a jack takes any non-empty set, nothing selected is illegal.
      {"Вч", {"9п"}, false, 0.16},
      {"Вч", {"Тп", "Кб", "5ч"}, false, 0.32},
      {"Вч", {}, false, -1},
      // Number cards by sum; figures count 0 and may come along.
      {"7ч", {"4п", "3б"}, false, 0.24},
      {"7ч", {"4п", "3б", "Кч"}, false, 0.32},
      {"7ч", {"4п", "2б"}, false, -1},
      {"5ч", {"Кп", "Дб", "5п"}, false, 0.32},
      {"7ч", {"Кп"}, false, -1},
      // "Figures has points": plain numbers 11, 12, 13.
      {"Кч", {"6п", "7б"}, true, 0.24},
      {"Вч", {"Вп"}, true, 0.16},
      {"Дч", {"Дп"}, true, 0.16},
      {"Вч", {"9п"}, true, -1},
      {"Дч", {"Вп", "Тб"}, true, 0.24},
      // The ace counts 1 under both rules.
      {"Тч", {"Тп"}, false, 0.16},
      {"Тч", {"Тп"}, true, 0.16},
      {"1ч", {"Тб", "9п"}, false, 0.24},
      // Clubs and the two special cards.
      {"2к", {"2п"}, false, 1.20},
      {"1ч", {"1б"}, false, 1.16},
      {"Вк", {"2к", "1б"}, false, 2.32},
  };
  for (const CaptureCase& c : cases) {
    SCOPED_TRACE(c.capturing);
    const double worth = Evaluate(c.capturing, c.taken, c.figures);
    if (c.worth < 0)
      EXPECT_EQ(worth, kIllegal);
    else
      EXPECT_NEAR(worth, c.worth, 1e-9);
  }
}

TEST(EvaluateCapture, EqualShapesAreExactlyEqual) {
  // Same numbers of cards, clubs and specials in different places and orders.
  EXPECT_EQ(Evaluate("9к", {"4п", "5к"}, false), Evaluate("9ч", {"5к", "4к"}, false));
  EXPECT_EQ(Evaluate("1ч", {"1б"}, false), Evaluate("Вп", {"1б"}, false));
  EXPECT_EQ(Evaluate("Вк", {"2п", "3ч", "4ч"}, false), Evaluate("9ч", {"2п", "3к", "4ч"}, false));
}

TEST(EvaluateCapture, EntryPositionsDoNotMatter) {
  CaptureSet packed, spread;
  packed.cards.fill(kNoCard);
  spread.cards.fill(kNoCard);
  packed.cards[1] = spread.cards[1] = C("9ч");
  packed.values[1] = spread.values[1] = 9;
  packed.cards[2] = spread.cards[9] = C("4к");
  packed.values[2] = spread.values[9] = 4;
  packed.cards[3] = spread.cards[5] = C("5п");
  packed.values[3] = spread.values[5] = 5;
  EXPECT_EQ(EvaluateCapture(packed, false), EvaluateCapture(spread, false));
  EXPECT_GT(EvaluateCapture(packed, false), 0.0);
}

// Whether a hand card can capture, held to trying every set of table cards
// with EvaluateCapture, on random positions of both rules.
TEST(CapturableHandSlots, AgreeWithEverySubsetTried) {
  DealRandom random(99);
  for (int round = 0; round < 5000; ++round) {
    const bool figures = round % 2 == 1;
    DealState deal;
    deal.FiguresHavePoints = figures;
    ShuffleDeck(deal, random);
    std::vector<Card> table;
    const int onTable = random.Below(kTableSlots + 1);
    for (int slot = 1; slot <= kTableSlots; ++slot)
      table.push_back(slot <= onTable && random.Below(4) != 0 ? deal.Deck[4 + slot] : kNoCard);
    test::SetTable(deal, table);
    test::SetHand(deal, 1, {deal.Deck[1], deal.Deck[2], deal.Deck[3], deal.Deck[4]});

    unsigned expected = 0;
    for (int handSlot = 1; handSlot <= kHandSlots; ++handSlot) {
      for (unsigned mask = 1; mask < 256; ++mask) {
        CaptureSet set;
        set.cards.fill(kNoCard);
        set.cards[1] = deal.Hands[1][handSlot];
        set.values[1] = deal.HandValue[1][handSlot];
        bool occupied = true;
        for (int slot = 1; slot <= kTableSlots; ++slot) {
          if (!(mask >> (slot - 1) & 1u)) continue;
          occupied = occupied && !deal.Table[slot].IsEmpty();
          set.cards[slot + 1] = deal.Table[slot];
          set.values[slot + 1] = deal.TableValue[slot];
        }
        if (occupied && EvaluateCapture(set, figures) > 0.0) expected |= 1u << handSlot;
      }
    }
    ASSERT_EQ(CapturableHandSlots(deal, 1), expected) << "round " << round;
  }
}

}  // namespace
}  // namespace mt
