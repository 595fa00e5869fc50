#include "art_modules.h"

namespace art {
void WriteSkin(const ArtOutput&) {}
}  // namespace art
