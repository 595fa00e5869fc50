// Recording a deal as a GIF, on pictures of the real table (the small window,
// 760 x 500, offscreen, a card changing on the table at every step).
//
// RecordFrame: one call per sample of a deal sampled every 100 ms, where the
// table rests between moves: each distinct picture comes three times.
// WriteGif: writing a recording of 250 distinct frames to a file.
// Baselines in the same run: every sample kept and quantized afresh (no
// dropping of equal pictures, no reuse of the palette), and the 250 pictures
// quantized afresh when the file is written.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench/bench_app.h"
#include "app/deal_recording.h"
#include "app/main_window.h"
#include "core/turn.h"
#include "util/durable_file.h"
#include "util/gif_file.h"
#include "util/gif_palette.h"

namespace {

constexpr int kDistinct = 250;
constexpr int kSamplesPerPicture = 3;
constexpr int kDelayMs = 100;

mt::TForm1& Window() {
  static mt::TForm1* window = [] {
    bench::StartOffscreenApp();
    auto* w = new mt::TForm1(1, 3);
    w->SetSoundOn(false);
    w->show();
    w->StartGame("Mr.X");
    return w;
  }();
  return *window;
}

// kDistinct pictures of the table, each differing from the one before by
// one card: slot after slot receives the next card of the deck.
const std::vector<QImage>& Pictures() {
  static const std::vector<QImage> pictures = [] {
    mt::TForm1& w = Window();
    mt::DealState& d = w.Game().deal;
    std::vector<QImage> grabbed;
    for (int step = 0; step < kDistinct; ++step) {
      const int slot = 1 + step % mt::kPlaySlot;
      d.Table[slot] = mt::CardFromNumber(1 + (step * 7) % 52);
      d.TableValue[slot] = 1;
      w.RepaintTable();
      grabbed.push_back(w.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
    return grabbed;
  }();
  return pictures;
}

std::span<const std::uint32_t> Pixels(const QImage& picture) {
  return {reinterpret_cast<const std::uint32_t*>(picture.constBits()),
          static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height())};
}

// The baseline's frame: the whole picture quantized on its own.
mt::GifFrame Afresh(const QImage& picture) {
  mt::GifFrame frame;
  const mt::FramePalette palette = mt::MakeFramePalette(Pixels(picture));
  frame.pixels.resize(Pixels(picture).size());
  mt::MapToPalette(palette, Pixels(picture), frame.pixels);
  frame.palette = palette.colours;
  frame.delayMs = kDelayMs;
  return frame;
}

void RecordFrame(benchmark::State& state) {
  const std::vector<QImage>& pictures = Pictures();
  mt::DealRecording recording;
  std::size_t sample = 0;
  const std::size_t samples = pictures.size() * kSamplesPerPicture;
  for (auto _ : state) {
    if (sample % samples == 0) {
      state.PauseTiming();
      recording.Start();
      state.ResumeTiming();
    }
    recording.RecordFrame(pictures[sample % samples / kSamplesPerPicture]);
    ++sample;
  }
  const mt::RecordingStats stats = recording.Stats();
  state.counters["frames"] = stats.frames;
  state.counters["own_palettes"] = stats.ownPalettes;
  state.counters["held_MB"] = static_cast<double>(stats.bytes) / 1e6;
}

void RecordFrameBaseline(benchmark::State& state) {
  const std::vector<QImage>& pictures = Pictures();
  std::vector<mt::GifFrame> frames;
  std::size_t sample = 0;
  const std::size_t samples = pictures.size() * kSamplesPerPicture;
  for (auto _ : state) {
    if (sample % samples == 0) {
      state.PauseTiming();
      frames.clear();
      state.ResumeTiming();
    }
    // The cap still holds: the baseline keeps the first 250 samples.
    mt::GifFrame frame = Afresh(pictures[sample % samples / kSamplesPerPicture]);
    if (frames.size() < mt::DealRecording::kMaxFrames) frames.push_back(std::move(frame));
    ++sample;
  }
}

void WriteGif(benchmark::State& state) {
  const std::vector<QImage>& pictures = Pictures();
  QTemporaryDir folder;
  mt::DealRecording recording;
  const QDateTime end = QDateTime::currentDateTime();
  std::int64_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    recording.Start();
    for (const QImage& picture : pictures) recording.RecordFrame(picture);
    state.ResumeTiming();
    const mt::RecordingSaved saved = recording.Save(folder.path(), end, kDelayMs);
    state.PauseTiming();
    if (!saved.ok) state.SkipWithError(saved.error.toStdString().c_str());
    bytes = QFile(saved.file).size();
    QFile::remove(saved.file);
    state.ResumeTiming();
  }
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

void WriteGifBaseline(benchmark::State& state) {
  const std::vector<QImage>& pictures = Pictures();
  QTemporaryDir folder;
  const std::string path = QFile::encodeName(folder.filePath("baseline.gif")).toStdString();
  std::int64_t bytes = 0;
  for (auto _ : state) {
    mt::GifAnimation animation;
    animation.width = pictures.front().width();
    animation.height = pictures.front().height();
    for (const QImage& picture : pictures) animation.frames.push_back(Afresh(picture));
    animation.frames.back().delayMs = mt::DealRecording::kLastFrameMs;
    const std::string file = mt::EncodeGif(animation);
    if (!mt::ReplaceFile(path, file)) state.SkipWithError("cannot write the baseline file");
    bytes = static_cast<std::int64_t>(file.size());
  }
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

const bool registered = [] {
  benchmark::RegisterBenchmark("RecordFrame/760x500", RecordFrame)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("RecordFrame/760x500/baseline", RecordFrameBaseline)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("WriteGif/250frames", WriteGif)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("WriteGif/250frames/baseline", WriteGifBaseline)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
