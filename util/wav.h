#pragma once
// The parts of a WAV file the sound player needs, read without trusting it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace mt {

struct WavData {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;  // 8 or 16
  std::string_view samples;  // the "data" chunk, within the file's bytes

  // Playing time of the samples in milliseconds.
  int DurationMs() const;
};

// PCM WAV with 8- or 16-bit samples; anything else, or a file whose chunks
// run past its end, gives nullopt.
std::optional<WavData> ParseWav(std::string_view file);

}  // namespace mt
