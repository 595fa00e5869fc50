#include "art_modules.h"

namespace art {
void WriteSounds(const ArtOutput&) {}
}  // namespace art
