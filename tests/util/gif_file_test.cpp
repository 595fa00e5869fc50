// The GIF writer, read back with giflib's own decoder.

#include "util/gif_file.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <random>

namespace mt {
namespace {

struct DecodedFrame {
  std::vector<std::uint8_t> pixels;
  std::vector<GifColour> colours;  // the frame's own table, as stored
  GraphicsControlBlock control{};
  int left = 0, top = 0, width = 0, height = 0;
};

struct Decoded {
  bool ok = false;
  std::string version;
  int width = 0, height = 0;
  bool loopsForever = false;
  bool loopBlockSeen = false;
  std::vector<DecodedFrame> frames;
};

struct Reader {
  const std::string* bytes;
  size_t at = 0;
};

int Read(GifFileType* gif, GifByteType* target, int length) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  const size_t count = std::min(static_cast<size_t>(length), reader->bytes->size() - reader->at);
  std::memcpy(target, reader->bytes->data() + reader->at, count);
  reader->at += count;
  return static_cast<int>(count);
}

// The NETSCAPE2.0 block and its sub-block: 1, then the repeat count (0 = for ever).
void FindLoop(const SavedImage& image, Decoded& decoded) {
  for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
    const ExtensionBlock& name = image.ExtensionBlocks[i];
    const ExtensionBlock& data = image.ExtensionBlocks[i + 1];
    if (name.Function != APPLICATION_EXT_FUNC_CODE || name.ByteCount != 11 ||
        std::memcmp(name.Bytes, "NETSCAPE2.0", 11) != 0)
      continue;
    decoded.loopBlockSeen = true;
    decoded.loopsForever = data.Function == CONTINUE_EXT_FUNC_CODE && data.ByteCount == 3 && data.Bytes[0] == 1 &&
                           data.Bytes[1] == 0 && data.Bytes[2] == 0;
  }
}

Decoded Decode(const std::string& bytes) {
  Decoded decoded;
  decoded.version = bytes.substr(0, 6);
  Reader reader{&bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, Read, &error);
  if (gif == nullptr) return decoded;
  if (DGifSlurp(gif) == GIF_OK) {
    decoded.ok = true;
    decoded.width = gif->SWidth;
    decoded.height = gif->SHeight;
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& image = gif->SavedImages[i];
      FindLoop(image, decoded);
      DecodedFrame frame;
      frame.left = image.ImageDesc.Left;
      frame.top = image.ImageDesc.Top;
      frame.width = image.ImageDesc.Width;
      frame.height = image.ImageDesc.Height;
      frame.pixels.assign(image.RasterBits, image.RasterBits + static_cast<size_t>(frame.width * frame.height));
      if (const ColorMapObject* map = image.ImageDesc.ColorMap)
        for (int c = 0; c < map->ColorCount; ++c)
          frame.colours.push_back({map->Colors[c].Red, map->Colors[c].Green, map->Colors[c].Blue});
      if (DGifSavedExtensionToGCB(gif, i, &frame.control) != GIF_OK) decoded.ok = false;
      decoded.frames.push_back(std::move(frame));
    }
  }
  DGifCloseFile(gif, &error);
  return decoded;
}

GifColour Colour(int r, int g, int b) {
  return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// A frame of `width` x `height` whose pixels run through the palette.
GifFrame Stripes(int width, int height, std::vector<GifColour> palette, int delayMs) {
  GifFrame frame;
  frame.palette = std::move(palette);
  frame.delayMs = delayMs;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      frame.pixels.push_back(static_cast<std::uint8_t>((x + 3 * y) % static_cast<int>(frame.palette.size())));
  return frame;
}

// The frame cut down to a rectangle of it, placed where it was.
GifFrame Part(GifFrame frame, int left, int top, int width, int height) {
  const int fullWidth = static_cast<int>(frame.pixels.size()) / 3;
  std::vector<std::uint8_t> part;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      part.push_back(y >= 0 && y < 3 && x < fullWidth ? frame.pixels[static_cast<size_t>(y * fullWidth + x)] : 0);
  frame.pixels = part;
  frame.left = left;
  frame.top = top;
  frame.width = width;
  frame.height = height;
  return frame;
}

std::vector<GifColour> Greys(int count) {
  std::vector<GifColour> palette;
  for (int i = 0; i < count; ++i) palette.push_back(Colour(i, 255 - i, (i * 7) % 256));
  return palette;
}

TEST(GifFile, FramesComeBackAsWritten) {
  GifAnimation animation{7, 5, true, {}};
  animation.frames.push_back(Stripes(7, 5, {Colour(255, 0, 0), Colour(0, 128, 0), Colour(10, 20, 30)}, 100));
  animation.frames.push_back(Stripes(7, 5, Greys(256), 80));
  animation.frames.back().transparent = 200;
  animation.frames.push_back(Stripes(7, 5, {Colour(1, 2, 3)}, 1000));
  animation.frames.back().transparent = 0;

  GifFault fault = GifFault::EncoderFailed;
  const std::string bytes = EncodeGif(animation, &fault);
  EXPECT_EQ(fault, GifFault::None);
  const Decoded decoded = Decode(bytes);
  ASSERT_TRUE(decoded.ok);
  EXPECT_EQ(decoded.version, "GIF89a");
  EXPECT_EQ(decoded.width, 7);
  EXPECT_EQ(decoded.height, 5);
  EXPECT_TRUE(decoded.loopsForever);
  ASSERT_EQ(decoded.frames.size(), 3u);
  const int delays[] = {10, 8, 100};
  const int tableSizes[] = {4, 256, 2};  // a power of two, at least two
  for (size_t i = 0; i < 3; ++i) {
    const GifFrame& written = animation.frames[i];
    const DecodedFrame& read = decoded.frames[i];
    EXPECT_EQ(read.left, 0) << i;
    EXPECT_EQ(read.top, 0) << i;
    EXPECT_EQ(read.width, 7) << i;
    EXPECT_EQ(read.height, 5) << i;
    EXPECT_EQ(read.pixels, written.pixels) << i;
    ASSERT_EQ(read.colours.size(), static_cast<size_t>(tableSizes[i])) << i;
    EXPECT_TRUE(std::equal(written.palette.begin(), written.palette.end(), read.colours.begin())) << i;
    EXPECT_EQ(read.control.DelayTime, delays[i]) << i;
    EXPECT_EQ(read.control.TransparentColor, written.transparent ? *written.transparent : NO_TRANSPARENT_COLOR) << i;
    EXPECT_EQ(read.control.DisposalMode, written.transparent ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT) << i;
  }
}

TEST(GifFile, PlaysOnceWithoutTheLoopBlock) {
  GifAnimation animation{3, 3, false, {Stripes(3, 3, Greys(5), 50), Stripes(3, 3, Greys(9), 50)}};
  const Decoded decoded = Decode(EncodeGif(animation));
  ASSERT_TRUE(decoded.ok);
  EXPECT_FALSE(decoded.loopBlockSeen);
  EXPECT_EQ(decoded.frames.size(), 2u);
}

// Noise defeats compression, so the encoder's code table fills and restarts
// many times over in a frame the size of the table.
TEST(GifFile, ALargeNoisyFrameSurvives) {
  std::mt19937 random(17);
  std::uniform_int_distribution<int> index(0, 255);
  GifFrame frame;
  frame.palette = Greys(256);
  frame.pixels.resize(760 * 500);
  for (std::uint8_t& pixel : frame.pixels) pixel = static_cast<std::uint8_t>(index(random));
  GifAnimation animation{760, 500, true, {frame, frame}};
  const Decoded decoded = Decode(EncodeGif(animation));
  ASSERT_TRUE(decoded.ok);
  ASSERT_EQ(decoded.frames.size(), 2u);
  EXPECT_EQ(decoded.frames[0].pixels, frame.pixels);
  EXPECT_EQ(decoded.frames[1].pixels, frame.pixels);
}

TEST(GifFile, DelaysAreRoundedToHundredths) {
  struct Case {
    int ms;
    int hundredths;
  };
  const Case cases[] = {
      {0, 2},    {1, 2},    {19, 2},    {24, 2},         {25, 3},         {80, 8},
      {104, 10}, {105, 11}, {999, 100}, {655350, 65535}, {655355, 65535}, {INT_MAX, 65535},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GifDelayHundredths(c.ms), c.hundredths) << c.ms;
    const Decoded decoded = Decode(EncodeGif({2, 2, true, {Stripes(2, 2, Greys(2), c.ms)}}));
    ASSERT_EQ(decoded.frames.size(), 1u) << c.ms;
    EXPECT_EQ(decoded.frames[0].control.DelayTime, c.hundredths) << c.ms;
  }
}

TEST(GifFile, RefusesUnfitAnimations) {
  const GifFrame good = Stripes(4, 3, Greys(6), 100);
  struct Case {
    const char* what;
    GifAnimation animation;
    GifFault fault;
  };
  auto withFrame = [&](auto change) {
    GifFrame frame = good;
    change(frame);
    return GifAnimation{4, 3, true, {good, frame}};
  };
  const Case cases[] = {
      {"no width", {0, 3, true, {good}}, GifFault::BadSize},
      {"negative height", {4, -3, true, {good}}, GifFault::BadSize},
      {"too wide", {65536, 1, true, {}}, GifFault::BadSize},
      {"no frames", {4, 3, true, {}}, GifFault::NoFrames},
      {"a pixel short", withFrame([](GifFrame& f) { f.pixels.pop_back(); }), GifFault::WrongPixelCount},
      {"a pixel over", withFrame([](GifFrame& f) { f.pixels.push_back(0); }), GifFault::WrongPixelCount},
      {"no pixels", withFrame([](GifFrame& f) { f.pixels.clear(); }), GifFault::WrongPixelCount},
      {"no palette", withFrame([](GifFrame& f) { f.palette.clear(); }), GifFault::EmptyPalette},
      {"257 colours", withFrame([](GifFrame& f) { f.palette = Greys(257); }), GifFault::PaletteTooLarge},
      {"index at the palette's size", withFrame([](GifFrame& f) { f.pixels[11] = 6; }), GifFault::IndexBeyondPalette},
      {"index far beyond", withFrame([](GifFrame& f) { f.pixels[0] = 255; }), GifFault::IndexBeyondPalette},
      {"transparent beyond", withFrame([](GifFrame& f) { f.transparent = 6; }), GifFault::TransparentBeyondPalette},
      {"negative delay", withFrame([](GifFrame& f) { f.delayMs = -1; }), GifFault::NegativeDelay},
      {"rectangle past the right edge", withFrame([](GifFrame& f) { f = Part(f, 2, 0, 3, 1); }),
       GifFault::AreaOutside},
      {"rectangle above the top", withFrame([](GifFrame& f) { f = Part(f, 0, -1, 2, 2); }), GifFault::AreaOutside},
      {"rectangle of no height", withFrame([](GifFrame& f) { f = Part(f, 0, 0, 2, 0); }), GifFault::AreaOutside},
      {"rectangle a pixel short", withFrame([](GifFrame& f) {
         f = Part(f, 1, 1, 2, 2);
         f.pixels.pop_back();
       }),
       GifFault::WrongPixelCount},
  };
  for (const Case& c : cases) {
    GifFault fault = GifFault::None;
    EXPECT_EQ(EncodeGif(c.animation, &fault), "") << c.what;
    EXPECT_EQ(fault, c.fault) << c.what;
    EXPECT_NE(GifFaultText(fault), GifFaultText(GifFault::None)) << c.what;
  }
}

TEST(GifFile, ARectangleFrameIsPlacedWhereItBelongs) {
  const GifFrame whole = Stripes(4, 3, Greys(6), 100);
  GifAnimation animation{4, 3, true, {whole, Part(Stripes(4, 3, Greys(5), 100), 1, 1, 3, 2)}};
  GifFault fault = GifFault::EncoderFailed;
  const Decoded decoded = Decode(EncodeGif(animation, &fault));
  EXPECT_EQ(fault, GifFault::None);
  ASSERT_TRUE(decoded.ok);
  ASSERT_EQ(decoded.frames.size(), 2u);
  const DecodedFrame& part = decoded.frames[1];
  EXPECT_EQ((std::array{part.left, part.top, part.width, part.height}), (std::array{1, 1, 3, 2}));
  EXPECT_EQ(part.pixels, animation.frames[1].pixels);
  // Drawn over the frame before, which stays where the rectangle is not.
  EXPECT_EQ(part.control.DisposalMode, DISPOSE_DO_NOT);
}

TEST(GifEncoder, StopsAtTheFirstFault) {
  const GifFrame good = Stripes(4, 3, Greys(6), 100);
  GifFrame bad = good;
  bad.palette.clear();
  GifEncoder encoder(4, 3, true);
  EXPECT_TRUE(encoder.AddFrame(good));
  EXPECT_FALSE(encoder.AddFrame(bad));
  EXPECT_EQ(encoder.Fault(), GifFault::EmptyPalette);
  EXPECT_FALSE(encoder.AddFrame(good));
  EXPECT_EQ(encoder.Fault(), GifFault::EmptyPalette);
  EXPECT_EQ(encoder.Finish(), "");
}

TEST(GifEncoder, WritesFramesOneByOneAndFinishesOnce) {
  GifEncoder encoder(4, 3, false);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(encoder.AddFrame(Stripes(4, 3, Greys(i + 1), 40 * i)));
  const std::string bytes = encoder.Finish();
  const Decoded decoded = Decode(bytes);
  ASSERT_TRUE(decoded.ok);
  ASSERT_EQ(decoded.frames.size(), 5u);
  EXPECT_EQ(decoded.frames[4].control.DelayTime, 16);
  EXPECT_EQ(decoded.frames[4].pixels, Stripes(4, 3, Greys(5), 0).pixels);
  EXPECT_EQ(encoder.Finish(), "");
  EXPECT_FALSE(encoder.AddFrame(Stripes(4, 3, Greys(2), 40)));
  EXPECT_EQ(encoder.Fault(), GifFault::EncoderFailed);
}

}  // namespace
}  // namespace mt
