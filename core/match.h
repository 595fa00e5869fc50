#pragma once
// A game on the table: the deal state with what the rules need around it
// (the kind of game, the rule options, the buttons of a deal, the seat names
// and the player's standing), and the effects that show it.

#include <array>
#include <string>

#include "core/deal_random.h"
#include "core/deal_state.h"
#include "core/table_effects.h"

namespace mt {

// Who plays the seats. A local game has all flags off.
struct GameKind {
  bool NetGame = false;
  int NetRole = 0;          // network participant: 1 host, 2 and 3 clients
  int LastClientIndex = 0;  // host: 0 with one client, 1 with two
  bool TourGame = false;
  int TourSeat = 0;          // seat at an online-tournament table, 1-3
  bool ClubAccountGame = false;

  bool IsLocal() const { return !NetGame && !TourGame; }
  bool IsHost() const { return NetGame && NetRole == 1; }
  bool IsClient() const { return NetGame && NetRole >= 2; }
};

// This machine's participant number, which maps global deal positions to
// local seats: the network role, the tournament seat, or 1 in a local game.
int OwnParticipant(const GameKind& kind);
// Global position g (1-3) as a local seat: ((g - own) mod 3) + 1.
int LocalSeatOf(int globalPosition, int ownParticipant);

struct RuleOptions {
  bool FiguresHavePoints = false;
  bool FlyCards = true;
};

enum class ActionCaption { ToBegin, Take, NextGame };
enum class ScoreCaption { ExitToMenu, Score };

// Button7 (the action button) and Button8 (the score button) of a deal.
struct DealButtons {
  ActionCaption action = ActionCaption::ToBegin;
  bool actionEnabled = false;
  ScoreCaption score = ScoreCaption::ExitToMenu;
  bool scoreEnabled = false;
};

// The player's standing when a game begins (from the player record or the club).
struct PlayerStanding {
  std::string name;  // code page 1251, may carry trailing blanks
  int dealsPlayed = 0;
  int score = 0;
};

// Club account games are played in matches of this many deals.
inline constexpr int kClubMatchDeals = 2;
// The scoring cycle of the local club.
inline constexpr int kCycleLength = 20;

struct Match {
  DealState deal;
  GameKind kind;
  RuleOptions options;
  DealButtons buttons;
  PlayerStanding player;
  std::array<std::string, kSeatRows + 1> SeatNames;
  // Slot positions of the table layout in design units, and the narrow-deck
  // offset added to every x at deal start.
  std::array<int, kPlaySlot + 1> layoutSlotX{0, 20, 109, 287, 376, 20, 109, 287, 376, 198};
  std::array<int, kPlaySlot + 1> layoutSlotY{0, 9, 9, 9, 9, 116, 116, 116, 116, 65};
  int layoutOffsetX = 0;

  DealRandom* random = nullptr;
  TableEffects* effects = nullptr;

  // A network client has counted its first deal before the host sent it.
  bool clientAwaitsFirstDeal = false;
  // Set while the tick runs: its flights, sounds and the computer's pause
  // wait in a local event loop, and a tick meanwhile must not start another.
  bool busy = false;

  TableEffects& fx() const;
};

}  // namespace mt
