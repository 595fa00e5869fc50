// One animation step of the main menu (`MenuTick`) at the large window
// (1520 x 1000), offscreen, with the window painting what changed. Baseline
// in the same run: the whole menu laid out and painted again at every step.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>

#include "bench/menu_window.h"

namespace {

// The clock's colon blinks and the minutes pass, so the clock repaints as
// often as it would in a minute of ticks.
QDateTime TickTime(int tick) {
  return QDateTime(QDate(2026, 12, 13), QTime(21, 0).addMSecs(tick * 20));
}

void MenuTick(benchmark::State& state) {
  mt::TForm1& w = bench::LargeMenuWindow();
  int tick = 0;
  for (auto _ : state) {
    w.Menu().Tick(TickTime(tick++));
    QApplication::processEvents();
  }
}

void MenuTickBaseline(benchmark::State& state) {
  mt::TForm1& w = bench::LargeMenuWindow();
  for (auto _ : state) {
    w.LayoutMenu();
    QApplication::processEvents();
  }
}

const bool registered = [] {
  benchmark::RegisterBenchmark("MenuTick/1520x1000", MenuTick)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("MenuTick/1520x1000/baseline", MenuTickBaseline)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
