#pragma once
// The records side of a game on this machine: who plays (a member of the
// player list or a new player), his standing when the game began, and what
// the end of the game or leaving it writes into the player list and the
// history. The window shows the outcome; nothing here shows anything.

#include <QString>
#include <ctime>
#include <optional>
#include <string>

#include "core/match.h"
#include "records/game_end.h"
#include "records/player_list.h"
#include "records/standing.h"
#include "records/welcome.h"

namespace mt {

// The player list file of the kind of play in `folder` (with a trailing '/').
std::string PlayerListPathIn(const QString& folder, bool netGame);

// What writing a normal end did.
struct FinishOutcome {
  GameEnd end;
  bool historySaved = true;
  bool listSaved = true;  // false: "Error of disk writing!"; the result was not stored
  StoreResult place;      // the top ten place a completed cycle reached
};

// What the club settled a game it keeps at: the member's rating, and at a
// tournament table the change of his score.
struct ClubSettled {
  double rating = 0;
  std::optional<std::int64_t> result;
};

class GameRecords {
 public:
  // `folder`: where the player's files live, with a trailing '/'.
  // `writeProtected`: the player lists may not be written.
  GameRecords(QString folder, bool writeProtected)
      : folder_(std::move(folder)), writeProtected_(writeProtected) {}

  // A game begins for member `slot` (1-5), a new player (6), the club
  // account (7) or a tournament seat (8), whose standing the club keeps.
  void Begin(int slot, const LoadedPlayer& player, bool netGame);
  // The player's standing as the deal core starts a new game from it.
  PlayerStanding Standing() const;
  const LoadedPlayer& Player() const { return player_; }
  int Slot() const { return slot_; }
  std::string ListPath() const;

  // The normal end: history entry, then the member's line stored (a
  // completed cycle enters the top ten). A club or tournament game keeps
  // what the club settled it at, when the club answered.
  FinishOutcome Finish(const Match& match, std::time_t now, std::optional<ClubSettled> club = std::nullopt);
  // Abandoning: the member leaves the club; a new player changes nothing.
  bool Leave(std::string* error = nullptr);
  // The name change: a member is renamed in the file, a new player only here.
  RenameResult Rename(std::string_view newName, std::string_view newPasswordCode);

 private:
  QString folder_;
  bool writeProtected_;
  bool netGame_ = false;
  int slot_ = kNewPlayerSlot;
  LoadedPlayer player_ = NewPlayer();
};

}  // namespace mt
