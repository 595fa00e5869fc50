// The pictures of the record windows, all in the program's own set: the top
// ten's scroll and trophy, the count window's abacus, and the emblems of the
// kinds of game both windows show.

#include "art_modules.h"
#include "window_parts.h"

namespace art {

void WriteWindowArt(const ArtOutput& out) {
  WriteScroll(out);
  WriteClubEmblems(out);
  WriteWindowAnimations(out);
}

}  // namespace art
