#include "art_modules.h"

namespace art {
void WriteDeckFaces(const ArtOutput&) {}
}  // namespace art
