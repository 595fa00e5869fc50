#pragma once
// Animated GIF files written in memory: the menu's animations, made at build
// time, and recordings of whole deals, made while playing. Every frame covers
// the whole picture, or a rectangle of it drawn over the frames before, and
// carries its own palette, so that frames drawn in different colours need no
// shared table.
//
// Delays are kept in milliseconds here and in hundredths of a second in the
// file: a delay is rounded to the nearest hundredth and raised to at least
// two hundredths (common viewers play anything shorter as a tenth of a
// second, far slower than meant); the longest a file can hold is 655.35 s.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GifFileType;

namespace mt {

struct GifColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const GifColour&) const = default;
};

struct GifFrame {
  std::vector<std::uint8_t> pixels;         // width * height palette indices, row by row from the top
  std::vector<GifColour> palette;           // 1 to 256 entries
  std::optional<std::uint8_t> transparent;  // the palette index shown as see-through
  int delayMs = 100;                        // how long the frame stays, 0 or more
  // The rectangle the frame covers; none (width 0) is the whole picture.
  int left = 0, top = 0, width = 0, height = 0;
};

struct GifAnimation {
  int width = 0;
  int height = 0;
  bool loop = true;  // played over and over, rather than once
  std::vector<GifFrame> frames;
};

enum class GifFault {
  None,
  BadSize,  // width or height outside 1..65535
  NoFrames,
  WrongPixelCount,  // a frame's pixels are not its width * height
  AreaOutside,      // a frame's rectangle is not within the picture
  EmptyPalette,
  PaletteTooLarge,  // more than 256 entries
  IndexBeyondPalette,
  TransparentBeyondPalette,
  NegativeDelay,
  EncoderFailed,  // giflib refused, or the encoder was used after a fault
};

std::string_view GifFaultText(GifFault fault);

// The delay a file stores for `delayMs`, in hundredths of a second.
int GifDelayHundredths(int delayMs);

// Writes frames one at a time, so that a long recording need not be kept
// whole. The first fault stops the encoder: every later call fails with it
// and Finish gives nothing.
class GifEncoder {
 public:
  GifEncoder(int width, int height, bool loop);
  ~GifEncoder();
  GifEncoder(const GifEncoder&) = delete;
  GifEncoder& operator=(const GifEncoder&) = delete;

  bool AddFrame(const GifFrame& frame);
  // A comment block: text for people reading the file, shown by no viewer.
  bool AddComment(const std::string& text);
  // The whole file; empty after a fault or when no frame was added.
  std::string Finish();
  GifFault Fault() const { return fault_; }

 private:
  struct Area {
    int left, top, width, height;
  };
  Area AreaOf(const GifFrame& frame) const;
  bool Fail(GifFault fault);
  GifFault Check(const GifFrame& frame) const;

  int width_;
  int height_;
  GifFileType* gif_ = nullptr;
  std::string bytes_;
  std::vector<std::uint8_t> line_;  // giflib masks the pixels it is given in place
  int frames_ = 0;
  GifFault fault_ = GifFault::None;
};

// The whole animation as a GIF file; empty, with the reason in `fault` when
// given, when any frame is unfit.
std::string EncodeGif(const GifAnimation& animation, GifFault* fault = nullptr);

}  // namespace mt
