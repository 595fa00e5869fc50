/*
 * Builds GIF89 animations in memory with giflib. GifEncoder's constructor opens an encoder whose
 * output callback appends to bytes_, then writes the screen description and the optional loop
 * extension. Each AddFrame checks a frame and writes its graphics control extension, its own
 * colour map and its pixel rows. Finish closes the encoder so the trailer is written, then hands
 * over the bytes. Fail records the first fault and drops the encoder and its bytes; after that
 * every call returns false or empty. EncodeGif runs this sequence for a whole GifAnimation.
 */
#include "util/gif_file.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

namespace mt {
namespace {

constexpr int kLargestSide = 65535;
// The delay field is 16 bits wide in hundredths of a second; kShortestDelay is the floor every
// frame delay is raised to.
constexpr int kLongestDelay = 65535;  // hundredths, the largest the field holds
constexpr int kShortestDelay = 2;

// Output callback: UserData is the bytes_ string handed to EGifOpen. Returning the full length
// tells giflib that every byte was taken.
int Write(GifFileType* gif, const GifByteType* bytes, int length) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
  return length;
}

struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapDeleter>;

// GIF colour tables hold a power of two entries, at least two; the rest stay black.
ColourMap MakeColourMap(const std::vector<GifColour>& palette) {
  std::array<GifColorType, 256> colours{};
  for (size_t i = 0; i < palette.size(); ++i)
    colours[i] = GifColorType{palette[i].red, palette[i].green, palette[i].blue};
  // The table size is the palette size rounded up to a power of two, at least 2: 1 colour gives 2,
  // 3 give 4, 200 give 256. Check has already limited the palette to 256, so the array is never
  // overrun.
  const int count = static_cast<int>(std::bit_ceil(std::max<size_t>(palette.size(), 2)));
  return ColourMap(GifMakeMapObject(count, colours.data()));
}

// The application extension that asks viewers to play the frames for ever.
bool PutLoopExtension(GifFileType* gif) {
  static const GifByteType kName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType kForever[] = {1, 0, 0};  // sub-block 1: a repeat count of 0
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof kName, kName) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof kForever, kForever) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

}  // namespace

std::string_view GifFaultText(GifFault fault) {
  switch (fault) {
    case GifFault::None: return "no fault";
    case GifFault::BadSize: return "the picture size is outside 1 to 65535";
    case GifFault::NoFrames: return "the animation has no frames";
    case GifFault::WrongPixelCount: return "a frame's pixel count is not width times height";
    case GifFault::AreaOutside: return "a frame's rectangle is not within the picture";
    case GifFault::EmptyPalette: return "a frame has an empty palette";
    case GifFault::PaletteTooLarge: return "a frame's palette has more than 256 colours";
    case GifFault::IndexBeyondPalette: return "a pixel names a colour beyond its frame's palette";
    case GifFault::TransparentBeyondPalette: return "the transparent colour is beyond the frame's palette";
    case GifFault::NegativeDelay: return "a frame's delay is negative";
    case GifFault::EncoderFailed: return "the GIF encoder failed";
  }
  return "unknown fault";
}

int GifDelayHundredths(int delayMs) {
  // Rounds to the nearest hundredth using long long, so delayMs near INT_MAX cannot overflow. For
  // example, 25 ms gives 3, while 0 and 14 ms give 0 and 1, which are raised to 2.
  const long long rounded = (static_cast<long long>(delayMs) + 5) / 10;
  return static_cast<int>(std::clamp<long long>(rounded, kShortestDelay, kLongestDelay));
}

GifEncoder::GifEncoder(int width, int height, bool loop) : width_(width), height_(height) {
  // A bad size only records the fault; gif_ stays null and every later call reports failure.
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
    fault_ = GifFault::BadSize;
    return;
  }
  int error = 0;
  gif_ = EGifOpen(&bytes_, Write, &error);
  if (gif_ == nullptr) {
    fault_ = GifFault::EncoderFailed;
    return;
  }
  // Delays, transparency and the loop are GIF89 features.
  EGifSetGifVersion(gif_, true);
  // There is no global colour map and the background is index 0; each frame brings its own colour
  // map in AddFrame.
  if (EGifPutScreenDesc(gif_, width, height, 8, 0, nullptr) != GIF_OK || (loop && !PutLoopExtension(gif_)))
    Fail(GifFault::EncoderFailed);
}

GifEncoder::~GifEncoder() {
  if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
}

// Only the first fault is kept, so a later EncoderFailed cannot hide the real cause. The encoder
// is closed at once and the partial output discarded.
bool GifEncoder::Fail(GifFault fault) {
  if (fault_ == GifFault::None) fault_ = fault;
  if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
  gif_ = nullptr;
  bytes_.clear();
  return false;
}

GifEncoder::Area GifEncoder::AreaOf(const GifFrame& frame) const {
  // A frame width of 0 means the frame covers the whole picture, and left, top and height are then
  // ignored.
  if (frame.width == 0) return Area{0, 0, width_, height_};
  return Area{frame.left, frame.top, frame.width, frame.height};
}

GifFault GifEncoder::Check(const GifFrame& frame) const {
  const Area area = AreaOf(frame);
  if (area.left < 0 || area.top < 0 || area.width < 1 || area.height < 1 || area.left + area.width > width_ ||
      area.top + area.height > height_)
    return GifFault::AreaOutside;
  // The counts are multiplied as size_t, so 65535 × 65535 cannot overflow an int.
  if (frame.pixels.size() != static_cast<size_t>(area.width) * static_cast<size_t>(area.height))
    return GifFault::WrongPixelCount;
  if (frame.palette.empty()) return GifFault::EmptyPalette;
  if (frame.palette.size() > 256) return GifFault::PaletteTooLarge;
  if (frame.transparent && *frame.transparent >= frame.palette.size()) return GifFault::TransparentBeyondPalette;
  if (frame.delayMs < 0) return GifFault::NegativeDelay;
  // Runs last, after the pixel count check has ruled out an empty pixel list, so max_element
  // always has an element to return.
  if (*std::max_element(frame.pixels.begin(), frame.pixels.end()) >= frame.palette.size())
    return GifFault::IndexBeyondPalette;
  return GifFault::None;
}

bool GifEncoder::AddFrame(const GifFrame& frame) {
  if (fault_ != GifFault::None) return false;
  if (gif_ == nullptr) return Fail(GifFault::EncoderFailed);
  // Checking comes before anything is written, so a bad frame never leaves half a frame in the
  // output.
  if (const GifFault fault = Check(frame); fault != GifFault::None) return Fail(fault);

  GraphicsControlBlock control{};
  // A frame with see-through pixels is a whole picture of its own: what the
  // previous frame showed there must not show through.
  control.DisposalMode = frame.transparent ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = GifDelayHundredths(frame.delayMs);
  control.TransparentColor = frame.transparent ? *frame.transparent : NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const size_t extensionLength = EGifGCBToExtension(&control, extension);
  const ColourMap colours = MakeColourMap(frame.palette);
  const Area area = AreaOf(frame);
  if (!colours ||
      EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionLength), extension) != GIF_OK ||
      EGifPutImageDesc(gif_, area.left, area.top, area.width, area.height, false, colours.get()) != GIF_OK)
    return Fail(GifFault::EncoderFailed);
  line_.assign(frame.pixels.begin(), frame.pixels.end());
  // Rows go out top to bottom; row y starts at y × area.width in the copied pixels.
  for (int y = 0; y < area.height; ++y)
    if (EGifPutLine(gif_, line_.data() + static_cast<size_t>(y) * static_cast<size_t>(area.width), area.width) !=
        GIF_OK)
      return Fail(GifFault::EncoderFailed);
  ++frames_;
  return true;
}

bool GifEncoder::AddComment(const std::string& text) {
  if (fault_ != GifFault::None) return false;
  if (text.empty()) return true;
  // An empty comment writes nothing and counts as success.
  if (gif_ == nullptr || EGifPutComment(gif_, text.c_str()) != GIF_OK) return Fail(GifFault::EncoderFailed);
  return true;
}

std::string GifEncoder::Finish() {
  if (fault_ != GifFault::None) return {};
  if (gif_ == nullptr) {
    Fail(GifFault::EncoderFailed);
    return {};
  }
  // An animation without frames is a fault, so Finish never returns a GIF with no image.
  if (frames_ == 0) {
    Fail(GifFault::NoFrames);
    return {};
  }
  int error = 0;
  const bool closed = EGifCloseFile(gif_, &error) == GIF_OK;
  // gif_ is cleared whether or not the close succeeded, so neither the destructor nor Fail closes
  // it a second time.
  gif_ = nullptr;
  if (!closed) {
    Fail(GifFault::EncoderFailed);
    return {};
  }
  // The bytes are moved out, so a second Finish would not return them again.
  return std::move(bytes_);
}

std::string EncodeGif(const GifAnimation& animation, GifFault* fault) {
  GifEncoder encoder(animation.width, animation.height, animation.loop);
  for (const GifFrame& frame : animation.frames)
    if (!encoder.AddFrame(frame)) break;
  std::string bytes = encoder.Finish();
  if (fault != nullptr) *fault = encoder.Fault();
  return bytes;
}

}  // namespace mt
