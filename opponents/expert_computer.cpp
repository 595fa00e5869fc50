#include "opponents/expert_computer.h"

#include <algorithm>
#include <vector>

#include "opponents/greedy_computer.h"
#include "opponents/playout.h"
#include "opponents/turn_plans.h"
#include "opponents/unseen_cards.h"

namespace mt {
namespace {

std::uint64_t SeedOf(std::uint64_t gameSeed, int seat) {
  // splitmix64: seeds that differ in one bit give unrelated sequences.
  std::uint64_t z = gameSeed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(seat + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

bool SamePlan(const TurnPlan& a, const TurnPlan& b) {
  return a.captureHandSlot == b.captureHandSlot && a.takeSet == b.takeSet && a.layHandSlot == b.layHandSlot;
}

}  // namespace

ExpertComputer::ExpertComputer(std::uint64_t gameSeed, int seat, int samples)
    : random_(SeedOf(gameSeed, seat)), samples_(samples) {}

TurnPlan ExpertComputer::PlanTurn(const DealState& deal, int seat) {
  const TurnPlan classic = GreedyComputer().PlanTurn(deal, seat);
  std::vector<TurnPlan> plans = CandidatePlans(deal);
  if (plans.size() <= 1 || deal.SeatToMove != seat) return classic;
  // The classic move goes first, so that it wins every tie.
  const auto same = std::find_if(plans.begin(), plans.end(), [&](const TurnPlan& p) { return SamePlan(p, classic); });
  if (same != plans.end()) std::rotate(plans.begin(), same, same + 1);

  // Every move is judged on the same sampled deals, so that luck of the
  // sampling falls alike on all of them.
  std::vector<long> points(plans.size(), 0);
  for (int sample = 0; sample < samples_; ++sample) {
    DealState guess = deal;
    RedealUnseen(guess, seat, random_);
    for (std::size_t i = 0; i < plans.size(); ++i) points[i] += PlayOut(guess, plans[i])[seat];
  }
  const auto best = std::max_element(points.begin(), points.end());
  return plans[static_cast<std::size_t>(best - points.begin())];
}

}  // namespace mt
