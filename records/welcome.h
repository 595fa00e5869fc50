#pragma once
// The rules of the welcome dialog that opens every game: who the player is
// (a member of the player list, who proves it with his password, or a new
// player) and, on a name change, the player's new name and password. Names
// and passwords come in as typed (UTF-8) and leave as the files keep them
// (code page 1251, filled with blanks).

#include <optional>
#include <string>
#include <string_view>

#include "records/player_list.h"
#include "records/standing.h"

namespace mt {

// The slot of a player who is not yet in the list.
inline constexpr int kNewPlayerSlot = kMemberLines + 1;
inline constexpr int kNameLimit = 20;
inline constexpr int kPasswordLimit = 5;

// The name offered to a new player whose last used name does not fit.
inline constexpr std::string_view kStandInName = "Mr.X";

struct WelcomeRequest {
  int slot = kNewPlayerSlot;  // 1-5 a member of the list, 6 a new player
  bool nameChange = false;    // a new name and password for the player of `slot`
};

// A member types only his password; a new player, and every name change,
// types a name and the password twice.
bool AsksNewName(const WelcomeRequest& request);

// The name a new name starts from: the last used name (code page 1251) when
// it fits the name field, otherwise "Mr.X"; blanks at either end dropped.
std::string PrefilledName(std::string_view lastName);

// A typed password (code page 1251) against a stored password code. Both
// sides are the password filled with blanks to five bytes, so "a" matches
// "a    " and a password typed with blanks at its end matches the same
// password typed without them. A password longer than five bytes matches
// nothing.
bool PasswordMatches(std::string_view password, std::string_view passwordCode);

// What the three fields hold, as typed.
struct WelcomeEntry {
  std::string name;
  std::string password;
  std::string repetition;
};

enum class WelcomeFault {
  IncorrectName,      // empty, too long, or not writable in the files
  NameTaken,          // another member of the list has the name
  PasswordsDiffer,    // the password and its repetition
  IncorrectPassword,  // not the member's, or not writable in the files
};

enum class WelcomeField { Name, Password };

// The field the player is sent back to.
WelcomeField FieldOf(WelcomeFault fault);

// Who plays. `player` is the standing the game begins with: a member's as
// his line holds it (the same line his password was checked against), a new
// player's with no deals and score 0. A name change takes only
// `player.name` and `player.passwordCode` from it.
struct WelcomeResult {
  int slot = kNewPlayerSlot;
  std::string password;  // 5 bytes, filled with blanks
  LoadedPlayer player;   // `name` 20 bytes, filled with blanks
  bool operator==(const WelcomeResult&) const = default;
};

struct WelcomeCheck {
  // The name as it becomes the last used name (without blanks at either
  // end); empty when the name itself was refused.
  std::string lastName;
  std::optional<WelcomeFault> fault;
  WelcomeResult result;  // meaningful only without a fault
};

// OK's checks, in order: the name (a member's comes from his line, a new
// one from `entry` and no other member may have it; on a name change the
// player's own line does not count), the repetition of a new password, a
// member's password. The first that fails is the fault.
WelcomeCheck CheckWelcome(const WelcomeRequest& request, const PlayerList& list, const WelcomeEntry& entry);

}  // namespace mt
