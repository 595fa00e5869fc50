// Palettes for GIF frames: common colours stay exact, every pixel maps, and
// no palette grows past 256 entries.

#include "util/gif_palette.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>

namespace mt {
namespace {

// Checks MakeFramePalette and MapToPalette on RGB32 pictures. Pixels views a picture's bits as one
// span of 32-bit pixels; RGB32 rows hold four bytes per pixel with no padding, so width times
// height covers them all. Quantize builds a palette from a picture's pixels and maps the same
// pixels to indices, pre-filled with 0xFF. The pictures range from a few exact colours through a
// card table with flat areas, antialiased text and a many-coloured strip, to seeded noise. The
// cases check the 256-entry limit, exact colours, no dithering, refusal of unseen colours and a
// repeatable palette.
std::span<const std::uint32_t> Pixels(const QImage& picture) {
  return {reinterpret_cast<const std::uint32_t*>(picture.constBits()),
          static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height())};
}

// A corner of a card table: cloth, two cards with small antialiased text,
// a frame, and a shaded strip that alone has far more than 256 colours.
QImage CardPicture() {
  QImage picture(380, 250, QImage::Format_RGB32);
  picture.fill(QColor(30, 110, 64));
  QPainter p(&picture);
  for (int x = 0; x < 380; ++x)
    for (int y = 230; y < 250; ++y) picture.setPixel(x, y, qRgb(x * 255 / 379, (x * 7) % 256, y * 10 % 256));
  p.fillRect(20, 20, 73, 99, Qt::white);
  p.fillRect(120, 20, 73, 99, QColor(250, 246, 232));
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont font;
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(24, 34, "10 of spades");
  p.setPen(QColor(200, 16, 32));
  p.drawText(124, 34, "queen of hearts");
  p.fillRect(240, 40, 100, 50, QColor(214, 164, 60));
  return picture;
}

QImage Noise(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  // A fixed seed makes the noise the same on every run; the OR sets full alpha.
  std::mt19937 random(7);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, random() | 0xFF000000u);
  return picture;
}

// `count` distinct colours, one pixel each.
QImage Colours(int count) {
  QImage picture(count, 1, QImage::Format_RGB32);
  // Colour x has red x % 256 and green x / 256, so 257 pixels give 257 distinct colours.
  for (int x = 0; x < count; ++x) picture.setPixel(x, 0, qRgb(x % 256, x / 256, 40));
  return picture;
}

QRgb EntryColour(const FramePalette& palette, std::uint8_t index) {
  const GifColour& c = palette.colours[index];
  return qRgb(c.red, c.green, c.blue);
}

struct Mapped {
  FramePalette palette;
  std::vector<std::uint8_t> indices;
  bool ok = false;
};

Mapped Quantize(const QImage& picture) {
  Mapped mapped;
  mapped.palette = MakeFramePalette(Pixels(picture));
  mapped.indices.assign(Pixels(picture).size(), 0xFF);
  mapped.ok = MapToPalette(mapped.palette, Pixels(picture), mapped.indices);
  return mapped;
}

TEST(GifPalette, EveryPixelMapsIntoAtMost256Entries) {
  const struct {
    const char* name;
    QImage picture;
    // 0 means only the 256-entry bound is checked.
    std::size_t entries;  // 0: no more than 256
  } cases[] = {
      {"one pixel", Colours(1), 1},
      {"exactly 256 colours", Colours(256), 256},
      {"257 colours", Colours(257), 0},
      {"card table", CardPicture(), 0},
      {"noise", Noise(760, 500), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Mapped mapped = Quantize(c.picture);
    ASSERT_TRUE(mapped.ok);
    ASSERT_GE(mapped.palette.colours.size(), 1u);
    ASSERT_LE(mapped.palette.colours.size(), 256u);
    if (c.entries != 0) {
      EXPECT_EQ(mapped.palette.colours.size(), c.entries);
    }
    // Every index must fall inside the palette.
    for (std::uint8_t index : mapped.indices) ASSERT_LT(index, mapped.palette.colours.size());
  }
}

TEST(GifPalette, FewColoursComeBackExactly) {
  for (const QImage& picture : {Colours(1), Colours(200), Colours(256)}) {
    const Mapped mapped = Quantize(picture);
    ASSERT_TRUE(mapped.ok);
    for (int x = 0; x < picture.width(); ++x)
      ASSERT_EQ(EntryColour(mapped.palette, mapped.indices[static_cast<std::size_t>(x)]), picture.pixel(x, 0)) << x;
  }
}

int Difference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST(GifPalette, CardTableKeepsItsFlatColoursExactAndItsTextClose) {
  const QImage picture = CardPicture();
  std::map<QRgb, int> counts;
  for (std::uint32_t pixel : Pixels(picture)) ++counts[pixel];
  // More than 256 distinct colours, so an exact palette is impossible.
  ASSERT_GT(counts.size(), 256u);  // the picture really needs quantizing
  const Mapped mapped = Quantize(picture);
  ASSERT_TRUE(mapped.ok);
  const auto pixels = Pixels(picture);
  std::map<QRgb, std::uint8_t> entryOf;
  int flat = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const QRgb shown = EntryColour(mapped.palette, mapped.indices[i]);
    // A colour used by at least 100 pixels counts as flat and must come back exact.
    if (counts[pixels[i]] >= 100) {
      ASSERT_EQ(shown, pixels[i]) << "a flat colour changed at pixel " << i;
      ++flat;
    }
    // No dithering: a colour is drawn as one entry wherever it is.
    const auto [entry, first] = entryOf.emplace(pixels[i], mapped.indices[i]);
    ASSERT_TRUE(first || entry->second == mapped.indices[i]) << "pixel " << i;
  }
  // Flat colours must cover over nine tenths of the picture.
  EXPECT_GT(flat, static_cast<int>(pixels.size() * 9 / 10));
  // The letters on the cards, antialiased, stay close to their shades.
  for (const QRect card : {QRect(20, 20, 73, 99), QRect(120, 20, 73, 99)}) {
    int worst = 0;
    for (int y = card.top(); y <= card.bottom(); ++y)
      for (int x = card.left(); x <= card.right(); ++x) {
        // Rows are 380 pixels wide, so pixel (x, y) is at y * 380 + x.
        const std::size_t i = static_cast<std::size_t>(y) * 380 + static_cast<std::size_t>(x);
        worst = std::max(worst, Difference(EntryColour(mapped.palette, mapped.indices[i]), pixels[i]));
      }
    // On the cards, no channel may be off by more than 32.
    EXPECT_LE(worst, 32) << "card at " << card.x();
  }
}

TEST(GifPalette, ColoursThePaletteWasNotMadeForDoNotMap) {
  const QImage picture = CardPicture();
  const FramePalette palette = MakeFramePalette(Pixels(picture));
  QImage changed = picture.copy();
  // A colour absent from the picture the palette was built from, so mapping fails.
  changed.setPixel(5, 5, qRgb(1, 2, 3));
  std::vector<std::uint8_t> indices(Pixels(changed).size());
  EXPECT_FALSE(MapToPalette(palette, Pixels(changed), indices));
  // A picture made only of colours the palette met maps, even if arranged otherwise.
  const QImage mirrored = picture.mirrored(true, true).convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(MapToPalette(palette, Pixels(mirrored), indices));
}

TEST(GifPalette, TheSamePictureGetsTheSamePalette) {
  const QImage picture = CardPicture();
  // A copy holds the same pixels in another buffer and must give the same palette.
  EXPECT_EQ(MakeFramePalette(Pixels(picture)).colours, MakeFramePalette(Pixels(picture.copy())).colours);
}

}  // namespace
}  // namespace mt
