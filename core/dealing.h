#pragma once
// The shuffle, the opening deal, the refills and who opens a deal.

#include "core/deal_random.h"
#include "core/deal_state.h"
#include "core/match.h"

namespace mt {

// A uniformly random permutation of the 52 cards into Deck 1-52, with
// order values and the capture values of "Figures has points".
void ShuffleDeck(DealState& deal, DealRandom& random);
// The classic rule: jacks, queens and kings of the deck capture by their
// own rules and count 0 in sums.
void ApplyClassicRule(DealState& deal);

// Deals deck cards 1-12 as the three opening hands, four to each, in the
// blocks of the dealing machine: block b goes to local seat b in a local game,
// to the seat of global position b in a network game, and to tournament seat
// b at an online table. Table slots are not touched.
void DealOpeningHands(DealState& deal, const GameKind& kind);

// Four more cards to every seat, slot by slot in global position order.
void RefillHands(Match& match);

// The local seat that opens the current deal.
int FirstSeatOfDeal(const DealState& deal, const GameKind& kind);

}  // namespace mt
