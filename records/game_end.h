#pragma once
// What the end of a game writes: the player's member line, the history
// entry, the statistics record of the club and the sound, decided from the
// game's figures before anything is written. Texts are code page 1251 bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/history.h"

namespace mt {

// The kinds of game whose end the records see.
enum class EndedGame { Computer, Network, Account, Tournament };

// The figures of a game at its normal end.
struct GameFigures {
  EndedGame kind = EndedGame::Computer;
  std::string name;          // `PlayerName`, code page 1251, blanks allowed at the end
  std::string passwordCode;  // 15 digits
  std::int64_t dealsBefore = 0;  // `DealsText`: the deals before this game
  double ratingBase = 0;         // `RatingBase`
  std::int64_t dealNumber = 0;   // `DealNumber`: the deals including this game's
  int dealsThisGame = 0;         // `DealsThisGame`
  std::int64_t balance = 0;      // `Balance`
  std::int64_t score = 0;        // `Score`: the cycle's score now
  // A network game: the three seat names in local order (index 2 is this
  // machine's player); the history names them all.
  std::array<std::string, 3> seatNames;
  bool host = false;  // the network game's host
  int tourSeat = 0;   // the seat at a tournament table
};

// The twelve values of the statistics record sent to the club, R1-R12.
using GameStatistics = std::array<std::int32_t, 12>;

struct GameEnd {
  double ratingNow = 0;     // `RatingNow`
  std::string memberLine;   // to store; empty for account and tournament games, whose standing the club keeps
  HistoryEntry history;     // `HisStr`
  GameStatistics statistics{};
  bool cycleComplete = false;  // `CycleComplete`: the score goes into the top ten
  // "WKoGood" or "WKoBads" for a game ended within a cycle; empty otherwise.
  std::string_view sound;
};

// The normal end's decisions, in the order the end takes them.
GameEnd DecideGameEnd(const GameFigures& game);

// The history's name of a network game: the seat names in the order index
// 2, 1, 0, each without its trailing blanks, joined by '/'.
std::string NetworkHistoryName(const std::array<std::string, 3>& seatNames);

}  // namespace mt
