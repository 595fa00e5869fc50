#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "radio/tune_renderer.h"

namespace mt {
namespace {

constexpr int kRate = 44100;

std::string SongBytes() {
  std::ifstream in(MT_MIDI_SONG, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double Rms(const std::vector<std::int16_t>& samples) {
  double sum = 0;
  for (std::int16_t s : samples) sum += double(s) * s;
  return std::sqrt(sum / samples.size());
}

std::vector<std::int16_t> RenderSeconds(TuneRenderer& renderer, int seconds) {
  std::vector<std::int16_t> samples(std::size_t(kRate) * TuneRenderer::kChannels * seconds);
  renderer.Render(samples.data(), kRate * seconds);
  return samples;
}

TEST(Tune, TheGeneratedSongRendersASecondOfSound) {
  auto renderer = TuneRenderer::Create(SongBytes(), TuneSoundFont(), kRate);
  ASSERT_NE(renderer, nullptr);
  const auto second = RenderSeconds(*renderer, 1);
  EXPECT_GT(Rms(second), 300.0);  // about -40 dBFS: clearly more than a silent or near-silent start
  int clipped = 0;
  for (std::int16_t s : second) clipped += s == INT16_MAX || s == INT16_MIN;
  EXPECT_LT(clipped, 10);
}

// The song is 24 bars of three beats at 120 beats a minute: 36 seconds.
TEST(Tune, TheSongStartsAgainAfterItsEnd) {
  auto renderer = TuneRenderer::Create(SongBytes(), TuneSoundFont(), kRate);
  ASSERT_NE(renderer, nullptr);
  RenderSeconds(*renderer, 37);
  EXPECT_GT(Rms(RenderSeconds(*renderer, 1)), 300.0);
}

TEST(Tune, WhatIsNotAPlayableFileIsRefused) {
  const std::string song = SongBytes();
  struct Case {
    const char* what;
    std::string midi;
    std::string soundFont;
  };
  const std::string header("MThd\0\0\0\6\0\1\0\1\1\xE0", 14);
  const std::vector<Case> cases = {
      {"nothing", "", TuneSoundFont()},
      {"a wave file", std::string("RIFF\x24\0\0\0WAVEfmt ", 16), TuneSoundFont()},
      {"a header without its track", header, TuneSoundFont()},
      {"a track cut short", header + std::string("MTrk\0\0\1\0\0\x90", 10), TuneSoundFont()},
      {"the song cut in its header", song.substr(0, 10), TuneSoundFont()},
      {"no SoundFont", song, ""},
      {"a SoundFont that is not one", song, MT_MIDI_SONG},
  };
  for (const Case& c : cases) EXPECT_EQ(TuneRenderer::Create(c.midi, c.soundFont, kRate), nullptr) << c.what;
}

}  // namespace
}  // namespace mt
