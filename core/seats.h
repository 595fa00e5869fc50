#pragma once
// Who plays each seat. Fixed when a game starts: the tick moves the seats of
// this machine's computer by asking their computer player, the player's
// clicks move seat 3, and records from other machines move the rest.

#include "core/deal_state.h"

namespace mt {

enum class SeatControl : std::uint8_t {
  Player,          // this machine's player (seat 3), by clicks
  Computer,        // this machine's computer, moved by the tick
  RemotePerson,    // a person on another machine; a capture is built mark by mark
  RemoteComputer,  // the network host's computer seen from a client: every mark of
                   // its capture arrives as a record, the play slot's too
};

// What a computer seat does on its turn: capture with a hand card, taking
// the table slots of `takeSet` (1-8), or lay a hand card.
struct TurnPlan {
  int captureHandSlot = 0;  // 0: no capture
  SlotSet takeSet;
  int layHandSlot = 0;  // the card to lay when there is no capture
};

// The strengths a computer seat may play at: the classic computer of the
// game, or the expert that searches over the cards it cannot see.
enum class ComputerStrength : std::uint8_t { Classic, Expert };

// A strength of computer play. The tick asks it for the seat to move's plan.
class ComputerPlayer {
 public:
  virtual ~ComputerPlayer() = default;
  virtual TurnPlan PlanTurn(const DealState& deal, int seat) = 0;
};

struct SeatController {
  SeatControl control = SeatControl::RemotePerson;
  ComputerPlayer* computer = nullptr;  // set for SeatControl::Computer
};

// A seat's capture is built mark by mark, and the play slot joins its
// selection with the card, unless a computer sets the whole selection.
inline bool CaptureBuiltByClicks(SeatControl control) {
  return control == SeatControl::Player || control == SeatControl::RemotePerson;
}

// Moves of these seats arrive as records from another machine.
inline bool PlayedElsewhere(SeatControl control) {
  return control == SeatControl::RemotePerson || control == SeatControl::RemoteComputer;
}

}  // namespace mt
