#include "art_modules.h"

namespace art {
void WriteVoices(const ArtOutput&) {}
}  // namespace art
