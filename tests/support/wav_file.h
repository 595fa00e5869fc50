#pragma once
// WAV files built in the tests: a PCM header and the given sample bytes.

#include <string>
#include <string_view>

namespace mt::test {

inline void AppendLittleEndian(std::string& out, unsigned value, int width) {
  for (int i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// `format` 1 is PCM; other values make a file the player must refuse.
inline std::string WavFile(int channels, int rate, int bits, std::string_view samples, int format = 1) {
  const unsigned dataBytes = static_cast<unsigned>(samples.size());
  std::string w = "RIFF";
  AppendLittleEndian(w, 36 + dataBytes, 4);
  w += "WAVEfmt ";
  AppendLittleEndian(w, 16, 4);
  AppendLittleEndian(w, format, 2);
  AppendLittleEndian(w, channels, 2);
  AppendLittleEndian(w, rate, 4);
  AppendLittleEndian(w, rate * channels * bits / 8, 4);
  AppendLittleEndian(w, channels * bits / 8, 2);
  AppendLittleEndian(w, bits, 2);
  w += "data";
  AppendLittleEndian(w, dataBytes, 4);
  w += samples;
  return w;
}

}  // namespace mt::test
