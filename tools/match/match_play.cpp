#include "tools/match/match_play.h"

#include <chrono>

#include "core/deal_state.h"
#include "core/start_deal.h"
#include "core/turn.h"

namespace mt {
namespace {

class TallyEffects : public TableEffects {
 public:
  explicit TallyEffects(MatchTally& tally) : tally_(tally) {}
  void ShowNoMove(int) override { ++tally_.blocked; }
  void DealScored(const SeatPoints& points) override {
    ++tally_.deals;
    tally_.dealPoints.push_back(points);
    for (int seat = 1; seat <= kSeats; ++seat) tally_.seats[seat].points += points[seat];
  }

 private:
  MatchTally& tally_;
};

// Times every move of the computer player it stands for.
class TimedComputer : public ComputerPlayer {
 public:
  TimedComputer(ComputerPlayer& computer, std::vector<double>& moveMs) : computer_(computer), moveMs_(moveMs) {}
  TurnPlan PlanTurn(const DealState& deal, int seat) override {
    const auto start = std::chrono::steady_clock::now();
    const TurnPlan plan = computer_.PlanTurn(deal, seat);
    moveMs_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return plan;
  }

 private:
  ComputerPlayer& computer_;
  std::vector<double>& moveMs_;
};

// A deal has at most 36 plays and 3 refills; every step of the loop makes a
// move, refills, or ends the deal.
constexpr int kMaxStepsPerDeal = 200;

}  // namespace

void PlayerTurn(Match& match) {
  const DealState& deal = match.deal;
  if (deal.SeatToMove != kPlayerSeat || deal.DealOver || deal.HandCount[kPlayerSeat] == 0) return;
  // Without a computer player of its own, seat 3 clicks as the classic computer plays.
  GreedyComputer classic;
  ComputerPlayer& computer = match.computers[kPlayerSeat] ? *match.computers[kPlayerSeat] : classic;
  const TurnPlan plan = computer.PlanTurn(deal, kPlayerSeat);
  if (plan.captureHandSlot > 0) {
    ClickHandCard(match, plan.captureHandSlot);
    ClickTableSlot(match, kPlaySlot);
    for (int slot = 1; slot <= kTableSlots; ++slot)
      if (plan.takeSet.Has(slot)) ClickTableSlot(match, slot);
    PressAction(match);
  } else if (HasFreeSlot(deal)) {
    ClickHandCard(match, plan.layHandSlot);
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
  SeatComputers computers(options.strengths, options.seed, options.expertSamples);
  std::vector<std::unique_ptr<TimedComputer>> timed;
  Match match;
  computers.PlaceAt(match);
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (options.strengths[seat] != ComputerStrength::Expert) continue;
    timed.push_back(std::make_unique<TimedComputer>(*computers.Of(seat), tally.expertMoveMs));
    match.computers[seat] = timed.back().get();
  }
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
