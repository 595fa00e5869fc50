#include "opponents/playout.h"

#include "core/end_deal.h"
#include "core/turn.h"
#include "opponents/greedy_computer.h"

namespace mt {
namespace {

class FixedPlan : public ComputerPlayer {
 public:
  explicit FixedPlan(const TurnPlan& plan) : plan_(plan) {}
  TurnPlan PlanTurn(const DealState&, int) override { return plan_; }

 private:
  TurnPlan plan_;
};

// A deal has at most 36 plays and 3 refills; every tick makes a move,
// refills, or ends the deal.
constexpr int kMaxTicks = 200;

}  // namespace

SeatPoints PlayOut(const DealState& deal, const TurnPlan& first) {
  GreedyComputer greedy;
  FixedPlan fixed(first);
  Match play;
  play.deal = deal;
  play.options.FlyCards = false;
  for (int seat = 1; seat <= kSeats; ++seat) play.seats[seat] = {SeatControl::Computer, &greedy};
  const int seat = deal.SeatToMove;
  play.seats[seat].computer = &fixed;
  ComputerMove(play, seat);
  play.seats[seat].computer = &greedy;
  for (int tick = 0; tick < kMaxTicks && !play.deal.DealOver; ++tick) Tick(play);
  return DealPoints(play.deal);
}

}  // namespace mt
