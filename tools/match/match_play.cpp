#include "tools/match/match_play.h"

#include "core/deal_state.h"
#include "core/start_deal.h"
#include "core/turn.h"
#include "opponents/find_move.h"
#include "opponents/greedy_computer.h"

namespace mt {
namespace {

class TallyEffects : public TableEffects {
 public:
  explicit TallyEffects(MatchTally& tally) : tally_(tally) {}
  void ShowNoMove(int) override { ++tally_.blocked; }
  void DealScored(const SeatPoints& points) override {
    ++tally_.deals;
    for (int seat = 1; seat <= kSeats; ++seat) tally_.seats[seat].points += points[seat];
  }

 private:
  MatchTally& tally_;
};

// A deal has at most 36 plays and 3 refills; every step of the loop makes a
// move, refills, or ends the deal.
constexpr int kMaxStepsPerDeal = 200;

}  // namespace

void PlayerTurn(Match& match) {
  const DealState& deal = match.deal;
  if (deal.SeatToMove != kPlayerSeat || deal.DealOver || deal.HandCount[kPlayerSeat] == 0) return;
  const MoveSearch move = FindMoveFor(deal, kPlayerSeat);
  if (move.handSlot > 0) {
    ClickHandCard(match, move.handSlot);
    ClickTableSlot(match, kPlaySlot);
    for (int slot = 1; slot <= kTableSlots; ++slot)
      if (move.takeSet.Has(slot)) ClickTableSlot(match, slot);
    PressAction(match);
  } else if (HasFreeSlot(deal)) {
    ClickHandCard(match, ChooseCardToLay(deal.Hands[kPlayerSeat], deal.FiguresHavePoints));
    ClickTableSlot(match, FirstFreeSlot(deal));
  }
}

bool PlayDeal(Match& match) {
  PressAction(match);  // "To Begin"
  for (int step = 0; step < kMaxStepsPerDeal && !match.deal.DealOver; ++step) {
    Tick(match);
    PlayerTurn(match);
  }
  return match.deal.DealOver;
}

MatchTally PlayDeals(const MatchPlayOptions& options) {
  MatchTally tally;
  TallyEffects effects(tally);
  DealRandom random(options.seed);
  GreedyComputer computer;
  Match match;
  match.computer = &computer;
  match.random = &random;
  match.effects = &effects;
  match.options.FiguresHavePoints = options.figuresHavePoints;
  match.options.FlyCards = true;
  match.player.name = "Mr.X";

  StartDeal(match, false);
  for (int played = 0; played < options.deals; ++played) {
    if (played > 0) {
      if (match.buttons.actionEnabled) {
        PressAction(match);  // "Next game"
      } else {
        // The 20-deal cycle is complete: back to the menu and a new game.
        PressScore(match);
        match.player.dealsPlayed = match.deal.DealNumber;
        match.player.score = match.deal.Score;
        StartDeal(match, false);
      }
    }
    if (!PlayDeal(match)) break;
    for (int seat = 1; seat <= kSeats; ++seat) {
      tally.seats[seat].cards += match.deal.CapturedCards[seat];
      tally.seats[seat].clubs += match.deal.CapturedClubs[seat];
      tally.seats[seat].specials += match.deal.CapturedSpecials[seat];
    }
  }
  return tally;
}

}  // namespace mt
