#pragma once
// A game on the table: the deal state with what the rules need around it
// (the kind of game, the rule options, the buttons of a deal, the seat names
// and the player's standing), and the effects that show it.

#include <deque>
#include <string>

#include "core/deal_random.h"
#include "core/deal_state.h"
#include "core/seats.h"
#include "core/table_effects.h"

namespace mt {

// This machine's part in a network game: the host is participant 1, the
// clients participants 2 and 3.
enum class NetRole : std::uint8_t { None = 0, Host = 1, SecondParticipant = 2, ThirdParticipant = 3 };

// The kind of game on the table. A local game has all flags off.
struct GameKind {
  bool NetGame = false;
  NetRole Role = NetRole::None;
  int LastClientIndex = 0;  // host: 0 with one client, 1 with two
  bool TourGame = false;
  int TourSeat = 0;          // seat at an online-tournament table, 1-3
  bool ClubAccountGame = false;
  // The deals of a network game; the host offers the next deal until they are played.
  int NetDeals = 2;

  bool IsLocal() const { return !NetGame && !TourGame; }
  bool IsHost() const { return NetGame && Role == NetRole::Host; }
  bool IsClient() const { return NetGame && static_cast<int>(Role) >= 2; }
  // Every seat but this machine's own is a person elsewhere.
  bool HasTwoClients() const { return LastClientIndex >= 1 || Role == NetRole::ThirdParticipant; }
};

// This machine's participant number, which maps global deal positions to
// local seats: the network role, the tournament seat, or 1 in a local game.
int OwnParticipant(const GameKind& kind);
// Global position g (1-3) as a local seat: ((g - own) mod 3) + 1.
int LocalSeatOf(int globalPosition, int ownParticipant);

// Who plays each seat in a kind of game.
PerSeat<SeatControl> SeatControlsOf(const GameKind& kind);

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
  PerSeat<std::string> SeatNames;
  // Set when a game starts, from the kind of game and `computers`.
  PerSeat<SeatController> seats;

  // The computer player of each seat this machine's computer plays; a game
  // with computer seats needs them. Seats may differ in strength.
  PerSeat<ComputerPlayer*> computers{};
  DealRandom* random = nullptr;
  TableEffects* effects = nullptr;

  // A network client has counted its first deal before the host sent it.
  bool clientAwaitsFirstDeal = false;
  // A client that came back into a running game is catching up on its
  // host's records, its own seat's moves among them: until it has caught up,
  // the player here makes no move.
  bool ownMovesFromHost = false;
  // Set while a move is under way here (see MoveUnderWay): its flights,
  // sounds and the computer's pause wait in a local event loop, where a tick
  // must not start another move and records from other machines must wait.
  bool busy = false;
  // Records from other machines that arrived while a move was under way, in
  // the order they came.
  std::deque<MoveRecord> receivedMoves;

  TableEffects& fx() const;
  SeatControl ControlOf(int seat) const { return seats[seat].control; }
};

// Gives every seat its controller for the game that starts.
void AssignSeats(Match& match);

// Marks a move under way on this machine for as long as it lives. The
// outermost one, when the move is done, applies the records that arrived
// meanwhile, in order.
class MoveUnderWay {
 public:
  explicit MoveUnderWay(Match& match);
  ~MoveUnderWay();
  MoveUnderWay(const MoveUnderWay&) = delete;
  MoveUnderWay& operator=(const MoveUnderWay&) = delete;

 private:
  Match& match_;
  bool outermost_;
};

}  // namespace mt
