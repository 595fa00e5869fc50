#include "bench/bench_cases.h"

namespace {
const bool registered = [] {
  benchmark::RegisterBenchmark("FindMove/full_table", FindMoveFullTable);
  benchmark::RegisterBenchmark("deals", WholeDeals);
  return true;
}();
}  // namespace

BENCHMARK_MAIN();
