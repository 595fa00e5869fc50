#include "art_modules.h"

namespace art {
void WriteBackgrounds(const ArtOutput&) {}
}  // namespace art
