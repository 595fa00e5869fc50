// The table at the large window (1520 x 1000), offscreen: painting the table
// picture with nine cards, and a full repaint of the window. Baselines in the
// same run: the table with its background and glows stretched at every paint,
// and the window with every element repainted from scratch.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include "bench/bench_app.h"
#include "app/main_window.h"
#include "core/turn.h"

namespace {

mt::TForm1& Window() {
  static mt::TForm1* window = [] {
    bench::StartOffscreenApp();
    auto* w = new mt::TForm1(5, 3);
    w->SetSoundOn(false);
    w->show();
    w->StartGame("Mr.X");
    mt::DealState& d = w->Game().deal;
    for (int slot = 1; slot <= mt::kPlaySlot; ++slot) {
      d.Table[slot] = mt::CardFromNumber(slot * 5);
      d.TableValue[slot] = 1;
    }
    return w;
  }();
  return *window;
}

void PaintTableNineCards(benchmark::State& state) {
  mt::TForm1& w = Window();
  for (auto _ : state) w.RepaintTable();
}

void PaintTableNineCardsBaseline(benchmark::State& state) {
  mt::TForm1& w = Window();
  const mt::DealState& d = w.Game().deal;
  const QRect rect = w.Layout().table;
  for (auto _ : state) {
    // The same picture without the prepared glows: background and glows
    // stretched at every paint.
    QImage table(rect.size(), QImage::Format_RGB32);
    QPainter p(&table);
    p.drawImage(-rect.topLeft(), w.Pictures().Background());
    for (int slot = 1; slot <= mt::kPlaySlot; ++slot) {
      const int x = w.Layout().slotCells[slot].x(), y = w.Layout().slotCells[slot].y();
      p.drawImage(QRect(x - 22, y - 20, 146 + 42, 198 + 40), mt::ProgramPicture(slot == 9 ? "LightR" : "LightY"));
      w.Pictures().DrawCard(p, x, y, d.Table[slot]);
    }
    benchmark::DoNotOptimize(table.bits());
  }
}

void RepaintWindow(benchmark::State& state) {
  mt::TForm1& w = Window();
  for (auto _ : state) benchmark::DoNotOptimize(w.grab());
}

void RepaintWindowBaseline(benchmark::State& state) {
  mt::TForm1& w = Window();
  for (auto _ : state) {
    w.TableLaidOut();
    benchmark::DoNotOptimize(w.grab());
  }
}

const bool registered = [] {
  benchmark::RegisterBenchmark("PaintTable/9cards", PaintTableNineCards)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PaintTable/9cards/baseline", PaintTableNineCardsBaseline)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Repaint/1520x1000", RepaintWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Repaint/1520x1000/baseline", RepaintWindowBaseline)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
