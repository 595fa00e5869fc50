/*
 * Tests the end-of-deal arithmetic and outcome. DealPoints turns each seat's captured cards, clubs
 * and special cards into points. EndDeal adds those points to the totals, balance and score, marks
 * the deal finished, and picks a sound. EndOfDealButtons decides which buttons a finished deal
 * enables, given the game kind and the deal counts. The tests build a DealState or Match directly
 * from table-driven cases and set the captured counts by hand.
 */
#include <gtest/gtest.h>

#include "core/end_deal.h"
#include "tests/support/deal_fixture.h"

namespace mt {
namespace {

TEST(DealPoints, CardsClubsAndSpecials) {
  struct Case {
    int cards[3], clubs[3], specials[3];
    int points[3];
  };
  // Each row lists seats 1 to 3 in order. For example, cards 20/16/16 with clubs 4/4/5 and no
  // specials must give 2/0/1. The rows 17/17/17 and 0/0/0 leave the card count tied.
  const Case cases[] = {
      {{20, 16, 16}, {4, 4, 5}, {0, 0, 0}, {2, 0, 1}},
      {{18, 18, 16}, {5, 4, 4}, {0, 0, 0}, {2, 1, 0}},
      {{16, 18, 18}, {5, 5, 3}, {0, 0, 0}, {0, 1, 1}},
      {{17, 17, 17}, {4, 4, 5}, {0, 0, 0}, {0, 0, 1}},
      {{10, 10, 12}, {3, 3, 3}, {0, 0, 0}, {0, 0, 2}},
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {{20, 16, 16}, {6, 4, 3}, {0, 0, 2}, {3, 0, 2}},
      {{12, 20, 20}, {2, 7, 4}, {1, 1, 0}, {1, 3, 1}},
  };
  for (const Case& c : cases) {
    DealState deal;
    // Seats are numbered 1 to 3, while the case arrays start at 0, hence s - 1.
    for (int s = 1; s <= 3; ++s) {
      deal.CapturedCards[s] = c.cards[s - 1];
      deal.CapturedClubs[s] = c.clubs[s - 1];
      deal.CapturedSpecials[s] = c.specials[s - 1];
    }
    const SeatPoints points = DealPoints(deal);
    // The card counts are printed to identify which row failed.
    EXPECT_EQ(points[1], c.points[0]) << c.cards[0] << "/" << c.cards[1] << "/" << c.cards[2];
    EXPECT_EQ(points[2], c.points[1]) << c.cards[0] << "/" << c.cards[1] << "/" << c.cards[2];
    EXPECT_EQ(points[3], c.points[2]) << c.cards[0] << "/" << c.cards[1] << "/" << c.cards[2];
  }
}

TEST(EndDeal, TotalsBalanceScoreAndSound) {
  struct Case {
    int seat3Points;
    const char* sound;
  };
  // The sound follows seat 3's points for the deal: 2 or 3 give WKoGutX, 1 gives WNichya, and 0
  // gives WKoBadX.
  const Case cases[] = {{2, "WKoGutX"}, {3, "WKoGutX"}, {1, "WNichya"}, {0, "WKoBadX"}};
  for (const Case& c : cases) {
    test::RecordingEffects fx;
    Match match;
    match.effects = &fx;
    test::SetUpPlay(match, 1);
    match.deal.ScoreBase = 100;
    // Seat 3 starts at 4 - p and captures p special cards, so with tied card counts it always ends
    // at 4. For p = 2: 2 + 2 = 4. Balance 4 and score 100 + 4 = 104 follow.
    match.deal.SeatTotals = {0, 3, 1, 4 - c.seat3Points, 0};
    match.deal.CapturedSpecials[3] = c.seat3Points;
    match.deal.CapturedCards = {0, 5, 5, 5, 0};  // a three-way tie gives nothing
    EndDeal(match, 1, false);
    EXPECT_EQ(match.deal.SeatTotals[3], 4);
    EXPECT_EQ(match.deal.Balance, 4);
    EXPECT_EQ(match.deal.Score, 104);
    EXPECT_EQ(match.deal.SeatToMove, kDealFinished);
    EXPECT_TRUE(match.deal.DealOver);
    ASSERT_EQ(fx.sounds.size(), 1u);
    EXPECT_EQ(fx.sounds[0], (test::SoundPlayed{c.sound, false}));
    // A deal that is not blocked names no seat as having no move.
    EXPECT_EQ(fx.noMoveSeat, 0);
  }
}

TEST(EndDeal, ABlockedDealStillScoresTheSpecialCards) {
  test::RecordingEffects fx;
  Match match;
  match.effects = &fx;
  test::SetUpPlay(match, 2);
  // Cards 10/8/6 and seat 2's two special cards leave both seat 1 and seat 2 at a total of 2.
  match.deal.CapturedCards = {0, 10, 8, 6, 0};
  match.deal.CapturedSpecials = {0, 0, 2, 0, 0};
  EndDeal(match, 2, true);
  EXPECT_EQ(fx.noMoveSeat, 2);
  // A blocked deal first plays WPlMore with waiting on.
  EXPECT_EQ(fx.sounds.front(), (test::SoundPlayed{"WPlMore", true}));
  EXPECT_EQ(match.deal.SeatTotals[2], 2);
  EXPECT_EQ(match.deal.SeatTotals[1], 2);
}

TEST(EndDeal, WhichButtonsAFinishedDealOffers) {
  struct Case {
    const char* name;
    GameKind kind;
    int dealNumber;
    int dealsThisGame;
    bool nextGame;
    bool exitToMenu;
  };
  // host20 differs from host only in NetDeals, which moves the point at which the host's next-game
  // button turns off from deal 2 to deal 20.
  const GameKind host = test::Network(1), client = test::Network(2);
  GameKind host20 = host;
  host20.NetDeals = 20;
  const GameKind tour1 = test::Tournament(1), tour3 = test::Tournament(3), club = test::ClubAccount();
  const Case cases[] = {
      {"local", {}, 7, 3, true, true},
      {"local at the end of a cycle", {}, 40, 5, false, true},
      {"host after the first deal", host, 9, 1, true, false},
      {"host after the second deal", host, 10, 2, false, true},
      {"host of a 20-deal game after the second deal", host20, 10, 2, true, false},
      {"host of a 20-deal game after the last deal", host20, 28, 20, false, true},
      {"client after the first deal", client, 9, 1, false, false},
      {"client after the second deal", client, 10, 2, false, true},
      {"tournament seat 1", tour1, 3, 3, false, true},
      {"tournament seat 3", tour3, 3, 3, false, false},
      {"club account mid-match", club, 7, 1, true, false},
      {"club account match over", club, 8, 2, false, true},
  };
  for (const Case& c : cases) {
    DealState deal;
    deal.DealNumber = c.dealNumber;
    deal.DealsThisGame = c.dealsThisGame;
    const DealButtons b = EndOfDealButtons(deal, c.kind);
    // The captions never change after a deal; only their enabled flags depend on the case.
    EXPECT_EQ(b.action, ActionCaption::NextGame);
    EXPECT_EQ(b.score, ScoreCaption::ExitToMenu);
    EXPECT_EQ(b.actionEnabled, c.nextGame) << c.name;
    EXPECT_EQ(b.scoreEnabled, c.exitToMenu) << c.name;
  }
}

}  // namespace
}  // namespace mt
