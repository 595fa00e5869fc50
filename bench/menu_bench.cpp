// One animation step of the main menu (`MenuTick`) at the large window
// (1520 x 1000), offscreen, with the window painting what changed. Baseline
// in the same run: the whole menu laid out and painted again at every step.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>

#include "bench/bench_app.h"
#include "app/main_window.h"

namespace {

mt::Options& LargeOptions() {
  static mt::Options options = [] {
    mt::Options o;
    o.general.windowSize = mt::WindowSize::Large;
    return o;
  }();
  return options;
}

mt::TForm1& Window() {
  static mt::TForm1* window = [] {
    bench::StartOffscreenApp();
    auto* w = new mt::TForm1(5, 3);
    w->SetSoundOn(false);
    w->UseOptions(LargeOptions());
    w->show();
    w->LayoutMenu();
    QApplication::processEvents();
    return w;
  }();
  return *window;
}

// The clock's colon blinks and the minutes pass, so the clock repaints as
// often as it would in a minute of ticks.
QDateTime TickTime(int tick) {
  return QDateTime(QDate(2026, 12, 13), QTime(21, 0).addMSecs(tick * 20));
}

void MenuTick(benchmark::State& state) {
  mt::TForm1& w = Window();
  int tick = 0;
  for (auto _ : state) {
    w.Menu().Tick(TickTime(tick++));
    QApplication::processEvents();
  }
}

void MenuTickBaseline(benchmark::State& state) {
  mt::TForm1& w = Window();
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
