// Building the holiday calendar for a day (library opened, pictures drawn,
// hints made) on a day with two holidays, as at midnight or after a change
// of language: nothing is kept from one build to the next. Baseline in the same run: opening
// the calendar library and decoding only its leaf picture, the least any
// calendar drawn from the library costs.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench/bench_app.h"
#include "calendar/calendar_pictures.h"
#include "presentation/resource_library.h"

namespace {

void Setup() {
  static const bool started = [] {
    bench::StartOffscreenApp();
    mt::SetLibraryFolders({QCoreApplication::applicationDirPath() + "/", QString()});
    return true;
  }();
  (void)started;
}

void BuildCalendarForADay(benchmark::State& state) {
  Setup();
  for (auto _ : state) {
    std::optional<mt::CalendarPictures> calendar = mt::BuildCalendar({}, {2026, 4, 12}, 0);
    if (!calendar) {
      state.SkipWithError("the calendar library is missing");
      break;
    }
    benchmark::DoNotOptimize(calendar);
  }
}
BENCHMARK(BuildCalendarForADay)->Name("calendar");

void OpenLibraryAndLeaf(benchmark::State& state) {
  Setup();
  for (auto _ : state) {
    const mt::ResourceLibrary library(mt::kCalendarLibrary);
    QImage leaf = library.Image("png", "R_BASE");
    benchmark::DoNotOptimize(leaf);
  }
}
BENCHMARK(OpenLibraryAndLeaf)->Name("calendar/baseline");

}  // namespace
