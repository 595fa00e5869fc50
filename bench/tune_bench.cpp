// The background tune's share of one core: one second of audio rendered from
// the generator's song, against the same synthesizer rendering a song without
// notes (its fixed cost). The "core_share" counter is the CPU time per second
// of audio; the tune's budget while the menu animates is 0.05.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

}  // namespace

BENCHMARK_MAIN();
