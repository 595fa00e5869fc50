#pragma once
// What a screen reader says for the table's parts: a card in words of the
// current language, a hand, a table slot with the card in it.

#include <QString>

#include "core/deal_state.h"

namespace mt {

// "seven of hearts", "queen of spades"; empty for no card.
QString CardLabel(Card card);
// "Slot 3: seven of hearts", "Play slot: empty".
QString SlotLabel(const DealState& deal, int slot);
// The seat's hand: "Your hand: seven of hearts, nine of spades", the opponents'
// "Left opponent, cards in hand: 4".
QString HandLabel(const DealState& deal, int seat);

}  // namespace mt
