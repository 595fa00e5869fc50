#include <gtest/gtest.h>

#include <set>

#include "core/dealing.h"
#include "core/start_deal.h"
#include "core/turn.h"
#include "tests/support/card_text.h"
#include "tests/support/deal_fixture.h"

namespace mt {
namespace {

using test::C;

class DealingTest : public ::testing::Test {
 protected:
  DealingTest() {
    match.random = &random;
    match.effects = &fx;
    match.player.name = "Mr.X                ";
  }
  // Plays out the hands as if every card had been laid, then lets the tick refill.
  void EmptyHandsAndTick() {
    for (int seat = 1; seat <= kSeats; ++seat) ClearHand(match.deal, seat);
    match.deal.Phase = DealPhase::Playing;
    match.deal.SeatToMove = 3;
    Tick(match);
  }

  DealRandom random{12345};
  test::RecordingEffects fx;
  Match match;
};

TEST_F(DealingTest, ShuffleIsAPermutationWithFaceValues) {
  DealState& deal = match.deal;
  ShuffleDeck(deal, random);
  std::set<int> numbers;
  for (int i = 1; i <= kDeckSize; ++i) {
    numbers.insert(CardNumber(deal.Deck[i]));
    EXPECT_EQ(deal.DeckOrder[i], OrderValue(deal.Deck[i]));
    EXPECT_EQ(deal.DeckValue[i], FaceValue(deal.Deck[i]));
  }
  EXPECT_EQ(numbers.size(), 52u);
  EXPECT_EQ(*numbers.begin(), 1);

  ApplyClassicRule(deal);
  for (int i = 1; i <= kDeckSize; ++i)
    EXPECT_EQ(deal.DeckValue[i], IsFigure(deal.Deck[i]) ? 0 : FaceValue(deal.Deck[i]));
}

TEST_F(DealingTest, SameSeedSameDeckOtherSeedOtherDeck) {
  DealState a, b, c;
  DealRandom r1(99), r2(99), r3(100);
  ShuffleDeck(a, r1);
  ShuffleDeck(b, r2);
  ShuffleDeck(c, r3);
  EXPECT_EQ(a.Deck, b.Deck);
  EXPECT_NE(a.Deck, c.Deck);
}

TEST_F(DealingTest, TwoProgramsStartedAtOnceShuffleApart) {
  DealState a, b;
  DealRandom first = DealRandom::FromClock();
  DealRandom second = DealRandom::FromClock();
  ShuffleDeck(a, first);
  ShuffleDeck(b, second);
  EXPECT_NE(a.Deck, b.Deck);
}

TEST_F(DealingTest, FirstDealOfANewLocalPlayer) {
  StartDeal(match, false);
  const DealState& deal = match.deal;
  EXPECT_EQ(deal.DealNumber, 1);
  EXPECT_EQ(deal.DealsThisGame, 1);
  EXPECT_EQ(deal.FirstSeat, 1);
  EXPECT_EQ(deal.SeatToMove, 1);
  EXPECT_EQ(deal.NextCard, 17);
  EXPECT_EQ(deal.DeckLeft, 36);
  EXPECT_EQ(deal.Phase, DealPhase::WaitsForBegin);
  EXPECT_TRUE(deal.GameRunning);
  EXPECT_FALSE(deal.DealOver);
  for (int seat = 1; seat <= kSeats; ++seat) {
    EXPECT_EQ(deal.HandCount[seat], 4);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(deal.Hands[seat][slot], deal.Deck[4 * (seat - 1) + slot]);
  }
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(deal.Table[slot], deal.Deck[12 + slot]);
  for (int slot = 5; slot <= kPlaySlot; ++slot) {
    EXPECT_TRUE(deal.Table[slot].IsEmpty());
    EXPECT_EQ(deal.TableValue[slot], kNoValue);
  }
  EXPECT_EQ(match.SeatNames[3], "Mr.X");
  EXPECT_EQ(match.SeatNames[1], "PC");
  EXPECT_EQ(match.buttons.action, ActionCaption::ToBegin);
  EXPECT_TRUE(match.buttons.actionEnabled);
  EXPECT_EQ(match.buttons.score, ScoreCaption::ExitToMenu);
  EXPECT_FALSE(match.buttons.scoreEnabled);
  EXPECT_FALSE(fx.tickRunning);
  EXPECT_EQ(fx.sounds, (std::vector<test::SoundPlayed>{{"WTasoKo", false}}));
}

TEST_F(DealingTest, ExistingPlayerAndNextDeals) {
  match.player.dealsPlayed = 41;
  match.player.score = -7;
  StartDeal(match, false);
  EXPECT_EQ(match.deal.DealNumber, 42);
  EXPECT_EQ(match.deal.ScoreBase, -7);
  EXPECT_EQ(match.deal.FirstSeat, 3);  // 42 is a multiple of 3: the player opens
  match.deal.SeatTotals = {0, 3, 1, 4, 0};
  StartDeal(match, true);
  EXPECT_EQ(match.deal.DealNumber, 43);
  EXPECT_EQ(match.deal.DealsThisGame, 2);
  EXPECT_EQ(match.deal.FirstSeat, 1);
  EXPECT_EQ(match.deal.SeatTotals[3], 4) << "totals survive from deal to deal";
  StartDeal(match, false);
  EXPECT_EQ(match.deal.SeatTotals[3], 0) << "a new game clears them";
}

TEST_F(DealingTest, ClassicRuleHoldsForTheWholeDeal) {
  match.options.FiguresHavePoints = false;
  StartDeal(match, false);
  match.options.FiguresHavePoints = true;  // switched during the deal
  for (int refill = 0; refill < 3; ++refill) EmptyHandsAndTick();
  EXPECT_FALSE(match.deal.FiguresHavePoints);
  for (int seat = 1; seat <= kSeats; ++seat) {
    for (int slot = 1; slot <= 4; ++slot) {
      const Card card = match.deal.Hands[seat][slot];
      EXPECT_EQ(match.deal.HandValue[seat][slot], IsFigure(card) ? 0 : FaceValue(card));
    }
  }

  match.deal.GameRunning = true;
  match.deal.DealOver = false;
  StartDeal(match, true);  // the next shuffle takes the new rule
  EXPECT_TRUE(match.deal.FiguresHavePoints);
  for (int seat = 1; seat <= kSeats; ++seat)
    for (int slot = 1; slot <= 4; ++slot)
      EXPECT_EQ(match.deal.HandValue[seat][slot], FaceValue(match.deal.Hands[seat][slot]));
}

TEST_F(DealingTest, RefillsInGlobalOrderUntilTheDeckIsUsedUp) {
  StartDeal(match, false);
  fx.sounds.clear();
  EmptyHandsAndTick();
  const DealState& deal = match.deal;
  EXPECT_EQ(deal.NextCard, 29);
  EXPECT_EQ(deal.DeckLeft, 24);
  for (int seat = 1; seat <= kSeats; ++seat)
    for (int slot = 1; slot <= 4; ++slot)
      EXPECT_EQ(deal.Hands[seat][slot], deal.Deck[17 + 3 * (slot - 1) + (seat - 1)]);
  EXPECT_EQ(fx.CountSound("WHodsDo"), 12);
  EXPECT_EQ(fx.CountSound("WKoloNo"), 0);
  EXPECT_EQ(fx.flightsToHand.size(), 12u);
  EXPECT_EQ(fx.flightsToHand[0], std::make_pair(1, 1));
  EXPECT_EQ(fx.flightsToHand[11], std::make_pair(3, 4));

  EmptyHandsAndTick();
  EmptyHandsAndTick();
  EXPECT_EQ(deal.NextCard, 53);
  EXPECT_EQ(deal.DeckLeft, 0);
  EXPECT_EQ(fx.CountSound("WKoloNo"), 1);
  EXPECT_EQ(fx.sounds.back(), (test::SoundPlayed{"WKoloNo", false}));
}

TEST_F(DealingTest, RefillsWithoutFlightsStillFillTheHands) {
  match.options.FlyCards = false;
  StartDeal(match, false);
  EmptyHandsAndTick();
  EXPECT_TRUE(fx.flightsToHand.empty());
  for (int seat = 1; seat <= kSeats; ++seat) EXPECT_EQ(match.deal.HandCount[seat], 4);
}

TEST_F(DealingTest, RefillOrderFollowsTheParticipantNumber) {
  // Global position 1 receives deck cards 17, 20, 23, 26; which local seat
  // that is depends on who this machine is.
  struct Case {
    GameKind kind;
    int seatOfPosition1;
  };
  const Case cases[] = {{GameKind{}, 1},
                        {test::Network(1), 1},
                        {test::Network(2), 3},
                        {test::Network(3, 1), 2},
                        {test::Tournament(2), 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seatOfPosition1);
    match.kind = c.kind;
    ShuffleDeck(match.deal, random);
    for (int seat = 1; seat <= kSeats; ++seat) ClearHand(match.deal, seat);
    match.deal.NextCard = 17;
    match.deal.DeckLeft = 36;
    RefillHands(match);
    for (int slot = 1; slot <= 4; ++slot)
      EXPECT_EQ(match.deal.Hands[c.seatOfPosition1][slot], match.deal.Deck[17 + 3 * (slot - 1)]);
  }
}

TEST_F(DealingTest, LocalSeatOfGlobalPositions) {
  // The host sits at position 3, participant 2 at position 1, participant 3 at 2.
  EXPECT_EQ(LocalSeatOf(3, 1), 3);
  EXPECT_EQ(LocalSeatOf(1, 2), 3);
  EXPECT_EQ(LocalSeatOf(2, 3), 3);
  for (int g = 1; g <= 3; ++g) EXPECT_EQ(LocalSeatOf(g, 1), g);
  EXPECT_EQ(LocalSeatOf(3, 2), 2);
  EXPECT_EQ(LocalSeatOf(2, 2), 1);
}

TEST_F(DealingTest, FirstSeatOfDeals) {
  struct Case {
    bool net;
    int role;
    bool tour;
    int dealNumber;
    int dealsThisGame;
    int first;
  };
  const Case cases[] = {
      {false, 0, false, 1, 1, 1},  {false, 0, false, 2, 2, 2}, {false, 0, false, 3, 1, 3},
      {false, 0, false, 20, 5, 2}, {false, 0, false, 21, 6, 3},
      // Network: global position ((deals this game - 1) mod 3) + 1.
      {true, 1, false, 9, 1, 1},   {true, 1, false, 9, 2, 2},  {true, 1, false, 9, 3, 3},
      {true, 2, false, 9, 1, 3},   {true, 3, false, 9, 2, 3},  {true, 2, false, 9, 3, 2},
      // Tournament: the same with the tournament seat (here seat 2).
      {false, 0, true, 0, 1, 3},   {false, 0, true, 0, 2, 1},
  };
  for (const Case& c : cases) {
    GameKind kind;
    kind.NetGame = c.net;
    kind.Role = static_cast<NetRole>(c.role);
    kind.TourGame = c.tour;
    kind.TourSeat = c.tour ? 2 : 0;
    DealState deal;
    deal.DealNumber = c.dealNumber;
    deal.DealsThisGame = c.dealsThisGame;
    EXPECT_EQ(FirstSeatOfDeal(deal, kind), c.first)
        << "net " << c.net << " role " << c.role << " deal " << c.dealNumber << "/" << c.dealsThisGame;
  }
}

TEST_F(DealingTest, OpeningHandsOfTheDealingBlocks) {
  ShuffleDeck(match.deal, random);
  struct Case {
    GameKind kind;
    int seatOfBlock[4];
  };
  const Case cases[] = {
      {GameKind{}, {0, 1, 2, 3}},
      {test::Network(1), {0, 1, 2, 3}},      // network seat 2 (local 1) gets 1-4, the host 9-12
      {test::Network(2), {0, 3, 1, 2}},      // participant 2 gets 1-4
      {test::Tournament(2), {0, 2, 3, 1}},  // tournament seat t gets 4t-3 .. 4t
  };
  for (const Case& c : cases) {
    for (int seat = 1; seat <= kSeats; ++seat) ClearHand(match.deal, seat);
    DealOpeningHands(match.deal, c.kind);
    for (int block = 1; block <= 3; ++block) {
      const int seat = c.seatOfBlock[block];
      EXPECT_EQ(match.deal.HandCount[seat], 4);
      for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(match.deal.Hands[seat][slot], match.deal.Deck[4 * (block - 1) + slot]) << block;
    }
  }
}

TEST_F(DealingTest, NetworkClientWaitsForTheHostsFirstDeal) {
  match.kind = test::Network(2);
  match.player.dealsPlayed = 10;
  for (int i = 1; i <= kDeckSize; ++i) match.deal.Deck[i] = CardFromNumber(i);  // a stale deck
  StartDeal(match, false);
  EXPECT_TRUE(fx.waitingForHost);
  EXPECT_EQ(fx.dealsSent, 0);
  EXPECT_EQ(match.deal.DealNumber, 11);
  EXPECT_EQ(match.deal.DealsThisGame, 1);
  for (int seat = 1; seat <= kSeats; ++seat) EXPECT_EQ(match.deal.HandCount[seat], 0);
  EXPECT_EQ(FirstFreeSlot(match.deal), 1) << "the table stays empty until the deal arrives";
  EXPECT_TRUE(fx.sounds.empty());

  // The host's deal arrives: the network layer fills deck and hands, then the deal starts.
  ShuffleDeck(match.deal, random);
  DealOpeningHands(match.deal, match.kind);
  StartDeal(match, true);
  EXPECT_EQ(match.deal.DealNumber, 11) << "the first deal is counted once";
  EXPECT_EQ(match.deal.DealsThisGame, 1);
  EXPECT_EQ(match.deal.Table[1], match.deal.Deck[13]);
  EXPECT_EQ(match.deal.FirstSeat, 3);  // position 1 is this client
  EXPECT_TRUE(match.buttons.actionEnabled);

  StartDeal(match, true);
  EXPECT_EQ(match.deal.DealNumber, 12);
  EXPECT_EQ(match.deal.DealsThisGame, 2);
  EXPECT_FALSE(match.buttons.actionEnabled) << "position 2 is the host's seat";
}

TEST_F(DealingTest, HostDealsAndSendsTheDeck) {
  match.kind = test::Network(1);
  StartDeal(match, false);
  EXPECT_EQ(fx.dealsSent, 1);
  EXPECT_EQ(match.deal.FirstSeat, 1);
  EXPECT_FALSE(match.buttons.actionEnabled) << "the client opens the first deal";
  StartDeal(match, true);
  EXPECT_EQ(match.deal.FirstSeat, 2);
  EXPECT_TRUE(match.buttons.actionEnabled) << "the host's computer seat opens, the host starts it";
  StartDeal(match, true);
  EXPECT_EQ(match.deal.FirstSeat, 3);
  EXPECT_TRUE(match.buttons.actionEnabled);

  // A new game with two clients: only the host's own seat starts its deals.
  match.kind.LastClientIndex = 1;
  StartDeal(match, false);
  EXPECT_FALSE(match.buttons.actionEnabled) << "the first client opens";
  StartDeal(match, true);
  EXPECT_EQ(match.deal.FirstSeat, 2);
  EXPECT_FALSE(match.buttons.actionEnabled) << "seat 2 is the second client's, not the computer's";
  StartDeal(match, true);
  EXPECT_TRUE(match.buttons.actionEnabled);
}

TEST_F(DealingTest, TournamentTableDealsNothingItself) {
  match.kind = test::Tournament(2);
  StartDeal(match, false);
  EXPECT_EQ(fx.dealsSent, 0);
  EXPECT_EQ(match.kind.TourSeat, 2);
  EXPECT_FALSE(match.buttons.actionEnabled);
  match.kind.TourSeat = 1;
  StartDeal(match, true);
  EXPECT_TRUE(match.buttons.actionEnabled);
}

}  // namespace
}  // namespace mt
