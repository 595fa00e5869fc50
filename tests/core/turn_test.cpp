/*
 * Plays single turns of a deal and checks the state and the recorded effects afterwards. TurnTest
 * builds a Match whose effects and random source are fixture members, then SetUpPlay puts a seat
 * to move, with seat 3 as the default. Each test lays out table and hands with the helpers.
 * Computer seats are driven with Tick. Seat 3 is driven with clicks in a fixed order:
 * ClickHandCard to choose a card, ClickTableSlot to lay it or to put it into the play slot,
 * further ClickTableSlot calls to mark table cards, and PressAction to take them.
 */
#include <gtest/gtest.h>

#include "core/turn.h"
#include "tests/support/card_text.h"
#include "tests/support/deal_fixture.h"

namespace mt {
namespace {

using test::C;
using test::Cards;

// A computer player that plans what it is told.
class ScriptedComputer : public ComputerPlayer {
 public:
  // Returned unchanged for any deal and seat, so whether the plan is legal is left entirely to the
  // turn code.
  TurnPlan plan;
  TurnPlan PlanTurn(const DealState&, int) override { return plan; }
};

// random and fx are declared before match, so they outlive it and the raw pointers the match keeps
// stay valid for the whole test.
class TurnTest : public ::testing::Test {
 protected:
  TurnTest() {
    match.effects = &fx;
    match.random = &random;
    // Seat 3 is the seat the click tests play, so by default it is the one to move.
    test::SetUpPlay(match, 3);
  }
  DealRandom random{1};
  test::RecordingEffects fx;
  Match match;
};

TEST_F(TurnTest, AFullTableWithoutCaptureEndsTheDealForThatSeat) {
  // Setup and fx are redone on each pass, so one seat's sounds and no-move record cannot leak into
  // the next seat's checks.
  for (int seat : {1, 2, 3}) {
    SCOPED_TRACE(seat);
    test::SetUpPlay(match, seat);
    fx = test::RecordingEffects{};
    test::SetTable(match.deal, Cards({"2ч", "3ч", "4ч", "5ч", "6ч", "7ч", "8ч", "9ч"}));
    test::SetHand(match.deal, seat, Cards({"Дп", "Кп"}));
    test::SetHand(match.deal, seat % 3 + 1, Cards({"Дб"}));
    Tick(match);
    EXPECT_TRUE(match.deal.DealOver);
    EXPECT_EQ(match.deal.SeatToMove, kDealFinished);
    EXPECT_EQ(fx.noMoveSeat, seat);
    EXPECT_EQ(fx.CountSound("WPlMore"), 1);
    // Blocking ends the deal without a sweep, so the two unplayable cards stay counted in the
    // blocked hand.
    EXPECT_EQ(match.deal.HandCount[seat], 2) << "the cards left go to nobody";
  }
}

TEST_F(TurnTest, WithASlotFreeTheComputerLaysIntoTheLowest) {
  test::SetUpPlay(match, 1);
  // Figures count 0: neither the ace nor the ten can make its sum.
  test::SetTable(match.deal, Cards({"Кч", "Кб", "Кп", "##", "Дч", "Дб", "Дп", "Кк"}));
  test::SetHand(match.deal, 1, Cards({"Тк", "1ч", "9б"}));
  test::SetHand(match.deal, 3, Cards({"Дп"}));
  Tick(match);
  EXPECT_FALSE(match.deal.DealOver);
  EXPECT_EQ(match.deal.Table[4], C("1ч"));
  // Laying is a whole turn, so the move passes from seat 1 to seat 2.
  EXPECT_EQ(match.deal.SeatToMove, 2);
}

TEST_F(TurnTest, TheComputerCapturesWithItsMarksAndAPause) {
  test::SetUpPlay(match, 2);
  test::SetTable(match.deal, Cards({"5п", "3б", "2ч"}));
  test::SetHand(match.deal, 2, Cards({"5ч", "Тп"}));
  test::SetHand(match.deal, 3, Cards({"Дп"}));
  Tick(match);
  const DealState& d = match.deal;
  // The capture is paced by one recorded wait of 2000. Nothing is sent because the game is local.
  EXPECT_EQ(fx.waits, std::vector<int>{2000});
  EXPECT_EQ(d.CapturedCards[2], 3) << "3 + 2 with the 5 beats 5 with the 5";
  // Three cards are captured: the two table cards that sum to 5 and the hand card. The lone 5
  // stays in slot 1.
  EXPECT_EQ(d.Table[1], C("5п"));
  EXPECT_EQ(d.LastCapturer, 2);
  EXPECT_EQ(d.SeatToMove, 3);
  EXPECT_EQ(d.HandCount[2], 1);
  EXPECT_TRUE(fx.sent.empty());
}

TEST_F(TurnTest, TheHostSendsItsComputerSeatsMarksAndTake) {
  test::SetKind(match, test::Network(1));
  test::SetUpPlay(match, 2);
  test::SetTable(match.deal, Cards({"9к", "4п", "3б"}));
  test::SetHand(match.deal, 2, Cards({"7ч"}));
  Tick(match);
  using K = MoveRecord::Kind;
  // The record {Put, 1, 9} is hand slot 1 put into table slot 9, the play slot. The computer's
  // marks name the two table cards that make the sum and then the play slot itself, and a single
  // Take closes the turn.
  const std::vector<MoveRecord> expected = {{K::Put, 1, 9}, {K::Mark, 0, 2}, {K::Mark, 0, 3}, {K::Mark, 0, 9},
                                            {K::Take, 0, 0}};
  EXPECT_EQ(fx.sent, expected);
  // The 4 and the 3 make 7 with the hand card, giving three captured cards, while the 9 stays on
  // the table.
  EXPECT_EQ(match.deal.CapturedCards[2], 3);
}

TEST_F(TurnTest, ComputerSeatsOfEachKindOfGame) {
  test::SetTable(match.deal, Cards({"4п"}));
  struct Case {
    const char* name;
    GameKind kind;
    int seat;
    bool moves;
  };
  // The kinds are built with the helpers' own arguments. The cases list which seats each kind
  // leaves to the tick.
  const GameKind host1 = test::Network(1), host2 = test::Network(1, 1), tour = test::Tournament(1);
  const Case cases[] = {{"local seat 1", {}, 1, true},       {"local seat 2", {}, 2, true},
                        {"host seat 1", host1, 1, false},    {"host seat 2", host1, 2, true},
                        {"host of two seat 2", host2, 2, false}, {"tournament seat 1", tour, 1, false},
                        {"tournament seat 2", tour, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::SetKind(match, c.kind);
    test::SetUpPlay(match, c.seat);
    test::SetTable(match.deal, Cards({"4п"}));
    test::SetHand(match.deal, c.seat, Cards({"9ч"}));
    Tick(match);
    // A 9 cannot capture the lone 4, so a seat the tick plays lays its only card and ends with
    // none.
    EXPECT_EQ(match.deal.HandCount[c.seat], c.moves ? 0 : 1);
  }
}

TEST_F(TurnTest, TheTickAsksTheSeatsOwnComputerPlayer) {
  ScriptedComputer scripted;
  // The plan has no capture hand slot and an empty take set, and it lays hand slot 2.
  scripted.plan = {0, {}, 2};
  test::SetUpPlay(match, 1);
  match.seats[1].computer = &scripted;
  test::SetTable(match.deal, Cards({"4п"}));
  test::SetHand(match.deal, 1, Cards({"9ч", "4ч"}));
  Tick(match);
  EXPECT_EQ(match.deal.Table[2], C("4ч")) << "laid as planned, though it could capture";
  EXPECT_EQ(match.deal.SeatToMove, 2);
}

TEST_F(TurnTest, AComputerPlanAgainstTheRulesNeverReachesTheDeal) {
  ScriptedComputer scripted;
  scripted.plan = {1, SlotSet::FromTableMask(0b1), 0};  // the 9 "captures" the 4
  test::SetUpPlay(match, 1);
  match.seats[1].computer = &scripted;
  test::SetTable(match.deal, Cards({"4п"}));
  test::SetHand(match.deal, 1, Cards({"9ч"}));
#ifdef MT_CHECKED
  // With MT_CHECKED defined the illegal plan stops the program with "check failed". Otherwise it
  // is dropped and the seat lays its card instead.
  EXPECT_DEATH(Tick(match), "check failed");
#else
  Tick(match);
  EXPECT_EQ(match.deal.CapturedCards[1], 0);
  EXPECT_EQ(match.deal.Table[1], C("4п"));
  EXPECT_EQ(match.deal.Table[2], C("9ч")) << "the seat lays instead";
#endif
}

TEST_F(TurnTest, TheLastCardsOfTheTableGoToTheLastCapturer) {
  test::SetUpPlay(match, 1);
  test::SetTable(match.deal, Cards({"9к", "4п", "2к"}));
  match.deal.LastCapturer = 2;
  // The counts 10, 20 and 19 together with the three table cards come to 52, which is the full
  // capture the final sweep completes.
  match.deal.CapturedCards = {0, 10, 20, 19, 0};
  Tick(match);
  const DealState& d = match.deal;
  EXPECT_TRUE(d.DealOver);
  EXPECT_EQ(d.CapturedCards[2], 23);
  EXPECT_EQ(d.CapturedClubs[2], 2);
  EXPECT_EQ(d.CapturedSpecials[2], 1);
  // The deal ended through the sweep and not through a block, so no seat is recorded as having no
  // move.
  EXPECT_EQ(fx.noMoveSeat, 0);
  EXPECT_EQ(fx.dealsScored, 1);
  EXPECT_EQ(fx.lastPoints[2], 2 + 1 + 1);
}

TEST_F(TurnTest, NoTickWhileThePlaySlotHoldsACard) {
  test::SetUpPlay(match, 3);
  test::SetTable(match.deal, Cards({"2ч", "3ч", "4ч", "5ч", "6ч", "7ч", "8ч", "9ч"}));
  match.deal.Table[kPlaySlot] = C("5п");
  Tick(match);
  EXPECT_FALSE(match.deal.DealOver);
  // NextCard one past kDeckSize means nothing is left to deal. The test checks that the occupied
  // play slot kept the tick from acting at all.
  EXPECT_EQ(match.deal.NextCard, kDeckSize + 1);
}

TEST_F(TurnTest, NothingHappensBeforeToBeginOrWhileATickRuns) {
  test::SetUpPlay(match, 1);
  test::SetHand(match.deal, 1, Cards({"9ч"}));
  // Phase and busy each stop the tick on their own, so the card is played only after both are
  // cleared.
  match.deal.Phase = DealPhase::WaitsForBegin;
  Tick(match);
  EXPECT_EQ(match.deal.HandCount[1], 1);
  match.deal.Phase = DealPhase::Playing;
  match.busy = true;
  Tick(match);
  EXPECT_EQ(match.deal.HandCount[1], 1);
  match.busy = false;
  Tick(match);
  EXPECT_EQ(match.deal.HandCount[1], 0);
}

TEST_F(TurnTest, ThePlayerMayLayEvenWhenACaptureIsPossible) {
  test::SetTable(match.deal, Cards({"4п", "3б"}));
  test::SetHand(match.deal, 3, Cards({"7ч", "Дп"}));
  EXPECT_EQ(ClickHandCard(match, 1), ClickResult::Chosen);
  EXPECT_TRUE(CanClickTableSlot(match, kPlaySlot)) << "it could capture";
  // Slot 5 is free, so the chosen card is laid there and the turn goes from seat 3 around to seat
  // 1.
  EXPECT_EQ(ClickTableSlot(match, 5), ClickResult::Laid);
  EXPECT_EQ(match.deal.Table[5], C("7ч"));
  EXPECT_EQ(match.deal.SeatToMove, 1);
}

TEST_F(TurnTest, NoPutIntoThePlaySlotWithoutALegalCapture) {
  test::SetTable(match.deal, Cards({"4п", "3б"}));
  test::SetHand(match.deal, 3, Cards({"9ч", "Дп"}));
  EXPECT_EQ(ClickHandCard(match, 2), ClickResult::Chosen);
  // 4 + 3 makes 7, not 9, and neither card alone is 9, so the 9 has no legal capture.
  EXPECT_FALSE(CanClickTableSlot(match, kPlaySlot));
  EXPECT_EQ(ClickTableSlot(match, kPlaySlot), ClickResult::Ignored);
  EXPECT_TRUE(match.deal.Table[kPlaySlot].IsEmpty());
  EXPECT_EQ(match.deal.HandCount[3], 2);
}

TEST_F(TurnTest, ChoosingOneCardAtATime) {
  test::SetHand(match.deal, 3, Cards({"9ч", "Дп"}));
  EXPECT_EQ(ClickHandCard(match, 1), ClickResult::Chosen);
  EXPECT_EQ(ClickHandCard(match, 2), ClickResult::Ignored) << "another card is chosen";
  EXPECT_EQ(ClickHandCard(match, 1), ClickResult::Unchosen);
  EXPECT_EQ(ClickHandCard(match, 2), ClickResult::Chosen);
  // The hand holds two cards, so slot 3 is empty.
  EXPECT_EQ(ClickHandCard(match, 3), ClickResult::Ignored) << "no card there";
  match.deal.SeatToMove = 1;
  EXPECT_EQ(ClickHandCard(match, 2), ClickResult::Ignored) << "not the player's turn";
}

TEST_F(TurnTest, ACaptureOnceBegunCannotBeTakenBackNorLaidBeside) {
  test::SetTable(match.deal, Cards({"4п", "3б", "2ч"}));
  test::SetHand(match.deal, 3, Cards({"7ч", "Дп"}));
  ClickHandCard(match, 1);
  // Played means the capture is open. The action button stays off until the marks add up.
  EXPECT_EQ(ClickTableSlot(match, kPlaySlot), ClickResult::Played);
  EXPECT_EQ(match.deal.Table[kPlaySlot], C("7ч"));
  EXPECT_FALSE(match.buttons.actionEnabled);

  // The other hand card can neither be chosen nor laid while the capture is open.
  EXPECT_EQ(ClickHandCard(match, 1), ClickResult::Ignored);
  // A chosen card is forced here to show that laying beside an open capture is refused even then.
  match.deal.ChosenHandCard = 1;
  EXPECT_EQ(ClickTableSlot(match, 6), ClickResult::Ignored);
  match.deal.ChosenHandCard = 0;
  EXPECT_EQ(ClickTableSlot(match, kPlaySlot), ClickResult::Ignored);
  EXPECT_EQ(ClickTableSlot(match, 7), ClickResult::Ignored) << "free slots cannot be marked";
  EXPECT_EQ(ClickTableSlot(match, kPlaySlot), ClickResult::Ignored) << "the play slot is marked already";

  EXPECT_EQ(ClickTableSlot(match, 1), ClickResult::Marked);
  EXPECT_EQ(PressAction(match), ActionResult::Ignored) << "4 alone does not make 7";
  EXPECT_EQ(ClickTableSlot(match, 3), ClickResult::Marked);
  EXPECT_FALSE(match.buttons.actionEnabled) << "4 + 2 does not make 7";
  // A second click on slot 3 removes its mark, which leaves room for marking the 3.
  EXPECT_EQ(ClickTableSlot(match, 3), ClickResult::Marked);
  EXPECT_EQ(ClickTableSlot(match, 2), ClickResult::Marked);
  EXPECT_TRUE(match.buttons.actionEnabled);
  EXPECT_EQ(PressAction(match), ActionResult::Took);
  // The 4 and the 3 with the 7 make three captured cards, while the 2 stays in slot 3.
  EXPECT_EQ(match.deal.CapturedCards[3], 3);
  EXPECT_EQ(match.deal.Table[3], C("2ч"));
  EXPECT_EQ(match.deal.SeatToMove, 1);
  EXPECT_FALSE(match.buttons.actionEnabled);
}

TEST_F(TurnTest, TheButtonsThroughADeal) {
  match.deal.Phase = DealPhase::WaitsForBegin;
  match.buttons = DealButtons{ActionCaption::ToBegin, true, ScoreCaption::ExitToMenu, false};
  EXPECT_EQ(PressScore(match), ScoreResult::Ignored);
  // Began moves the phase to Playing, starts the tick, turns the caption into Take and switches
  // the score button to Score.
  EXPECT_EQ(PressAction(match), ActionResult::Began);
  EXPECT_EQ(match.deal.Phase, DealPhase::Playing);
  EXPECT_TRUE(fx.tickRunning);
  EXPECT_EQ(match.buttons.action, ActionCaption::Take);
  EXPECT_FALSE(match.buttons.actionEnabled);
  EXPECT_EQ(match.buttons.score, ScoreCaption::Score);
  EXPECT_EQ(PressScore(match), ScoreResult::PanelsToggled);
  EXPECT_EQ(match.deal.PanelMode, PanelContent::DealCaptures);
  TogglePanelMode(match);
  EXPECT_EQ(match.deal.PanelMode, PanelContent::GameTotals);

  // The deal ends: the final sweep with nothing left.
  match.deal.SeatToMove = 1;
  // With no cards set anywhere, the tick for seat 1 ends the deal at once.
  Tick(match);
  ASSERT_TRUE(match.deal.DealOver);
  EXPECT_EQ(match.buttons.action, ActionCaption::NextGame);
  EXPECT_EQ(PressScore(match), ScoreResult::ExitToMenu);
  // NextDeal stops the tick, goes back to waiting and counts the deal number up to 2.
  EXPECT_EQ(PressAction(match), ActionResult::NextDeal);
  EXPECT_FALSE(fx.tickRunning);
  EXPECT_EQ(match.deal.Phase, DealPhase::WaitsForBegin);
  EXPECT_EQ(match.deal.DealNumber, 2);
}

TEST_F(TurnTest, CursorFeedbackFollowsTheClickRules) {
  test::SetTable(match.deal, Cards({"4п", "3б"}));
  test::SetHand(match.deal, 3, Cards({"7ч"}));
  EXPECT_TRUE(CanClickHandCard(match, 1));
  EXPECT_FALSE(CanClickHandCard(match, 2));
  EXPECT_FALSE(CanClickTableSlot(match, 3)) << "no card chosen";
  ClickHandCard(match, 1);
  EXPECT_TRUE(CanClickTableSlot(match, 3));
  EXPECT_TRUE(CanClickTableSlot(match, kPlaySlot));
  // Slot 1 holds a card and no capture is open, so it can be neither laid on nor marked. Slot 0
  // lies outside the table.
  EXPECT_FALSE(CanClickTableSlot(match, 1));
  EXPECT_FALSE(CanClickTableSlot(match, 0));
}

TEST_F(TurnTest, MarksAreSentInNetworkGames) {
  test::SetKind(match, test::Network(3, 1));
  test::SetTable(match.deal, Cards({"4п", "3б"}));
  test::SetHand(match.deal, 3, Cards({"7ч"}));
  ClickHandCard(match, 1);
  ClickTableSlot(match, kPlaySlot);
  ClickTableSlot(match, 1);
  ClickTableSlot(match, 2);
  PressAction(match);
  using K = MoveRecord::Kind;
  // Unlike the computer's record, the human's put is not followed by a mark of the play slot. Only
  // the two clicked table slots are sent.
  const std::vector<MoveRecord> expected = {{K::Put, 1, 9}, {K::Mark, 0, 1}, {K::Mark, 0, 2}, {K::Take, 0, 0}};
  EXPECT_EQ(fx.sent, expected);
}

}  // namespace
}  // namespace mt
