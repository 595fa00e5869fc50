#pragma once
// What a seat cannot see: the other hands and the undealt deck.

#include "core/deal_random.h"
#include "core/deal_state.h"

namespace mt {

// Deals the cards `seat` cannot see anew among the places it cannot see
// into: every other hand keeps its count, the deck its length. What the seat
// has seen (its hand, the table, the captured piles) stays as it is.
void RedealUnseen(DealState& deal, int seat, DealRandom& random);

}  // namespace mt
