#pragma once
// The three operations every move goes through, whoever makes it: the
// player's clicks, the computer, or a record from a peer.

#include "core/match.h"

namespace mt {

// Puts the seat's hand card into table slot 1-8 (a lay, the turn passes) or
// into the play slot 9 (a capture begins). `announce` sends the move to the
// peers first. The caller has checked the move with IsLegalPut.
void PlayCard(Match& match, int seat, int handSlot, int tableSlot, bool announce);
// Adds a table slot (1-9) to the capture selection or takes it out; the
// caller has checked it with IsLegalMark.
void ToggleTableCard(Match& match, int slot);
// Takes the selected cards and slot 9's card into the seat's pile; the turn passes.
void TakeSelection(Match& match, int seat);

inline int NextSeat(int seat) { return seat % kSeats + 1; }

}  // namespace mt
