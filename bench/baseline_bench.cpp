// Compiled with `mt` standing for the baseline's namespace.
#include "bench/bench_cases.h"

namespace {
const bool registered = [] {
  benchmark::RegisterBenchmark("FindMove/full_table/baseline", FindMoveFullTable);
  benchmark::RegisterBenchmark("deals/baseline", WholeDeals);
  return true;
}();
}  // namespace
