#pragma once
// Colours of a true-colour picture brought down to a GIF frame's palette of
// at most 256 entries. Pictures of the card table are mostly large flat
// areas (cloth, card faces, frames) with a little antialiased text, so the
// palette keeps every common colour exactly and shares the remaining entries
// among the rare ones by median cut. There is no dithering: it would sprinkle
// noise over the text and the card faces.

#include <cstdint>
#include <span>
#include <vector>

#include "util/gif_file.h"

namespace mt {

// Pixels are 32-bit 0xAARRGGBB values (QImage::Format_RGB32); the alpha byte
// is ignored.
struct FramePalette {
  std::vector<GifColour> colours;  // 1 to 256 entries
  // Every colour of the picture the palette was made for, with the entry it
  // is drawn as: open addressing over 0xFFRRGGBB keys, 0 marking a free cell.
  std::vector<std::uint32_t> keys;
  std::vector<std::uint8_t> entries;
};

// A palette for the picture: its own colours when there are 256 or fewer;
// otherwise the common colours exactly and the rest by median cut, each
// colour of the picture drawn as its nearest entry.
FramePalette MakeFramePalette(std::span<const std::uint32_t> pixels);

// Writes each pixel's entry into `indices` (as many as there are pixels).
// False when a pixel has a colour the palette was not made for; `indices`
// is then incomplete.
bool MapToPalette(const FramePalette& palette, std::span<const std::uint32_t> pixels,
                  std::span<std::uint8_t> indices);

}  // namespace mt
