#pragma once

#include "core/match.h"

namespace mt {

// Lays out a deal: a new game (continueGame false) or the next deal of the
// running one. The dealing machine shuffles and deals; a network client
// starting a game only waits for the host's deal.
void StartDeal(Match& match, bool continueGame);

}  // namespace mt
