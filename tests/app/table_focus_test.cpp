// The arrows walk the table as it looks, row by row, to the nearest place.

#include <gtest/gtest.h>

#include "core/deal_state.h"
#include "presentation/table_focus.h"

namespace mt {

// Found by the test macros beside the type; this file's own.
static void PrintTo(const TableFocus& f, std::ostream* out) { *out << static_cast<int>(f.place) << "/" << f.index; }

namespace {

// The focus before any arrow has been pressed.
constexpr TableFocus kNone{};
constexpr TableFocus Hand(int slot) { return {FocusPlace::Hand, slot}; }
constexpr TableFocus Slot(int slot) { return {FocusPlace::Slot, slot}; }
constexpr TableFocus kAction{FocusPlace::Action, 0};
constexpr TableFocus kScore{FocusPlace::Score, 0};

TEST(TableFocus, EachArrowLeadsToTheNearestPlace) {
  struct Case {
    TableFocus from;
    FocusStep step;
    int handCount;
    TableFocus to;
  };
  // Each case gives a start, an arrow, the number of cards in the hand and the expected place. Row
  // ends hold the focus (Hand(1) Left, Slot(1) Up, Slot(4) Right). With four cards Hand(1) rises
  // to Slot 5 and Hand(4) to Slot 8, but with three Hand(2) rises to Slot 6; from Slot 7 Down
  // lands on Hand(3) with four cards and on Score with none; Hand(4) Left with two cards lands on
  // Hand(1).
  const Case cases[] = {
      {kNone, FocusStep::Right, 4, Hand(1)},
      {kNone, FocusStep::Up, 0, Slot(1)},
      {Hand(1), FocusStep::Left, 4, Hand(1)},
      {Hand(1), FocusStep::Right, 4, Hand(2)},
      {Hand(4), FocusStep::Right, 4, Hand(4)},
      {Hand(1), FocusStep::Up, 4, Slot(5)},
      {Hand(4), FocusStep::Up, 4, Slot(8)},
      {Hand(2), FocusStep::Up, 3, Slot(6)},
      {Slot(5), FocusStep::Up, 4, Slot(kPlaySlot)},
      {Slot(8), FocusStep::Up, 4, Slot(kPlaySlot)},
      {Slot(kPlaySlot), FocusStep::Up, 4, Slot(2)},
      {Slot(kPlaySlot), FocusStep::Left, 4, Slot(kPlaySlot)},
      {Slot(kPlaySlot), FocusStep::Down, 4, Slot(6)},
      {Slot(1), FocusStep::Up, 4, Slot(1)},
      {Slot(2), FocusStep::Right, 4, Slot(3)},
      {Slot(4), FocusStep::Right, 4, Slot(4)},
      {Slot(3), FocusStep::Down, 4, Slot(kPlaySlot)},
      {Slot(7), FocusStep::Down, 4, Hand(3)},
      {Slot(7), FocusStep::Down, 0, kScore},
      {Slot(5), FocusStep::Down, 1, Hand(1)},
      {Hand(1), FocusStep::Down, 4, kAction},
      {kAction, FocusStep::Right, 4, kScore},
      {kScore, FocusStep::Left, 4, kAction},
      {kScore, FocusStep::Up, 4, Hand(3)},
      {kAction, FocusStep::Down, 4, kAction},
      {Hand(4), FocusStep::Left, 2, Hand(1)},
  };
  for (const Case& c : cases) {
    // Places and arrows are enums, so they are traced as numbers.
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.from.place) << "/" << c.from.index << " step "
                                    << static_cast<int>(c.step) << " hand " << c.handCount);
    EXPECT_EQ(StepFocus(c.from, c.step, c.handCount), c.to);
  }
}

// A hand index past the new count drops to the last card, an empty hand sends the focus to the
// play slot, and a focus outside the hand is left alone.
TEST(TableFocus, APlayedCardGivesWayToTheLastOfTheHand) {
  EXPECT_EQ(KeepInHand(Hand(3), 2), Hand(2));
  EXPECT_EQ(KeepInHand(Hand(2), 2), Hand(2));
  EXPECT_EQ(KeepInHand(Hand(1), 0), Slot(kPlaySlot));
  EXPECT_EQ(KeepInHand(Slot(4), 0), Slot(4));
  EXPECT_EQ(KeepInHand(kScore, 0), kScore);
}

}  // namespace
}  // namespace mt
