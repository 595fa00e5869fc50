/*
 * Turns drawn pictures into a looping GIF, each frame with its own palette. ToFrame lays each
 * picture on the matte and marks its faintest pixels clear. It counts the other pixels into colour
 * bins and median-cuts the used bins into at most 255 boxes, whose averages become palette entries
 * 1 onward; entry 0 is the clear entry. MakeGif checks every frame against the first one's size,
 * encodes each converted frame, and stops the program if storing fails.
 */
#include "gif_frames.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "util/gif_file.h"

namespace art {
namespace {

// Colours are counted in bins of 5 bits a channel; a bin keeps the sum of
// its exact colours, so that palette entries are true averages.
constexpr int kBins = 1 << 15;
constexpr int kTransparent = 0;  // the palette entry kept for clear pixels
// With the clear entry this makes 256 palette entries, the most a GIF allows, so the highest
// index, 255, still fits the byte entryOfBin holds.
constexpr int kMostColours = 255;

// Keeps the top five bits of each channel, red highest: (200, 100, 50) gives 25, 12 and 6, so its
// bin is 25·1024 + 12·32 + 6 = 25990.
int BinOf(QRgb colour) { return (qRed(colour) >> 3) << 10 | (qGreen(colour) >> 3) << 5 | qBlue(colour) >> 3; }

struct Bin {
  long long count = 0;
  long long red = 0, green = 0, blue = 0;
  int Channel(int channel) const {
    const long long sum = channel == 0 ? red : channel == 1 ? green : blue;
    return static_cast<int>(sum / count);
  }
};

// Boxes are disjoint index ranges of `used` that together cover it, so sorting inside one box
// never moves another box's bins.
struct Box {
  int begin;
  int end;  // a range of the used bins
  int channel = 0;
  long long score = 0;
};

// A box splits along its widest channel; the widest spread over the most
// pixels goes first.
Box MakeBox(const std::vector<const Bin*>& used, int begin, int end) {
  Box box{begin, end};
  long long pixels = 0;
  int widest = -1;
  for (int channel = 0; channel < 3; ++channel) {
    int low = 255, high = 0;
    for (int i = begin; i < end; ++i) {
      low = std::min(low, used[static_cast<size_t>(i)]->Channel(channel));
      high = std::max(high, used[static_cast<size_t>(i)]->Channel(channel));
    }
    if (high - low > widest) {
      widest = high - low;
      box.channel = channel;
    }
  }
  for (int i = begin; i < end; ++i) pixels += used[static_cast<size_t>(i)]->count;
  // A box of one bin scores 0, as does one whose bins share a single value on every channel;
  // CutBoxes stops once the best score is 0.
  box.score = end - begin < 2 ? 0 : pixels * widest * widest;
  return box;
}

// Median cut over the bins: at most kMostColours boxes, each one palette entry.
std::vector<Box> CutBoxes(std::vector<const Bin*>& used) {
  std::vector<Box> boxes{MakeBox(used, 0, static_cast<int>(used.size()))};
  while (boxes.size() < kMostColours) {
    const auto widest =
        std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.score < b.score; });
    if (widest->score == 0) break;
    // Copied because *widest is overwritten below; the lower half is stored in place before
    // push_back, which may move the vector and leave widest dangling.
    const Box box = *widest;
    const auto first = used.begin() + box.begin;
    const auto last = used.begin() + box.end;
    std::sort(first, last,
              [&](const Bin* a, const Bin* b) { return a->Channel(box.channel) < b->Channel(box.channel); });
    long long total = 0;
    for (auto it = first; it != last; ++it) total += (*it)->count;
    // Cuts where the lower part first holds at least half the pixels, never leaving a part empty:
    // counts 1, 1, 10 (total 12) reach only 2 before the loop ends, so the boxes become {1, 1} and
    // {10}.
    long long below = 0;
    int split = box.begin + 1;
    for (int i = box.begin; i < box.end - 1; ++i) {
      below += used[static_cast<size_t>(i)]->count;
      split = i + 1;
      if (2 * below >= total) break;
    }
    *widest = MakeBox(used, box.begin, split);
    boxes.push_back(MakeBox(used, split, box.end));
  }
  return boxes;
}

// One picture as a GIF frame: its own palette after the clear entry.
mt::GifFrame ToFrame(const QImage& source, const QColor& matte, int seeThrough, int delayMs) {
  const QImage picture = source.convertToFormat(QImage::Format_ARGB32);
  std::vector<QRgb> laid(static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height()));
  std::vector<bool> clear(laid.size());
  // Blends a straight colour channel over the matte, rounded: c 255, m 36, a 128 gives (32640 +
  // 4572 + 127) / 255 = 146.
  auto onMatte = [&](int c, int m, int a) { return (c * a + m * (255 - a) + 127) / 255; };
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const size_t at = static_cast<size_t>(y) * static_cast<size_t>(picture.width()) + static_cast<size_t>(x);
      const int a = qAlpha(line[x]);
      // Pixels fainter than seeThrough are left out of the bins; the rest are counted with their
      // matte blend even when partly clear.
      clear[at] = a < seeThrough;
      laid[at] = qRgb(onMatte(qRed(line[x]), matte.red(), a), onMatte(qGreen(line[x]), matte.green(), a),
                      onMatte(qBlue(line[x]), matte.blue(), a));
    }
  }
  std::vector<Bin> bins(kBins);
  for (size_t i = 0; i < laid.size(); ++i) {
    if (clear[i]) continue;
    Bin& bin = bins[static_cast<size_t>(BinOf(laid[i]))];
    ++bin.count;
    bin.red += qRed(laid[i]);
    bin.green += qGreen(laid[i]);
    bin.blue += qBlue(laid[i]);
  }
  std::vector<const Bin*> used;
  for (const Bin& bin : bins)
    if (bin.count > 0) used.push_back(&bin);

  mt::GifFrame frame;
  frame.delayMs = delayMs;
  frame.transparent = static_cast<std::uint8_t>(kTransparent);
  frame.palette.push_back({static_cast<std::uint8_t>(matte.red()), static_cast<std::uint8_t>(matte.green()),
                           static_cast<std::uint8_t>(matte.blue())});
  // Starts at 0, the clear entry; every used bin is given its box's entry below, so each pixel
  // that is not clear maps to a real colour.
  std::array<std::uint8_t, kBins> entryOfBin{};
  if (!used.empty()) {
    for (const Box& box : CutBoxes(used)) {
      long long count = 0, red = 0, green = 0, blue = 0;
      for (int i = box.begin; i < box.end; ++i) {
        const Bin* bin = used[static_cast<size_t>(i)];
        count += bin->count;
        red += bin->red;
        green += bin->green;
        blue += bin->blue;
        // Entries start at 1, since the matte colour already holds entry 0.
        entryOfBin[static_cast<size_t>(bin - bins.data())] = static_cast<std::uint8_t>(frame.palette.size());
      }
      frame.palette.push_back({static_cast<std::uint8_t>(red / count), static_cast<std::uint8_t>(green / count),
                               static_cast<std::uint8_t>(blue / count)});
    }
  }
  frame.pixels.resize(laid.size());
  for (size_t i = 0; i < laid.size(); ++i)
    frame.pixels[i] = clear[i] ? kTransparent : entryOfBin[static_cast<size_t>(BinOf(laid[i]))];
  return frame;
}

}  // namespace

QByteArray MakeGif(const std::vector<AnimationFrame>& frames, const QColor& matte, int seeThrough) {
  const QSize size = frames.empty() ? QSize() : frames.front().picture.size();
  mt::GifEncoder encoder(size.width(), size.height(), true);
  for (const AnimationFrame& frame : frames) {
    if (frame.picture.size() != size) {
      std::fprintf(stderr, "artgen: the frames of an animation differ in size\n");
      std::exit(1);
    }
    encoder.AddFrame(ToFrame(frame.picture, matte, seeThrough, frame.delayMs));
  }
  const std::string bytes = encoder.Finish();
  // An empty result from Finish means failure; the encoder's fault code supplies the message.
  if (bytes.empty()) {
    std::fprintf(stderr, "artgen: cannot store an animation: %s\n", mt::GifFaultText(encoder.Fault()).data());
    std::exit(1);
  }
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace art
