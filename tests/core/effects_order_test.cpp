// The order in which a move's effects reach the window. The window builds on
// it: a card flies over pictures painted before the flight and lands on a
// picture painted after it, so every flight must come between the two.

#include <gtest/gtest.h>

#include "core/dealing.h"
#include "core/end_deal.h"
#include "core/moves.h"
#include "core/turn.h"
#include "tests/support/card_text.h"
#include "tests/support/deal_fixture.h"

namespace mt {
namespace {

using test::Cards;
using Calls = std::vector<std::string>;

// Notes what the deal held when each flight began.
class FlightWitness : public test::RecordingEffects {
 public:
  // Holds a reference to the fixture's deal, so each override reads the deal as it stands at the
  // moment the flight call arrives, not after the move has finished.
  explicit FlightWitness(const DealState& deal) : deal_(deal) {}
  void FlyToTable(int seat, HandPlace from, int tableSlot, Card card) override {
    // The hand has already closed up when its count is one below the count the flight starts from.
    // In ALay the three-card hand flies "from 1/3", so the flag is true only if HandCount is
    // already 2.
    handClosedUp = deal_.HandCount[seat] == from.count - 1;
    RecordingEffects::FlyToTable(seat, from, tableSlot, card);
  }
  void FlyOff(int seat, const TakenCards& cards) override {
    slotsEmptied = true;
    // Starts true and stays true only if every slot listed in fromSlots is already empty in the
    // deal; a capture with no taken cards leaves it true.
    for (int i = 0; i < cards.count; ++i) slotsEmptied = slotsEmptied && deal_.Table[cards.fromSlots[i]].IsEmpty();
    RecordingEffects::FlyOff(seat, cards);
  }
  void FlyToHand(int seat, int handSlot) override {
    // True when the seat's hand count has not yet reached the slot being filled, that is, the card
    // is counted only after its flight.
    cardNotYetInHand = deal_.HandCount[seat] == handSlot - 1;
    RecordingEffects::FlyToHand(seat, handSlot);
  }
  // Each flag is overwritten by every call of its kind, so after a refill of many flights only the
  // last FlyToHand decides what the test checks.
  bool handClosedUp = false;
  bool slotsEmptied = false;
  bool cardNotYetInHand = false;

 private:
  const DealState& deal_;
};

// The player's seat is to move, with three cards on table slots 1 to 3 and three in the player's
// hand.
class EffectsOrderTest : public ::testing::Test {
 protected:
  EffectsOrderTest() {
    match.effects = &fx;
    test::SetUpPlay(match, kPlayerSeat);
    test::SetTable(match.deal, Cards({"4п", "3б", "2ч"}));
    test::SetHand(match.deal, kPlayerSeat, Cards({"9п", "7ч", "Дп"}));
  }
  Match match;
  // Declared after match because members are built in declaration order, so match.deal already
  // exists when the witness binds to it.
  FlightWitness fx{match.deal};
};

TEST_F(EffectsOrderTest, ALay) {
  PlayCard(match, kPlayerSeat, 1, 5, true);
  // The turn sound waits, and the panels are repainted last, after the card has landed and the
  // table has been repainted.
  EXPECT_EQ(fx.calls, (Calls{"RepaintHand 3", "FlyToTable 3 from 1/3 to 5", "RepaintTable", "PlaySound WHodsDo wait",
                             "RepaintPanels"}));
  EXPECT_TRUE(fx.handClosedUp) << "the flight starts from a hand without the card";
}

TEST_F(EffectsOrderTest, ThePlayersCaptureByClicks) {
  // Choose hand card 2 (the 7), put it in the play slot (recorded as slot 9), mark 4 and 3, then
  // press Take.
  ClickHandCard(match, 2);
  ClickTableSlot(match, kPlaySlot);
  ClickTableSlot(match, 1);
  ClickTableSlot(match, 2);
  PressAction(match);
  const Calls expected = {
      "CloseHint", "RepaintHand 3",  // the card is chosen
      "CloseHint", "RepaintHand 3", "FlyToTable 3 from 2/3 to 9", "RepaintTable", "PlaySound WHodsDo wait",
      "MarkSlot 9 on",
      "CloseHint", "MarkSlot 1 on", "ButtonsChanged",  // 4 alone: "Take" stays off
      "CloseHint", "MarkSlot 2 on", "ButtonsChanged",  // 4 + 3: "Take" on
      "CloseHint", "ButtonsChanged",  // "Take" pressed and turned off
      "FlyOff 3 from 1 2 9", "RepaintTable", "RepaintPanel 3", "RepaintPanels"};
  EXPECT_EQ(fx.calls, expected);
  EXPECT_TRUE(fx.slotsEmptied) << "the taken cards have left the deal's table when they fly";
}

TEST_F(EffectsOrderTest, TheHostsComputerCapture) {
  // This machine becomes the host of one client; with seat 2 to move, its computer plays on the
  // tick.
  test::SetKind(match, test::Network(1));
  match.deal.SeatToMove = 2;
  test::SetHand(match.deal, 2, Cards({"7ч"}));
  Tick(match);
  // Every step is sent before its effect. The computer marks the play slot too, and waits 2000
  // between the marks and the take.
  const Calls expected = {"SendMove put 1 9", "RepaintHand 2", "FlyToTable 2 from 1/1 to 9", "RepaintTable",
                          "PlaySound WHodsDo wait",
                          "SendMove mark 1", "MarkSlot 1 on", "SendMove mark 2", "MarkSlot 2 on",
                          "SendMove mark 9", "MarkSlot 9 on", "RepaintTable", "Wait 2000", "SendMove take",
                          "FlyOff 2 from 1 2 9", "RepaintTable", "RepaintPanel 2", "RepaintPanels"};
  EXPECT_EQ(fx.calls, expected);
}

TEST_F(EffectsOrderTest, ARefill) {
  for (int seat = 1; seat <= kSeats; ++seat) ClearHand(match.deal, seat);
  // Empty hands and twelve cards left in the deck give one flight for each seat and each hand
  // slot.
  match.deal.NextCard = kDeckSize - 11;
  match.deal.DeckLeft = 12;
  RefillHands(match);
  Calls expected;
  // Slot-major order: every seat gets its first card before any seat gets its second.
  for (int slot = 1; slot <= kHandSlots; ++slot)
    for (int seat = 1; seat <= kSeats; ++seat)
      expected.insert(expected.end(), {"RepaintDeck", "FlyToHand " + std::to_string(seat) + " " + std::to_string(slot),
                                       "RepaintHand " + std::to_string(seat), "PlaySound WHodsDo wait"});
  // A single closing sound follows the last card of the refill.
  expected.push_back("PlaySound WKoloNo");
  EXPECT_EQ(fx.calls, expected);
  EXPECT_TRUE(fx.cardNotYetInHand);
}

TEST_F(EffectsOrderTest, ABlockedDeal) {
  // The true argument makes the deal blocked: ShowNoMove names the seat passed in, the sound
  // waits, and with nothing captured the deal scores 0 0 0.
  EndDeal(match, kPlayerSeat, true);
  EXPECT_EQ(fx.calls, (Calls{"ButtonsChanged", "ShowNoMove 3", "PlaySound WPlMore wait", "RepaintPanels",
                             "PlaySound WKoBadX", "DealScored 0 0 0"}));
}

}  // namespace
}  // namespace mt
