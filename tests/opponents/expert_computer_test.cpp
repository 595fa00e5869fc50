#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/legality.h"
#include "core/start_deal.h"
#include "core/turn.h"
#include "opponents/expert_computer.h"
#include "opponents/greedy_computer.h"
#include "opponents/turn_plans.h"
#include "opponents/unseen_cards.h"

namespace mt {
namespace {

constexpr int kTestSamples = 4;

// Every position a seat of a classic game meets on its turn, deal after deal.
std::vector<DealState> PositionsOfAGame(std::uint64_t seed, bool figures, int deals) {
  DealRandom random(seed);
  GreedyComputer computer;
  Match match;
  match.computers.fill(&computer);
  match.random = &random;
  match.options.FiguresHavePoints = figures;
  match.options.FlyCards = false;
  match.kind = GameKind{};
  std::vector<DealState> positions;
  // Only the tick moves: every seat is the computer's.
  for (int n = 0; n < deals; ++n) {
    StartDeal(match, n > 0);
    for (int seat = 1; seat <= kSeats; ++seat) match.seats[seat] = {SeatControl::Computer, &computer};
    PressAction(match);
    for (int step = 0; step < 200 && !match.deal.DealOver; ++step) {
      if (IsSeat(match.deal.SeatToMove) && match.deal.HandCount[match.deal.SeatToMove] > 0)
        positions.push_back(match.deal);
      Tick(match);
    }
  }
  return positions;
}

bool SamePlan(const TurnPlan& a, const TurnPlan& b) {
  return a.captureHandSlot == b.captureHandSlot && a.takeSet == b.takeSet && a.layHandSlot == b.layHandSlot;
}

std::vector<int> SortedNumbers(std::vector<Card> cards) {
  std::vector<int> numbers;
  for (Card card : cards) numbers.push_back(CardNumber(card));
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::vector<Card> UnseenBy(const DealState& deal, int seat) {
  std::vector<Card> cards;
  for (int other = 1; other <= kSeats; ++other)
    for (int slot = 1; other != seat && slot <= deal.HandCount[other]; ++slot) cards.push_back(deal.Hands[other][slot]);
  for (int position = deal.NextCard; position <= kDeckSize; ++position) cards.push_back(deal.Deck[position]);
  return cards;
}

class Positions : public testing::TestWithParam<bool> {};

TEST_P(Positions, CandidatesAreLegalAndHoldTheClassicMove) {
  for (const DealState& deal : PositionsOfAGame(31, GetParam(), 40)) {
    const int seat = deal.SeatToMove;
    const std::vector<TurnPlan> plans = CandidatePlans(deal);
    for (const TurnPlan& plan : plans) {
      if (plan.captureHandSlot > 0)
        EXPECT_TRUE(IsLegalCapture(deal, plan.captureHandSlot, plan.takeSet));
      else
        EXPECT_TRUE(IsLegalPut(deal, plan.layHandSlot, FirstFreeSlot(deal)));
    }
    const TurnPlan classic = GreedyComputer().PlanTurn(deal, seat);
    const bool classicHasMove = classic.captureHandSlot > 0 || HasFreeSlot(deal);
    EXPECT_EQ(classicHasMove, std::any_of(plans.begin(), plans.end(), [&](const TurnPlan& p) { return SamePlan(p, classic); }));
  }
}

TEST_P(Positions, RedealKeepsWhatTheSeatSawAndShufflesTheRest) {
  DealRandom random(5);
  int moved = 0;
  for (const DealState& deal : PositionsOfAGame(32, GetParam(), 20)) {
    const int seat = deal.SeatToMove;
    DealState guess = deal;
    RedealUnseen(guess, seat, random);
    EXPECT_EQ(guess.Hands[seat], deal.Hands[seat]);
    EXPECT_EQ(guess.Table, deal.Table);
    EXPECT_EQ(guess.HandCount, deal.HandCount);
    EXPECT_EQ(guess.NextCard, deal.NextCard);
    EXPECT_EQ(SortedNumbers(UnseenBy(guess, seat)), SortedNumbers(UnseenBy(deal, seat)));
    for (int other = 1; other <= kSeats; ++other)
      for (int slot = 1; slot <= guess.HandCount[other]; ++slot) {
        const Card card = guess.Hands[other][slot];
        EXPECT_EQ(guess.HandValue[other][slot], IsFigure(card) && !deal.FiguresHavePoints ? 0 : FaceValue(card));
      }
    moved += UnseenBy(guess, seat) != UnseenBy(deal, seat);
  }
  EXPECT_GT(moved, 0) << "the unseen cards were never dealt anew";
}

TEST_P(Positions, TheSameSeedGivesTheSameMoves) {
  ExpertComputer first(7, 1, kTestSamples), second(7, 1, kTestSamples);
  for (const DealState& deal : PositionsOfAGame(33, GetParam(), 15)) {
    const int seat = deal.SeatToMove;
    EXPECT_TRUE(SamePlan(first.PlanTurn(deal, seat), second.PlanTurn(deal, seat)));
  }
}

INSTANTIATE_TEST_SUITE_P(BothRules, Positions, testing::Bool());

}  // namespace
}  // namespace mt
