#pragma once
// Where the keyboard points on the table: one of the player's hand cards, a
// table slot (1-8 and the play slot) or one of the two buttons. The arrows
// walk the table as it looks: the top row of slots, the play slot, the
// bottom row, the hand, the buttons.

namespace mt {

enum class FocusPlace { None, Hand, Slot, Action, Score };

struct TableFocus {
  FocusPlace place = FocusPlace::None;
  int index = 0;  // the hand slot or the table slot; 0 for the buttons
  bool operator==(const TableFocus&) const = default;
};

enum class FocusStep { Left, Right, Up, Down };

// The focus after an arrow key; a hand of `handCount` cards (an empty hand
// is stepped over). From nowhere every arrow starts on the hand's first
// card, or on slot 1 without one.
TableFocus StepFocus(TableFocus focus, FocusStep step, int handCount);

// A hand card beyond the hand's end (it was played) gives way to the last
// one; an empty hand leaves the focus on the play slot.
TableFocus KeepInHand(TableFocus focus, int handCount);

}  // namespace mt
