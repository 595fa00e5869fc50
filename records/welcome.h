#pragma once
// The rules of the welcome dialog that opens every game: who the player is
// (a member of the player list, who proves it with his password, or a new
// player) and, on a name change, the player's new name and password; for a
// game between machines also whether this machine creates the game or joins
// one, and where. Names and passwords come in as typed (UTF-8) and leave as
// the files keep them (code page 1251, filled with blanks).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/match.h"
#include "records/player_list.h"
#include "records/standing.h"

namespace mt {

// The slot of a player who is not yet in the list.
inline constexpr int kNewPlayerSlot = kMemberLines + 1;
// The player of a club game: the logged-in member of the online club.
inline constexpr int kClubAccountSlot = kNewPlayerSlot + 1;
// A seat at a table of the club's online tournament.
inline constexpr int kTournamentSlot = kClubAccountSlot + 1;
inline constexpr int kNameLimit = 20;
inline constexpr int kPasswordLimit = 5;
// Names travel between machines in six characters.
inline constexpr int kNetNameLimit = 6;
// The range the number of deals of a network game is shown in.
inline constexpr int kLeastNetDeals = 1;
inline constexpr int kMostNetDeals = 30;

// The name offered to a new player whose last used name does not fit.
inline constexpr std::string_view kStandInName = "Mr.X";

struct WelcomeRequest {
  int slot = kNewPlayerSlot;  // 1-5 a member of the list, 6 a new player
  bool nameChange = false;    // a new name and password for the player of `slot`
  // A game between machines; the rest is read only then.
  bool network = false;
  std::string savedIp = "127.0.0.1";  // offered to a client
  std::string savedPort = "25666";
  int deals = 2;  // of the game, shown only
};

// The longest name the request takes.
int NameLimit(const WelcomeRequest& request);

// A member types only his password; a new player, and every name change,
// types a name and the password twice.
bool AsksNewName(const WelcomeRequest& request);

// The name a new name starts from: the last used name (code page 1251) when
// it fits the name field, otherwise "Mr.X"; blanks at either end dropped.
std::string PrefilledName(std::string_view lastName, int limit = kNameLimit);

// A typed password (code page 1251) against a stored password code. Both
// sides are the password filled with blanks to five bytes, so "a" matches
// "a    " and a password typed with blanks at its end matches the same
// password typed without them. A password longer than five bytes matches
// nothing.
bool PasswordMatches(std::string_view password, std::string_view passwordCode);

// The dialog chooses between NetRole::Host, who creates the game, and
// NetRole::SecondParticipant, a client who joins it (the host's acceptance
// may later make him the third).
// Four decimal groups 0-255 joined by three dots and nothing else; a group
// with a leading zero is refused, since some readers take it as octal.
bool IsDottedAddress(std::string_view text);
// A TCP port 1-65535 in decimal digits only.
bool IsPortText(std::string_view text);

enum class NetField { Ip, Port };
// Whether a change of a network field is kept: nothing but digits, and dots
// in the address. A refused change puts back the field's last kept text, so
// a stray character is undone and everything else can be typed, the halves
// of an address and the empty field included; whole values are OK's to judge.
bool KeepsNetText(NetField field, std::string_view text);

// An address box of "To receive the IP-addresses": the address and the hint
// that says where it comes from.
struct AddressBox {
  std::string address;
  std::string hint;
  bool operator==(const AddressBox&) const = default;
};
inline constexpr int kAddressBoxes = 6;
inline constexpr std::string_view kLoopAddress = "127.0.0.1";

// The boxes for the addresses `found` in order, then the loop address with
// the hint "Loop": empty addresses dropped, a repeated one shown once (with
// the first hint given for it), at most kAddressBoxes.
std::vector<AddressBox> AddressBoxes(const std::vector<AddressBox>& found);

// What the fields hold, as typed; `role`, `ip` and `port` only in network mode.
struct WelcomeEntry {
  std::string name;
  std::string password;
  std::string repetition;
  NetRole role = NetRole::Host;
  std::string ip{};
  std::string port{};
};

enum class WelcomeFault {
  IncorrectName,      // empty, too long, or not writable in the files
  NameTaken,          // another member of the list has the name
  PasswordsDiffer,    // the password and its repetition
  IncorrectPassword,  // not the member's, or not writable in the files
  IncorrectAddress,   // a client's server address
  IncorrectPort,
};

enum class WelcomeField { Name, Password, Ip, Port };

// The field the player is sent back to.
WelcomeField FieldOf(WelcomeFault fault);

// Who plays. `player` is the standing the game begins with: a member's as
// his line holds it (the same line his password was checked against), a new
// player's with no deals and score 0. A name change takes only
// `player.name` and `player.passwordCode` from it.
// Where a network game is played: `ip` the server's, empty on the host.
// `role` is the host or the second participant.
struct NetChoice {
  NetRole role = NetRole::Host;
  std::string ip;
  std::string port;
  bool operator==(const NetChoice&) const = default;
};

struct WelcomeResult {
  int slot = kNewPlayerSlot;
  std::string password;  // 5 bytes, filled with blanks
  LoadedPlayer player;   // `name` 20 bytes, filled with blanks
  std::optional<NetChoice> network{};  // only when the request asked for it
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
// one from `entry`, at most NameLimit, and no other member may have it; on a
// name change the player's own line does not count), the repetition of a new
// password, a member's password; in network mode then a client's server
// address and the port. The first that fails is the fault.
WelcomeCheck CheckWelcome(const WelcomeRequest& request, const PlayerList& list, const WelcomeEntry& entry);

}  // namespace mt
