#pragma once
// What the player's standing looks like on screen: the record of the count
// window, the deal counter's balloon, and the rows of the club list and its
// top three on the main screen. Plain functions over the standing and the
// player list; texts are code page 1251 bytes.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/player_list.h"

namespace mt {

// The kinds of game whose standing is shown.
enum class CountGame { Computer, Network, Tournament, ClubAccount };

// The standing during a game: `DealNumber` (the deals including this
// game's), `Balance`, and what the game began with: the deals (`DealsText`),
// the score and the rating (`ScoreBase`, `RatingBase`; at a tournament table,
// the tournament record's score and rating).
struct GameStanding {
  std::int64_t dealNumber = 0;
  std::int64_t dealsBefore = 0;
  std::int64_t balance = 0;
  std::int64_t scoreBase = 0;
  double ratingBase = 0;
  // A club game: the deals of the account's cycle when the game began.
  std::int64_t accountCycleDeals = 0;
};

// The seven texts of the count window.
struct TCount {
  std::string konAll;  // general number of deals
  std::string konCur;  // number of the deal in the current cycle
  std::string scoBeg;  // initial score
  std::string scoCur;  // current score
  std::string scoAll;  // general score
  std::string reiBeg;  // initial rating
  std::string reiCur;  // current rating
  bool operator==(const TCount&) const = default;
};

TCount CountOf(CountGame game, const GameStanding& standing);

// The deals of one network game's session.
inline constexpr int kDealsPerSession = 2;

// A line of the deal counter's balloon: which label, then a blank and the
// value.
enum class BalloonLabel { GeneralNumberOfGame, RoundInCycle, RoundInSession };
struct BalloonLine {
  BalloonLabel label = BalloonLabel::GeneralNumberOfGame;
  std::string value;
  bool operator==(const BalloonLine&) const = default;
};

// The lines under the title "Current game".
std::vector<BalloonLine> DealBalloonLines(CountGame game, const GameStanding& standing);

// --- The club list ---

// How wide a row of code page 1251 bytes is drawn, in pixels.
using TextWidth = std::function<int(std::string_view)>;

inline constexpr int kClubRowWidthLimit = 361;
inline constexpr int kTopRowWidthLimit = 251;

// While `row` is `limit` pixels wide or wider, the bytes of the name are
// deleted from position 20 backwards, one at a time, down to position 4 at
// the most. When a deleted byte was neither a blank nor '#', the three
// bytes before the last deleted position become "...".
std::string ShortenRow(std::string row, int limit, const TextWidth& width);

// A member line as a row of mode 1 (deals of the cycle and score) or mode 2
// (total deals and rating), not yet shortened.
std::string ClubRowText(std::string_view memberLine, int mode);

// The rows of the five members, shortened to the club list's buttons.
std::array<std::string, kMemberLines> ClubRows(const PlayerList& list, int mode, const TextWidth& width);

// The top three of the top ten: name, two blanks, score, shortened to the
// panels.
std::array<std::string, 3> TopThreeRows(const PlayerList& list, const TextWidth& width);

}  // namespace mt
