/*
 * Walks the RIFF chunks after the 12-byte header, recording the PCM format from "fmt " and
 * stopping at the first "data" chunk. That chunk's bytes stay a view into the caller's file, so
 * the file must outlive the result.
 */
#include "util/wav.h"

namespace mt {
namespace {

std::uint32_t Le(std::string_view bytes, size_t at, int width) {
  std::uint32_t v = 0;
  for (int i = 0; i < width; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return v;
}

}  // namespace

int WavData::DurationMs() const {
  // For 22050 Hz mono 16-bit data this is 44100 bytes a second, so 88200 sample bytes last 2000
  // ms; a zero rate or sample width gives 0.
  const long bytesPerSecond = static_cast<long>(sampleRate) * channels * (bitsPerSample / 8);
  return bytesPerSecond > 0 ? static_cast<int>(samples.size() * 1000 / bytesPerSecond) : 0;
}

std::optional<WavData> ParseWav(std::string_view file) {
  if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") return std::nullopt;
  WavData wav;
  bool format = false;
  size_t at = 12;
  while (at + 8 <= file.size()) {
    const std::string_view id = file.substr(at, 4);
    const std::uint32_t size = Le(file, at + 4, 4);
    const size_t body = at + 8;
    // Compared against the bytes left instead of adding, so a huge declared size cannot wrap
    // around.
    if (size > file.size() - body) return std::nullopt;
    if (id == "fmt ") {
      if (size < 16 || Le(file, body, 2) != 1) return std::nullopt;  // PCM only
      wav.channels = static_cast<int>(Le(file, body + 2, 2));
      wav.sampleRate = static_cast<int>(Le(file, body + 4, 4));
      wav.bitsPerSample = static_cast<int>(Le(file, body + 14, 2));
      format = true;
    } else if (id == "data") {
      if (!format) return std::nullopt;
      wav.samples = file.substr(body, size);
      const bool sane = wav.channels >= 1 && wav.channels <= 2 && wav.sampleRate >= 1000 &&
                        wav.sampleRate <= 192000 && (wav.bitsPerSample == 8 || wav.bitsPerSample == 16);
      return sane ? std::optional<WavData>(wav) : std::nullopt;
    }
    // Chunks are padded to an even length; unknown chunks are skipped the same way.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace mt
