#include "server/mp3_frames.h"

namespace mt::club {

std::optional<Mp3Frame> Mp3FrameAt(std::string_view bytes) {
  if (bytes.size() < 4) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (byte(0) != 0xFF || (byte(1) & 0xE0) != 0xE0) return std::nullopt;
  const int version = (byte(1) >> 3) & 3;  // 0: MPEG 2.5, 2: MPEG 2, 3: MPEG 1
  const int layer = (byte(1) >> 1) & 3;    // 1: Layer III
  const int rateIndex = byte(2) >> 4;
  const int sampleIndex = (byte(2) >> 2) & 3;
  const int padding = (byte(2) >> 1) & 1;
  if (version == 1 || layer != 1 || rateIndex == 0 || rateIndex == 15 || sampleIndex == 3) return std::nullopt;
  static constexpr int kRatesV1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  static constexpr int kRatesV2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
  static constexpr int kSampleRates[] = {44100, 48000, 32000};
  const bool mpeg1 = version == 3;
  const int kbps = (mpeg1 ? kRatesV1 : kRatesV2)[rateIndex];
  const int sampleRate = kSampleRates[sampleIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  const int samples = mpeg1 ? 1152 : 576;
  const std::size_t size = static_cast<std::size_t>(samples / 8 * kbps * 1000 / sampleRate + padding);
  if (size < 4 || size > bytes.size()) return std::nullopt;
  return Mp3Frame{0, size, static_cast<std::uint32_t>(samples * 1000000LL / sampleRate)};
}

namespace {

// An ID3v2 tag's whole length (header, body, footer), 0 when there is none.
std::size_t Id3Length(std::string_view bytes) {
  if (bytes.size() < 10 || bytes.substr(0, 3) != "ID3") return 0;
  std::size_t length = 0;
  for (int i = 6; i < 10; ++i) {
    const auto b = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    if (b & 0x80) return 0;  // not a syncsafe size: no tag after all
    length = (length << 7) | b;
  }
  const bool footer = (static_cast<unsigned char>(bytes[5]) & 0x10) != 0;
  return 10 + length + (footer ? 10 : 0);
}

}  // namespace

std::optional<Mp3Track> ReadMp3(std::string bytes) {
  Mp3Track track;
  const std::string_view all(bytes);
  std::size_t at = Id3Length(all);
  while (at < all.size()) {
    const std::optional<Mp3Frame> frame = Mp3FrameAt(all.substr(at));
    if (!frame) {
      ++at;
      continue;
    }
    track.frames.push_back({at, frame->size, frame->micros});
    track.micros += frame->micros;
    at += frame->size;
  }
  if (track.frames.empty()) return std::nullopt;
  track.bytes = std::move(bytes);
  return track;
}

}  // namespace mt::club
