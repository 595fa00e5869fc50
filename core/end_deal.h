#pragma once

#include "core/match.h"

namespace mt {

// Points of a deal per seat from the captured piles: 2 for most cards (1 each
// for a two-way tie at the top, nothing for a three-way tie), 1 for most
// clubs (nothing on a tie), 1 for each of the two of clubs and the ten of
// diamonds.
SeatPoints DealPoints(const DealState& deal);

// Which of "Next game" and "Exit to menu" a finished deal offers.
DealButtons EndOfDealButtons(const DealState& deal, const GameKind& kind);

// Scores the deal and offers the next one or the way out. `noMove` marks a
// deal blocked by `seat`, which could neither capture nor lay.
void EndDeal(Match& match, int seat, bool noMove);

}  // namespace mt
