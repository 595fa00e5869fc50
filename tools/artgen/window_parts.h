#pragma once
// The parts of the record windows' pictures.

#include "art_output.h"

namespace art {

void WriteScroll(const ArtOutput& out);             // the top ten's parchment scroll
void WriteClubEmblems(const ArtOutput& out);        // the kinds of game, light and dark
void WriteWindowAnimations(const ArtOutput& out);   // the top ten's trophy, the count window's abacus

}  // namespace art
