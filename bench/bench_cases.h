#pragma once
// The measured cases, compiled twice: once against our rules (core_bench.cpp)
// and once against the baseline (baseline_bench.cpp, where `mt` names the
// baseline's namespace). Everything here is file-local to each.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/deal_random.h"
#include "opponents/find_move.h"
#include "tools/match/match_play.h"

namespace {

struct Position {
  mt::HandCards hand;
  mt::HandValues handValues;
  mt::TableCards table;
  mt::TableValues tableValues;
};

// Eight table cards and four hand cards under the classic rule; the same
// positions in both builds, from the same seed.
std::vector<Position> FullTables() {
  mt::DealRandom random(31337);
  std::vector<Position> positions;
  for (int n = 0; n < 256; ++n) {
    bool used[mt::kDeckSize + 1] = {};
    auto draw = [&] {
      int number;
      do number = random.Below(mt::kDeckSize) + 1;
      while (used[number]);
      used[number] = true;
      return mt::CardFromNumber(number);
    };
    auto value = [](mt::Card c) {
      return static_cast<std::uint8_t>(mt::IsFigure(c) ? 0 : mt::FaceValue(c));
    };
    Position p;
    p.hand.fill(mt::kNoCard);
    p.handValues.fill(mt::kNoValue);
    p.table.fill(mt::kNoCard);
    p.tableValues.fill(0);
    for (int t = 1; t <= mt::kHandSlots; ++t) {
      p.hand[t] = draw();
      p.handValues[t] = value(p.hand[t]);
    }
    for (int s = 1; s <= mt::kTableSlots; ++s) {
      p.table[s] = draw();
      p.tableValues[s] = value(p.table[s]);
    }
    positions.push_back(p);
  }
  return positions;
}

void FindMoveFullTable(benchmark::State& state) {
  const std::vector<Position> positions = FullTables();
  size_t i = 0;
  for (auto _ : state) {
    const Position& p = positions[i++ % positions.size()];
    benchmark::DoNotOptimize(mt::FindMove(p.hand, p.handValues, p.table, p.tableValues, false));
  }
}

// Whole deals of three computer seats through the tick, 100 per iteration.
void WholeDeals(benchmark::State& state) {
  constexpr int kDeals = 100;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    const mt::MatchTally tally = mt::PlayDeals({kDeals, seed++, false});
    benchmark::DoNotOptimize(tally.deals);
  }
  state.SetItemsProcessed(state.iterations() * kDeals);
}

}  // namespace
