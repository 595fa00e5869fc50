#include "art_modules.h"

namespace art {
void WriteBacks(const ArtOutput&) {}
}  // namespace art
