#include "art_modules.h"

namespace art {
void WriteTableArt(const ArtOutput&) {}
}  // namespace art
