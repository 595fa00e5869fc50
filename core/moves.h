#pragma once
// The three operations every move goes through, whoever makes it: the
// player's clicks, the computer, or a record from a peer.

#include "core/match.h"

namespace mt {

// Is the seat a computer player moved by the game tick on this machine?
bool IsComputerSeat(const GameKind& kind, int seat);
// Is the seat's capture built mark by mark (the player's clicks here or a
// person's on another machine), rather than set whole by the computer?
bool CaptureBuiltByClicks(const GameKind& kind, int seat);

// Puts the seat's hand card into table slot 1-8 (a lay, the turn passes) or
// into the play slot 9 (a capture begins). `announce` sends the move to the
// peers first. The caller has checked that the slot is free and the hand
// slot holds a card.
void PlayCard(Match& match, int seat, int handSlot, int tableSlot, bool announce);
// Adds a table slot (1-9) to the capture selection or takes it out.
void ToggleTableCard(Match& match, int slot);
// Takes the selected cards and slot 9's card into the seat's pile; the turn passes.
void TakeSelection(Match& match, int seat);

inline int NextSeat(int seat) { return seat % kSeats + 1; }

}  // namespace mt
