#pragma once
// What each table of the World Top Ten window shows, read and put into
// lines without drawing: the account rating, the three score tables with
// their number of games and the lines around the player, the tournament's
// top ten, and the two local top tens of the player list files. Shown texts
// are UTF-8, in the current language.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "club/account_requests.h"
#include "club/tournament_requests.h"
#include "lang/language.h"

namespace mt {

// Numbered as the window's buttons.
enum class WorldTable { AccountRating = 1, AccountScore, WindowsScore, AndroidScore, Tournament, LocalWithPc, LocalNet };
inline constexpr int kWorldTables = 7;

// The table the window opens on: the last one chosen when it was one of
// the three score tables, else the Windows score table.
WorldTable OpeningWorldTable(int lastChosen);

std::string_view WorldTableTitle(WorldTable table);

// The head of the value column: the rating, the score, or the tournament's
// kind.
Message ValueHeadOf(WorldTable table, TournamentKind kind);

// One line as drawn.
struct WorldLine {
  std::string place;    // "1."
  std::string country;  // the code of the flag; empty: no flag
  std::string nick;
  std::string city;
  std::string value;
  bool own = false;  // the player's own line
  bool operator==(const WorldLine&) const = default;
};

struct WorldTableView {
  bool connected = false;  // false: "No Connect" in the table's place
  std::vector<WorldLine> lines;
  // The score tables: the number of games and the lines around the player;
  // nothing where that read failed or was not made.
  std::optional<std::int64_t> games;
  std::optional<std::vector<WorldLine>> around;
  bool operator==(const WorldTableView&) const = default;
};

// The nick and city (code page 1251) whose neighbourhood a score table shows.
struct WorldReader {
  std::string nick;
  std::string city;
};

// Reads a table: the club's through `poster` (the score tables through the
// records script `script`), the local ones from the player list files in
// `programFolder` (ending in '/'). The
// neighbourhood of the account table is the member's (`member`, nothing
// while logged out: no neighbourhood), of the others the passport's. A
// score table whose list cannot be read asks nothing more.
WorldTableView ReadWorldTable(ClubPoster& poster, std::string_view script, WorldTable table, TournamentKind kind,
                              const std::optional<WorldReader>& member, const WorldReader& passport,
                              const std::string& programFolder);

}  // namespace mt
