#pragma once
// The background tune rendered from a General MIDI file in memory with a
// SoundFont synthesizer: interleaved 16-bit stereo, looping without end.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace mt {

// The General MIDI SoundFont Debian installs; empty when none is found.
std::string TuneSoundFont();

class TuneRenderer {
 public:
  static constexpr int kChannels = 2;

  // Null when the SoundFont cannot be loaded or the MIDI data is not a
  // playable file.
  static std::unique_ptr<TuneRenderer> Create(std::string_view midi, const std::string& soundFont, int sampleRate);
  ~TuneRenderer();
  TuneRenderer(const TuneRenderer&) = delete;
  TuneRenderer& operator=(const TuneRenderer&) = delete;

  // Fills `frames` stereo frames; past the tune's end it starts again.
  void Render(std::int16_t* samples, int frames);

 private:
  struct Parts;
  explicit TuneRenderer(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

}  // namespace mt
