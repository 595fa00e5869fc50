#include "server/jpeg_size.h"

namespace mt::club {
namespace {

int Byte(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

}  // namespace

std::optional<std::pair<int, int>> JpegSize(std::string_view b) {
  if (b.size() < 4 || Byte(b, 0) != 0xFF || Byte(b, 1) != 0xD8) return std::nullopt;
  std::size_t i = 2;
  while (i + 4 <= b.size()) {
    if (Byte(b, i) != 0xFF) return std::nullopt;
    const int marker = Byte(b, i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame
    const std::size_t length = static_cast<std::size_t>(Byte(b, i + 2) << 8 | Byte(b, i + 3));
    if (length < 2 || i + 2 + length > b.size()) return std::nullopt;
    // Start-of-frame markers: C0-CF but C4 (tables), C8 (reserved) and CC (arithmetic tables).
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (length < 7) return std::nullopt;
      const int height = Byte(b, i + 5) << 8 | Byte(b, i + 6);
      const int width = Byte(b, i + 7) << 8 | Byte(b, i + 8);
      return std::make_pair(width, height);
    }
    i += 2 + length;
  }
  return std::nullopt;
}

}  // namespace mt::club
