// The main menu's and the start screen's pictures, all in the program's own
// set: the names and sizes are those the menu and the start screen draw.

#include "art_modules.h"
#include "menu_parts.h"

namespace art {

void WriteMenuArt(const ArtOutput& out) {
  WriteMenuTitles(out);
  WriteStartScreenArt(out);
  WriteCandles(out);
  WriteClock(out);
  WriteShelves(out);
  WriteMenuIcons(out);
  WriteMenuAnimations(out);
}

}  // namespace art
