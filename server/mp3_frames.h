#pragma once
// MPEG audio Layer III files cut into their frames, so that the club's
// radio can send whole frames and pace them by the time each one plays.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mt::club {

struct Mp3Frame {
  std::size_t offset = 0;
  std::size_t size = 0;
  std::uint32_t micros = 0;  // how long it plays
};

struct Mp3Track {
  std::string bytes;
  std::vector<Mp3Frame> frames;
  std::uint64_t micros = 0;  // the whole track
};

// The frame a header at the start of `bytes` announces (offset 0); nothing
// when it is not a Layer III header this radio can pace (free bit rate and
// the reserved values are refused) or the frame does not fit.
std::optional<Mp3Frame> Mp3FrameAt(std::string_view bytes);

// The track's frames, past a leading ID3v2 tag; bytes between frames that
// are no frame (a trailing ID3v1 tag, damage) are skipped. Nothing when no
// frame is found.
std::optional<Mp3Track> ReadMp3(std::string bytes);

}  // namespace mt::club
