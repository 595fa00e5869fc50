#pragma once
// The turn controller: the game tick that moves the computer seats, refills
// the hands, sweeps the table and finds a blocked seat; and the local
// player's clicks and buttons, checked against the rules before they act.

#include "core/match.h"

namespace mt {

// The computer's pause before it takes, with its capture marked on the table.
inline constexpr int kComputerPauseMs = 2000;

// One game tick. Does nothing unless play is running.
void Tick(Match& match);
// What a tick does besides moving a computer seat: refills the hands, sweeps
// the table when all is played and ends a blocked deal. A record from another
// machine is applied after it, because the sender's own tick did the same
// before its move was made, and this machine's tick may not have come yet.
void SettleDeal(Match& match);
// The computer's move for a seat, as its computer player plans it: capture,
// lay, or end a blocked deal.
void ComputerMove(Match& match, int seat);

enum class ClickResult { Ignored, Chosen, Unchosen, Laid, Played, Marked };

// The player releases the mouse over hand card `handSlot` of seat 3.
ClickResult ClickHandCard(Match& match, int handSlot);
// The player releases the mouse over table slot `slot` (0 = no slot).
ClickResult ClickTableSlot(Match& match, int slot);
// Would a click act there? Drives the pointing-hand cursor.
bool CanClickHandCard(const Match& match, int handSlot);
bool CanClickTableSlot(const Match& match, int slot);

enum class ActionResult { Ignored, Began, Took, NextDeal };
// Button7: "To Begin", "Take" or "Next game".
ActionResult PressAction(Match& match);
// The deal's play starts; `announce` sends the begin record to the peers.
void BeginPlay(Match& match, bool announce);

enum class ScoreResult { Ignored, PanelsToggled, ExitToMenu };
// Button8: "Score" toggles the panels; "Exit to menu" hands the game over.
ScoreResult PressScore(Match& match);
// A click on a seat panel while a game is on the table.
void TogglePanelMode(Match& match);

}  // namespace mt
