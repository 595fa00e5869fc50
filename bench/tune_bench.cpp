// The background tune's share of one core.
// Rendering alone: one second of audio rendered from the generator's song,
// against the same synthesizer rendering a song without notes (its fixed
// cost); the "core_share" counter is the CPU time per second of audio.
// In the menu: one second of the large window's menu animating on its own
// timer, with the tune's source read on the window's thread as the audio
// output pulls it (a period's frames every 20 ms), against the same second
// without the tune. The process's CPU time per second is the menu's load;
// the difference is the tune's share, whose budget is 0.05.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/menu_window.h"
#include "radio/tune_player.h"
#include "radio/tune_renderer.h"

namespace {

constexpr int kRate = 44100;

std::string Song() {
  std::ifstream in(MT_MIDI_SONG, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One track whose only event, its end, comes after a very long rest.
std::string NoNotes() {
  return std::string("MThd\0\0\0\6\0\0\0\1\1\xE0", 14) + std::string("MTrk\0\0\0\7\xBF\xFF\xFF\x7F\xFF\x2F\0", 15);
}

void RenderOneSecond(benchmark::State& state, const std::string& midi) {
  auto renderer = mt::TuneRenderer::Create(midi, mt::TuneSoundFont(), kRate);
  if (!renderer) {
    state.SkipWithError("the tune cannot be rendered");
    return;
  }
  std::vector<std::int16_t> samples(std::size_t(kRate) * mt::TuneRenderer::kChannels);
  for (auto _ : state) {
    renderer->Render(samples.data(), kRate);
    benchmark::DoNotOptimize(samples.data());
  }
  state.counters["core_share"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate |
                                                                                  benchmark::Counter::kInvert);
}

void BM_TuneSecond(benchmark::State& state) { RenderOneSecond(state, Song()); }
void BM_BaselineSilentSecond(benchmark::State& state) { RenderOneSecond(state, NoNotes()); }

BENCHMARK(BM_BaselineSilentSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TuneSecond)->Unit(benchmark::kMillisecond);

// The audio output's period: it asks for what has played since it last did.
constexpr int kPullPeriodMs = 20;
constexpr qint64 kFrameBytes = mt::TuneRenderer::kChannels * sizeof(std::int16_t);

void RunEventsFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void MenuSecond(benchmark::State& state, bool withTune) {
  bench::LargeMenuWindow();
  // The first second warms the caches of whichever case runs first.
  RunEventsFor(1000);
  const std::unique_ptr<QIODevice> tune = withTune ? mt::OpenTuneSource() : nullptr;
  if (withTune && !tune) {
    state.SkipWithError("the tune cannot be rendered");
    return;
  }
  std::vector<char> period;
  QElapsedTimer played;
  qint64 framesPulled = 0, framesInAll = 0;
  QTimer pull;
  pull.setInterval(kPullPeriodMs);
  QObject::connect(&pull, &QTimer::timeout, [&] {
    const qint64 frames = played.elapsed() * mt::kTuneRate / 1000 - framesPulled;
    period.resize(static_cast<std::size_t>(frames * kFrameBytes));
    framesPulled += tune->read(period.data(), frames * kFrameBytes) / kFrameBytes;
  });
  for (auto _ : state) {
    if (tune) {
      played.start();
      framesPulled = 0;
      pull.start();
    }
    RunEventsFor(1000);
    pull.stop();
    framesInAll += framesPulled;
  }
  // A tune read slower than it plays would flatter its share.
  if (withTune && framesInAll < static_cast<qint64>(state.iterations()) * mt::kTuneRate * 9 / 10)
    state.SkipWithError("the tune fell behind the clock");
}

void BM_MenuWithTune(benchmark::State& state) { MenuSecond(state, true); }
void BM_MenuAlone(benchmark::State& state) { MenuSecond(state, false); }

BENCHMARK(BM_MenuAlone)->Name("TuneInMenu/1520x1000/baseline")->Iterations(5)->MeasureProcessCPUTime()->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuWithTune)->Name("TuneInMenu/1520x1000")->Iterations(5)->MeasureProcessCPUTime()->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
