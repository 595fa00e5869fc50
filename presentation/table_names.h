#pragma once
// What a screen reader says for the table's parts: a card as its rank and
// suit sign, a hand, a table slot with the card in it.

#include <QString>

#include "core/deal_state.h"

namespace mt {

// "7♥", "Q♠", "10♦"; empty for no card.
QString CardLabel(Card card);
// "Slot 3: 7♥", "Play slot: empty", in the current language.
QString SlotLabel(const DealState& deal, int slot);
// The seat's hand: "Your hand: 7♥, 9♠", the opponents'
// "Left opponent, cards in hand: 4".
QString HandLabel(const DealState& deal, int seat);

}  // namespace mt
