#pragma once
// The tournament lobby without its window: the ten tables as the club
// reports them, the seat the member holds, what each seat button offers,
// and what a click, a refresh and a lost connection do on the club and on
// the table's connection. Texts of the club are code page 1251 bytes; shown
// texts are UTF-8, in the current language.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "club/account_pages.h"
#include "club/tour_table_link.h"
#include "club/tournament_requests.h"
#include "lang/language.h"

namespace mt {

// Where the game server is: table 1's address, and table 1's port less one
// as the base port; table k listens at the base port + k.
struct TourGameServer {
  std::string address;
  std::int64_t basePort = 0;
  bool operator==(const TourGameServer&) const = default;
};

// Nothing when table 1 names no address a connection could be opened to,
// or no port.
std::optional<TourGameServer> GameServerOf(const TZorTable3& table1);

// The ticket to seat `seat` of table `table`, without its token yet;
// nothing when the table's port is no port.
std::optional<SeatTicket> TicketTo(const TourGameServer& server, int table, int seat);

// What a seat button shows.
enum class SeatCaption {
  Occupant,   // "nick : score"
  LogOff,     // the member's own seat, to give up
  TakePlace,  // "Take the place of"
  Free,       // free, but a seat before it is still free
  ServerOff,
};

struct SeatButton {
  SeatCaption caption = SeatCaption::ServerOff;
  std::string occupant;  // nick + " : " + score, for SeatCaption::Occupant
  bool enabled = false;  // drawn bright; dimmed when not
  bool operator==(const SeatButton&) const = default;
};
using SeatButtons = std::array<SeatButton, kTourSeats>;

// The three buttons of a table of a running tournament; `heldSeat` is the
// seat the member holds at this table (0: none here), `holdsAny` whether he
// holds one anywhere. Seats fill in the order 1, 2, 3, so only the first
// free seat can be taken, and the third seat, once taken, fills the table.
SeatButtons SeatButtonsOf(const TZorTable3& table, int heldSeat, bool holdsAny);

// The button's caption, in the current language (UTF-8).
std::string SeatButtonText(const SeatButton& button);

// The point size of the server's text: smaller for a longer text.
int ServerTextSize(std::string_view text);

// The lobby, and the member as the tournament sees him.
struct TourLobby {
  TourTables tables;
  bool tablesRead = false;
  std::optional<TourServerInfo> info;  // nothing: it could not be read
  std::optional<TourGameServer> gameServer;
  // The seat the member holds while he waits for the table to fill; 0: none.
  int lobbyTable = 0, lobbySeat = 0;
  // The seat taken last, which the game is played at.
  int tourTable = 0, tourSeat = 0;
  // The table's connection failed while the member held a seat.
  bool connectionError = false;
  // The member: nick, standing, country key, city, sex and public address.
  TZorClient own;
  bool standingRead = false;
  std::optional<std::int64_t> place;  // by score; nothing when it could not be read
};

inline bool HoldsSeat(const TourLobby& lobby) { return lobby.lobbyTable != 0; }
// Both reads of the last refresh came, and the tournament runs.
bool TournamentRunning(const TourLobby& lobby);
// Refresh, close and the top ten wait while the member holds a seat at a
// running tournament.
inline bool LobbyButtonsEnabled(const TourLobby& lobby) { return !(HoldsSeat(lobby) && TournamentRunning(lobby)); }

// The buttons of table `table` (1-10): "Server Off" on every seat while
// the tournament does not run.
SeatButtons TableButtons(const TourLobby& lobby, int table);

// Reads the tables and the server's state. A tournament that is off or
// out of reach loses the member his seat (cleared on the club, the table's
// connection left); so does his table once its first seat shows free.
void RefreshLobby(TourLobby& lobby, ClubPoster& poster, TourTableLink& link, const TZorUser& member);

// The lobby as it opens: refreshed, no seat held, and the member's own
// record filled from the club (`publicAddress`: this machine's address as
// the club sees it; empty when unknown) with his place by score.
void OpenLobby(TourLobby& lobby, ClubPoster& poster, TourTableLink& link, const TZorUser& member,
               std::string publicAddress);

// The own panel again: the standing when it could not be read before, and
// the place.
void ReadOwnPanel(TourLobby& lobby, ClubPoster& poster);

// "Nick", "Your score", "Your place", "Rating", "Game", "City" with the
// member's values; "No Connect" for what the club did not give.
std::array<ResultRow, 6> OwnPanelRows(const TourLobby& lobby);

// What a click on a seat button brought.
struct SeatClick {
  bool wrongs = false;             // the sound "WWrongs": the club refused or did not answer
  std::optional<Message> notice;   // an attention notice
  bool operator==(const SeatClick&) const = default;
};

// A click on seat `seat` of table `table`: gives up the member's own seat
// (the first seat takes the second with it), or takes a free one and opens
// the table's connection with the club's token. The lobby is refreshed
// after anything the club took.
SeatClick ClickSeat(TourLobby& lobby, ClubPoster& poster, TourTableLink& link, const TZorUser& member, int table,
                    int seat);

// The table's connection failed: noted while the member holds a seat (a
// connection the lobby has left is no concern of it).
void NoteConnectionFailed(TourLobby& lobby);

// After a failed connection: the member's seat and the seats after it are
// cleared on the club, the seat is forgotten, the lobby refreshed.
void ClearSeatsAfterConnectionError(TourLobby& lobby, ClubPoster& poster, TourTableLink& link,
                                   const TZorUser& member);

// The game server dealt: the seat is no longer the lobby's but the game's.
void HandSeatToGame(TourLobby& lobby);

}  // namespace mt
