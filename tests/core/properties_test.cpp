// Whole deals played by three computer seats, checked after every step.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/legality.h"
#include "core/start_deal.h"
#include "core/turn.h"
#include "opponents/seat_computers.h"
#include "tests/support/deal_fixture.h"
#include "tools/match/match_play.h"

namespace mt {
namespace {

int CardsInHands(const DealState& deal) {
  return deal.HandCount[1] + deal.HandCount[2] + deal.HandCount[3];
}

int CapturedTotal(const DealState& deal) {
  return deal.CapturedCards[1] + deal.CapturedCards[2] + deal.CapturedCards[3];
}

// Every card is in exactly one place: the undealt deck, a hand, the table or
// a captured pile; hands are compact.
void ExpectCardsAccountedFor(const DealState& deal) {
  std::set<int> seen;
  int placed = 0;
  auto see = [&](Card card) {
    ++placed;
    EXPECT_TRUE(seen.insert(CardNumber(card)).second) << "a card in two places";
    EXPECT_NE(CardNumber(card), 0);
  };
  for (int i = deal.NextCard; i <= kDeckSize; ++i) see(deal.Deck[i]);
  for (int seat = 1; seat <= kSeats; ++seat) {
    for (int slot = 1; slot <= kHandSlots; ++slot) {
      if (slot <= deal.HandCount[seat]) {
        see(deal.Hands[seat][slot]);
        EXPECT_NE(deal.HandValue[seat][slot], kNoValue);
      } else {
        EXPECT_TRUE(deal.Hands[seat][slot].IsEmpty());
        EXPECT_EQ(deal.HandValue[seat][slot], kNoValue);
      }
    }
  }
  for (int slot = 1; slot <= kPlaySlot; ++slot)
    if (!deal.Table[slot].IsEmpty()) see(deal.Table[slot]);
  EXPECT_EQ(placed + CapturedTotal(deal), kDeckSize);
}

class ScoreWatch : public TableEffects {
 public:
  SeatPoints points{};
  bool blocked = false;
  void ShowNoMove(int) override { blocked = true; }
  void DealScored(const SeatPoints& p) override { points = p; }
};

// Holds every plan of the computer player it stands for to the core's own
// legality checks before the move is made.
class LegalityWatch : public ComputerPlayer {
 public:
  explicit LegalityWatch(ComputerPlayer& computer) : computer_(computer) {}
  int plans = 0;
  TurnPlan PlanTurn(const DealState& deal, int seat) override {
    const TurnPlan plan = computer_.PlanTurn(deal, seat);
    ++plans;
    if (plan.captureHandSlot > 0) {
      EXPECT_TRUE(IsLegalCapture(deal, plan.captureHandSlot, plan.takeSet)) << "seat " << seat;
    } else if (HasFreeSlot(deal)) {
      EXPECT_TRUE(IsLegalPut(deal, plan.layHandSlot, FirstFreeSlot(deal))) << "seat " << seat;
    }
    return plan;
  }

 private:
  ComputerPlayer& computer_;
};

// A small search keeps the expert's deals quick; its moves are as legal at any budget.
constexpr int kTestSamples = 3;

void PlayCheckedDeals(bool figures, std::uint64_t seed, int deals, const SeatStrengths& strengths = {}) {
  ScoreWatch watch;
  DealRandom random(seed);
  SeatComputers computers(strengths, seed, kTestSamples);
  std::vector<std::unique_ptr<LegalityWatch>> watches;
  Match match;
  for (int seat = 1; seat <= kSeats; ++seat) {
    watches.push_back(std::make_unique<LegalityWatch>(*computers.Of(seat)));
    match.computers[seat] = watches.back().get();
  }
  match.random = &random;
  match.effects = &watch;
  match.options.FiguresHavePoints = figures;
  for (int n = 0; n < deals; ++n) {
    SCOPED_TRACE(n);
    StartDeal(match, n % 20 != 0);
    watch.blocked = false;
    ExpectCardsAccountedFor(match.deal);
    PressAction(match);
    for (int step = 0; step < 200 && !match.deal.DealOver; ++step) {
      for (int half = 0; half < 2 && !match.deal.DealOver; ++half) {
        const DealState before = match.deal;
        if (half == 0)
          Tick(match);
        else
          PlayerTurn(match);
        const DealState& after = match.deal;
        ExpectCardsAccountedFor(after);
        if (after.DealOver) break;
        EXPECT_TRUE(after.Table[kPlaySlot].IsEmpty()) << "a capture was left open";
        const int dealt = after.NextCard - before.NextCard;
        const int played = CardsInHands(before) + dealt - CardsInHands(after);
        ASSERT_TRUE(played == 0 || played == 1);
        EXPECT_EQ(after.SeatToMove, played ? before.SeatToMove % 3 + 1 : before.SeatToMove)
            << "the turn passes only with a lay or a take";
      }
    }
    ASSERT_TRUE(match.deal.DealOver);
    ASSERT_FALSE(testing::Test::HasFailure()) << "stopped at the first faulty deal";
    const SeatPoints& p = watch.points;
    EXPECT_LE(p[1] + p[2] + p[3], 5);
    if (!watch.blocked) {
      EXPECT_EQ(CapturedTotal(match.deal), kDeckSize);
      EXPECT_EQ(match.deal.CapturedSpecials[1] + match.deal.CapturedSpecials[2] + match.deal.CapturedSpecials[3], 2);
      EXPECT_EQ(match.deal.CapturedClubs[1] + match.deal.CapturedClubs[2] + match.deal.CapturedClubs[3], 13);
    }
  }
}

TEST(WholeDeals, ClassicRuleKeepsEveryInvariant) { PlayCheckedDeals(false, 2024, 400); }
TEST(WholeDeals, FiguresHavePointsKeepsEveryInvariant) { PlayCheckedDeals(true, 77, 400); }

// Seat 1 is moved by the tick, seat 3 by clicks: both ways of playing a plan.
SeatStrengths ExpertAtOneAndThree() {
  SeatStrengths strengths{};
  strengths[1] = strengths[3] = ComputerStrength::Expert;
  return strengths;
}

TEST(WholeDeals, ExpertKeepsEveryInvariantUnderTheClassicRule) { PlayCheckedDeals(false, 2025, 300, ExpertAtOneAndThree()); }
TEST(WholeDeals, ExpertKeepsEveryInvariantWithFiguresHavePoints) { PlayCheckedDeals(true, 78, 300, ExpertAtOneAndThree()); }

}  // namespace
}  // namespace mt
