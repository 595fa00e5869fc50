#include "util/gif_palette.h"

#include <algorithm>
#include <limits>

namespace mt {
namespace {

constexpr std::size_t kPaletteSize = 256;
// Colours covering at least this share of the picture (and at least
// kFewestFlatPixels pixels) count as flat areas and keep their exact value,
// up to kExactEntries of them; the other entries go to the median cut.
constexpr std::size_t kFlatShare = 1024;
constexpr std::size_t kFewestFlatPixels = 32;
constexpr std::size_t kExactEntries = 128;
// A colour holding at least a quarter of its median-cut box's pixels
// dominates it.
constexpr std::uint64_t kDominantShare = 4;
constexpr std::uint32_t kOpaque = 0xFF000000u;

std::uint8_t Red(std::uint32_t c) { return static_cast<std::uint8_t>(c >> 16); }
std::uint8_t Green(std::uint32_t c) { return static_cast<std::uint8_t>(c >> 8); }
std::uint8_t Blue(std::uint32_t c) { return static_cast<std::uint8_t>(c); }

std::size_t Cell(std::uint32_t key, std::size_t mask) {
  return static_cast<std::size_t>((key * 0x9E3779B1u) >> 7) & mask;
}

// The picture's colours with their pixel counts, in the same open-addressed
// layout the palette's lookup uses, so the lookup is built in place.
struct ColourCounts {
  std::vector<std::uint32_t> keys = std::vector<std::uint32_t>(4096);
  std::vector<std::uint32_t> counts = std::vector<std::uint32_t>(4096);
  std::size_t used = 0;

  std::size_t Find(std::uint32_t key) const {
    const std::size_t mask = keys.size() - 1;
    std::size_t i = Cell(key, mask);
    while (keys[i] != 0 && keys[i] != key) i = (i + 1) & mask;
    return i;
  }

  void Grow() {
    ColourCounts larger;
    larger.keys.assign(keys.size() * 2, 0);
    larger.counts.assign(keys.size() * 2, 0);
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keys[i] != 0) {
        const std::size_t at = larger.Find(keys[i]);
        larger.keys[at] = keys[i];
        larger.counts[at] = counts[i];
      }
    larger.used = used;
    *this = std::move(larger);
  }

  void Add(std::uint32_t key, std::uint32_t count) {
    std::size_t at = Find(key);
    if (keys[at] == 0) {
      if (2 * (used + 1) > keys.size()) {
        Grow();
        at = Find(key);
      }
      keys[at] = key;
      ++used;
    }
    counts[at] += count;
  }
};

ColourCounts CountColours(std::span<const std::uint32_t> pixels) {
  ColourCounts counts;
  // Runs of one colour are counted at once: flat areas cost one look-up a run.
  for (std::size_t i = 0; i < pixels.size();) {
    const std::uint32_t colour = pixels[i];
    std::size_t end = i + 1;
    while (end < pixels.size() && pixels[end] == colour) ++end;
    counts.Add(colour | kOpaque, static_cast<std::uint32_t>(end - i));
    i = end;
  }
  return counts;
}

struct Tally {
  std::uint32_t colour;
  std::uint32_t count;
  std::size_t cell;  // where the colour sits in the lookup
};

GifColour ToGif(std::uint32_t c) { return GifColour{Red(c), Green(c), Blue(c)}; }

int Channel(std::uint32_t c, int axis) { return static_cast<int>((c >> (16 - 8 * axis)) & 0xFF); }

struct Box {
  std::size_t begin = 0, end = 0;
  std::uint64_t weight = 0;
  int axis = 0;   // the channel (0 red, 1 green, 2 blue) with the widest spread
  int spread = 0; // that channel's largest minus smallest value
};

Box Measure(const std::vector<Tally>& colours, std::size_t begin, std::size_t end) {
  Box box{begin, end};
  int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
  for (std::size_t i = begin; i < end; ++i) {
    box.weight += colours[i].count;
    for (int axis = 0; axis < 3; ++axis) {
      low[axis] = std::min(low[axis], Channel(colours[i].colour, axis));
      high[axis] = std::max(high[axis], Channel(colours[i].colour, axis));
    }
  }
  for (int axis = 0; axis < 3; ++axis)
    if (high[axis] - low[axis] > box.spread) {
      box.spread = high[axis] - low[axis];
      box.axis = axis;
    }
  return box;
}

// Splits the colours into at most `slots` boxes, each time halving (by
// pixel count) the box whose spread weighs most along its widest channel.
std::vector<Box> MedianCut(std::vector<Tally>& colours, std::size_t begin, std::size_t slots) {
  std::vector<Box> boxes;
  if (begin < colours.size() && slots > 0) boxes.push_back(Measure(colours, begin, colours.size()));
  while (boxes.size() < slots) {
    auto widest = boxes.end();
    double widestScore = 0;
    for (auto box = boxes.begin(); box != boxes.end(); ++box) {
      const double score = static_cast<double>(box->spread) * static_cast<double>(box->weight);
      if (box->spread > 0 && score > widestScore) {
        widestScore = score;
        widest = box;
      }
    }
    if (widest == boxes.end()) break;
    const Box box = *widest;
    const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
    std::sort(first, last, [axis = box.axis](const Tally& a, const Tally& b) {
      return Channel(a.colour, axis) < Channel(b.colour, axis);
    });
    // The first colour past half the weight starts the second box; both keep
    // at least one colour, and the spread guarantees two distinct values.
    std::uint64_t running = 0;
    std::size_t split = box.begin + 1;
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
      running += colours[i].count;
      split = i + 1;
      if (2 * running >= box.weight) break;
    }
    *widest = Measure(colours, box.begin, split);
    boxes.push_back(Measure(colours, split, box.end));
  }
  return boxes;
}

// A box with a dominant colour is drawn in it rather than in the mean: the
// mean of text ink and its antialiased edges is a grey found in no letter,
// while the ink, the commonest, stays exact. Boxes of many rare colours (a
// shaded area) are drawn in their mean.
GifColour Representative(const std::vector<Tally>& colours, const Box& box) {
  const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
  const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
  const auto commonest =
      std::max_element(first, last, [](const Tally& a, const Tally& b) { return a.count < b.count; });
  if (std::uint64_t{commonest->count} * kDominantShare >= box.weight) return ToGif(commonest->colour);
  std::uint64_t sum[3] = {0, 0, 0};
  for (auto c = first; c != last; ++c)
    for (int axis = 0; axis < 3; ++axis) sum[axis] += static_cast<std::uint64_t>(Channel(c->colour, axis)) * c->count;
  const auto mean = [&](int axis) { return static_cast<std::uint8_t>((sum[axis] + box.weight / 2) / box.weight); };
  return GifColour{mean(0), mean(1), mean(2)};
}

// Squared distance with the eye's weights: green counts most, blue least.
int Distance(std::uint32_t c, const GifColour& entry) {
  const int r = Red(c) - entry.red, g = Green(c) - entry.green, b = Blue(c) - entry.blue;
  return 3 * r * r + 4 * g * g + 2 * b * b;
}

// The entry nearest a colour. Entries are ordered by green, the channel
// weighing most, and searched outwards from the colour's green: once the
// green difference alone costs more than the best so far, no entry further
// out can win.
class NearestEntry {
 public:
  explicit NearestEntry(const std::vector<GifColour>& palette) : palette_(palette) {
    for (std::size_t i = 0; i < palette.size(); ++i) byGreen_.push_back(static_cast<std::uint8_t>(i));
    std::stable_sort(byGreen_.begin(), byGreen_.end(),
                     [&](std::uint8_t a, std::uint8_t b) { return palette[a].green < palette[b].green; });
  }

  std::uint8_t operator()(std::uint32_t c) const {
    const int green = Green(c);
    const auto start = std::partition_point(byGreen_.begin(), byGreen_.end(),
                                            [&](std::uint8_t i) { return palette_[i].green < green; });
    std::uint8_t best = byGreen_.front();
    int bestDistance = std::numeric_limits<int>::max();
    const auto consider = [&](std::uint8_t i) {
      const int g = palette_[i].green - green;
      if (4 * g * g >= bestDistance) return false;
      if (const int d = Distance(c, palette_[i]); d < bestDistance) {
        bestDistance = d;
        best = i;
      }
      return true;
    };
    for (auto up = start; up != byGreen_.end() && consider(*up); ++up) {}
    for (auto down = start; down != byGreen_.begin() && consider(*(down - 1)); --down) {}
    return best;
  }

 private:
  const std::vector<GifColour>& palette_;
  std::vector<std::uint8_t> byGreen_;
};

}  // namespace

FramePalette MakeFramePalette(std::span<const std::uint32_t> pixels) {
  ColourCounts counts = CountColours(pixels);
  std::vector<Tally> colours;
  colours.reserve(counts.used);
  for (std::size_t cell = 0; cell < counts.keys.size(); ++cell)
    if (counts.keys[cell] != 0) colours.push_back(Tally{counts.keys[cell], counts.counts[cell], cell});
  // The most common first; equal counts by colour, so a picture always gets
  // the same palette.
  std::sort(colours.begin(), colours.end(), [](const Tally& a, const Tally& b) {
    return a.count != b.count ? a.count > b.count : a.colour < b.colour;
  });

  FramePalette palette;
  palette.entries.assign(counts.keys.size(), 0);
  std::size_t exact = colours.size();
  if (colours.size() > kPaletteSize) {
    const std::size_t flat = std::max(kFewestFlatPixels, pixels.size() / kFlatShare);
    exact = 0;
    while (exact < kExactEntries && colours[exact].count >= flat) ++exact;
  }
  for (std::size_t i = 0; i < exact; ++i) {
    palette.colours.push_back(ToGif(colours[i].colour));
    palette.entries[colours[i].cell] = static_cast<std::uint8_t>(i);
  }
  for (const Box& box : MedianCut(colours, exact, kPaletteSize - exact)) palette.colours.push_back(Representative(colours, box));
  if (palette.colours.empty()) palette.colours.push_back(GifColour{});
  const NearestEntry nearest(palette.colours);
  for (std::size_t i = exact; i < colours.size(); ++i) palette.entries[colours[i].cell] = nearest(colours[i].colour);
  palette.keys = std::move(counts.keys);
  return palette;
}

bool MapToPalette(const FramePalette& palette, std::span<const std::uint32_t> pixels,
                  std::span<std::uint8_t> indices) {
  if (palette.keys.empty() || indices.size() < pixels.size()) return false;
  const std::size_t mask = palette.keys.size() - 1;
  std::uint32_t last = 0;  // never a key: keys carry the alpha byte
  std::uint8_t lastEntry = 0;
  for (std::size_t p = 0; p < pixels.size(); ++p) {
    const std::uint32_t key = pixels[p] | kOpaque;
    if (key != last) {
      std::size_t i = Cell(key, mask);
      while (palette.keys[i] != key) {
        if (palette.keys[i] == 0) return false;
        i = (i + 1) & mask;
      }
      last = key;
      lastEntry = palette.entries[i];
    }
    indices[p] = lastEntry;
  }
  return true;
}

}  // namespace mt
