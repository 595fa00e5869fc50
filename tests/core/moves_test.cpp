/*
 * Tests the core move functions on a Match whose effects are recorded. PlayCard takes a card out
 * of a hand and places it on the table, SeatControlsOf decides who plays each seat in each kind of
 * game, ToggleTableCard builds a capture selection and sets the Take button, and TakeSelection
 * counts the captured cards and passes the turn. A capture runs in a fixed order: a put into
 * kPlaySlot, then toggles of table slots, then the take. Several tests call SetUpPlay again inside
 * their case loop, so each case starts from a fresh deal.
 */
#include <gtest/gtest.h>

#include "core/moves.h"
#include "tests/support/card_text.h"
#include "tests/support/deal_fixture.h"

namespace mt {
namespace {

using test::C;
using test::Cards;

class MovesTest : public ::testing::Test {
 protected:
  // effects must point at the recorder before SetUpPlay, so that every call lands in fx; seat 3 is
  // to move.
  MovesTest() {
    match.effects = &fx;
    test::SetUpPlay(match, 3);
  }
  test::RecordingEffects fx;
  Match match;
};

TEST_F(MovesTest, PlayingAHandCardKeepsTheOthersInOrder) {
  struct Case {
    int played;
    std::vector<std::string_view> left;
  };
  // Later cards shift down one slot. Playing slot 2 of 2,3,4,5 leaves 2,4,5, and slot 4 is emptied
  // with its value and order set to kNoValue.
  const Case cases[] = {{1, {"3ч", "4ч", "5ч"}}, {2, {"2ч", "4ч", "5ч"}}, {3, {"2ч", "3ч", "5ч"}},
                        {4, {"2ч", "3ч", "4ч"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.played);
    // The previous case changed the hand and the turn, so play is set up again.
    test::SetUpPlay(match, 3);
    test::SetHand(match.deal, 3, Cards({"2ч", "3ч", "4ч", "5ч"}));
    PlayCard(match, 3, c.played, 1, false);
    const DealState& d = match.deal;
    EXPECT_EQ(d.HandCount[3], 3);
    for (int slot = 1; slot <= 3; ++slot) {
      EXPECT_EQ(d.Hands[3][slot], C(c.left[slot - 1]));
      EXPECT_EQ(d.HandValue[3][slot], FaceValue(C(c.left[slot - 1])));
    }
    EXPECT_TRUE(d.Hands[3][4].IsEmpty());
    EXPECT_EQ(d.HandValue[3][4], kNoValue);
    EXPECT_EQ(d.HandOrder[3][4], kNoValue);
  }
}

TEST_F(MovesTest, ALayPassesTheTurnAPutIntoThePlaySlotDoesNot) {
  test::SetHand(match.deal, 3, Cards({"7ч", "9п"}));
  test::SetTable(match.deal, Cards({"4п", "3б"}));
  match.deal.ChosenHandCard = 2;
  // A lay into ordinary slot 3 passes the turn from seat 3 around to seat 1 and clears the chosen
  // hand card.
  PlayCard(match, 3, 2, 3, true);
  EXPECT_EQ(match.deal.Table[3], C("9п"));
  EXPECT_EQ(match.deal.TableValue[3], 9);
  EXPECT_EQ(match.deal.SeatToMove, 1);
  EXPECT_EQ(match.deal.ChosenHandCard, 0);
  EXPECT_TRUE(fx.sent.empty()) << "a local game sends nothing";
  EXPECT_EQ(fx.flightsToTable, 1);
  EXPECT_EQ(fx.sounds, (std::vector<test::SoundPlayed>{{"WHodsDo", true}}));

  // The lay passed the turn, so it is handed back to seat 3 before the put into the play slot.
  match.deal.SeatToMove = 3;
  PlayCard(match, 3, 1, kPlaySlot, true);
  EXPECT_EQ(match.deal.SeatToMove, 3);
  EXPECT_TRUE(match.deal.Selection.Has(kPlaySlot)) << "the player builds the capture by clicks";
}

TEST_F(MovesTest, PutsAreAnnouncedInNetworkAndTournamentGames) {
  // Network(2) is a client game, where a move made here is sent once as a Put record with its hand
  // and table slots.
  test::SetKind(match, test::Network(2));
  test::SetHand(match.deal, 3, Cards({"7ч"}));
  PlayCard(match, 3, 1, 5, true);
  ASSERT_EQ(fx.sent.size(), 1u);
  EXPECT_EQ(fx.sent[0], (MoveRecord{MoveRecord::Kind::Put, 1, 5}));
  test::SetHand(match.deal, 1, Cards({"8ч"}));
  // The false argument marks the move as received, so the sent list stays at one record.
  PlayCard(match, 1, 1, 6, false);
  EXPECT_EQ(fx.sent.size(), 1u) << "a received move is not sent again";
}

TEST(Seats, WhoPlaysEachSeatInEachKindOfGame) {
  using enum SeatControl;
  struct Case {
    const char* name;
    GameKind kind;
    SeatControl seat1, seat2;
  };
  const Case cases[] = {
      {"local", GameKind{}, Computer, Computer},
      {"host, one client", test::Network(1), RemotePerson, Computer},
      {"host, two clients", test::Network(1, 1), RemotePerson, RemotePerson},
      // The host sits at local seat 2 of participant 2, its computer at seat 1.
      {"client, one client", test::Network(2), RemoteComputer, RemotePerson},
      {"second client of two", test::Network(2, 1), RemotePerson, RemotePerson},
      {"third participant", test::Network(3), RemotePerson, RemotePerson},
      {"tournament", test::Tournament(2), RemotePerson, RemotePerson},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In every case the player's own seat is Player; only seats 1 and 2 vary.
    const PerSeat<SeatControl> seats = SeatControlsOf(c.kind);
    EXPECT_EQ(seats[1], c.seat1);
    EXPECT_EQ(seats[2], c.seat2);
    EXPECT_EQ(seats[kPlayerSeat], Player);
  }
}

TEST_F(MovesTest, ThePlaySlotJoinsTheSelectionOnlyOfCapturesBuiltMarkByMark) {
  using enum SeatControl;
  const std::pair<SeatControl, bool> cases[] = {
      {Player, true}, {RemotePerson, true}, {Computer, false}, {RemoteComputer, false}};
  for (const auto& [control, joins] : cases) {
    SCOPED_TRACE(static_cast<int>(control));
    test::SetUpPlay(match, 1);
    // Seat 1's control is overridden directly after the reset, so PlayCard sees each kind in turn.
    match.seats[1].control = control;
    test::SetTable(match.deal, Cards({"4п", "3б"}));
    test::SetHand(match.deal, 1, Cards({"7ч"}));
    // A fresh recorder for each case, so CountCalls sees only that case's calls.
    fx = test::RecordingEffects{};
    PlayCard(match, 1, 1, kPlaySlot, false);
    // Only Player and RemotePerson captures start with the play slot selected and record "MarkSlot
    // 9 on"; the computer kinds send their marks later.
    EXPECT_EQ(match.deal.Selection.Has(kPlaySlot), joins);
    EXPECT_EQ(fx.CountCalls("MarkSlot 9 on"), joins ? 1 : 0);
  }
}

TEST_F(MovesTest, ToggleTwiceLeavesSelectionAndTakeButtonAsTheyWere) {
  test::SetTable(match.deal, Cards({"4п", "3б", "2ч"}));
  test::SetHand(match.deal, 3, Cards({"7ч"}));
  PlayCard(match, 3, 1, kPlaySlot, false);
  // Against the 7 in the play slot: 4 alone is off, 4 + 3 = 7 is on, 4 + 3 + 2 = 9 is off, and
  // removing the 2 again restores both the selection and the button.
  ToggleTableCard(match, 1);
  EXPECT_FALSE(match.buttons.actionEnabled);
  ToggleTableCard(match, 2);
  EXPECT_TRUE(match.buttons.actionEnabled) << "4 + 3 = 7";
  const SlotSet before = match.deal.Selection;
  ToggleTableCard(match, 3);
  EXPECT_FALSE(match.buttons.actionEnabled);
  ToggleTableCard(match, 3);
  EXPECT_EQ(match.deal.Selection, before);
  EXPECT_TRUE(match.buttons.actionEnabled);
}

TEST_F(MovesTest, TogglingLeavesTheButtonAloneForOtherSeats) {
  // Seat 1 is to move with a 7 placed directly in the play slot. Even though 4 + 3 would match it,
  // toggling leaves the button off.
  match.deal.SeatToMove = 1;
  test::SetTable(match.deal, Cards({"4п", "3б", "Тч"}));
  match.deal.Table[kPlaySlot] = C("7п");
  match.deal.TableValue[kPlaySlot] = 7;
  match.buttons.actionEnabled = false;
  ToggleTableCard(match, 1);
  ToggleTableCard(match, 2);
  EXPECT_FALSE(match.buttons.actionEnabled);
}

TEST_F(MovesTest, TakeCountsCardsClubsAndSpecials) {
  test::SetTable(match.deal, Cards({"1б", "5к", "2к"}));
  test::SetHand(match.deal, 3, Cards({"1ч", "Вк"}));
  PlayCard(match, 3, 1, kPlaySlot, false);
  ToggleTableCard(match, 1);
  // The first take moves two cards (slot 1 and the play slot) with no clubs and one special card
  // to seat 3, then passes the turn to seat 1.
  TakeSelection(match, 3);
  const DealState& d = match.deal;
  EXPECT_EQ(d.CapturedCards[3], 2);
  EXPECT_EQ(d.CapturedClubs[3], 0);
  EXPECT_EQ(d.CapturedSpecials[3], 1);
  EXPECT_TRUE(d.Table[1].IsEmpty());
  EXPECT_EQ(d.TableValue[1], 0) << "a slot emptied by a capture holds 0";
  EXPECT_TRUE(d.Table[kPlaySlot].IsEmpty());
  EXPECT_TRUE(d.Selection.IsEmpty());
  EXPECT_EQ(d.SeatToMove, 1);
  EXPECT_EQ(d.LastCapturer, 3);
  EXPECT_EQ(fx.flightsOff, 1);

  // The turn is handed back to seat 3 for a second capture from slots 2 and 3. It adds three
  // cards, three clubs and one special card to the earlier counts.
  match.deal.SeatToMove = 3;
  PlayCard(match, 3, 1, kPlaySlot, false);
  ToggleTableCard(match, 2);
  ToggleTableCard(match, 3);
  TakeSelection(match, 3);
  EXPECT_EQ(d.CapturedCards[3], 5);
  EXPECT_EQ(d.CapturedClubs[3], 3);
  EXPECT_EQ(d.CapturedSpecials[3], 2);
}

}  // namespace
}  // namespace mt
