#pragma once
// The requests of the club's tournament table script: the ten tables and
// their seats, the server's state, taking and leaving a seat, a member's
// standing and place, and the top ten. Each builds its form, has a
// ClubPoster send it and reads the answer; every failure comes back as
// nothing or as a failed result. Texts are code page 1251 bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "club/results_requests.h"

namespace mt {

inline constexpr char kTablesScriptPath[] = "club/tables";

inline constexpr int kTourTables = 10;
inline constexpr int kTourSeats = 3;

// What the tournament's top ten is ordered by.
enum class TournamentKind { Score, Rating, Deals };

// The kind's letter on the wire: "s", "r", "k".
char KindLetter(TournamentKind kind);

// One line of the tournament's top ten. The value is the answer's text of
// a number: whole for the score and the deals, a real for the rating.
struct TourTopLine {
  std::int64_t place = 0;
  std::string nick;
  std::string city;
  std::string country;  // "d-nnn"
  char sex = 'M';
  std::string value;
  bool operator==(const TourTopLine&) const = default;
};

// Up to ten lines "$Place Nick City Country Sex Value*" of the tournament's
// top ten by `kind`; a line without a whole place and a value of its kind,
// or with fewer fields, is left out. Nothing when there was no answer or
// the answer was a refusal; an empty answer is an empty top ten.
std::optional<std::vector<TourTopLine>> ReadTournamentTopTen(ClubPoster& poster, TournamentKind kind);

// The occupant of a seat; "X" in the nick marks a free seat. The rating is
// the member's mean result per deal, so a real.
struct TZorClient {
  std::string nick = "X";
  std::int64_t score = 0;
  std::int64_t kon = 0;
  double rating = 0;
  std::string country = "X";  // the country's key
  std::string city = "X";
  char sex = 'M';
  std::string ip = "X";
  bool operator==(const TZorClient&) const = default;
};

inline bool SeatIsFree(const TZorClient& seat) { return seat.nick == "X"; }

// What a seat is written with when it is cleared: nobody, and the sex
// `sex` ('X'; the clean-up after a lost connection sends 'M').
TZorClient ClearedClient(char sex = 'X');

// One table as the tables answer gives it; the defaults are what a table
// holds before it is read. Only the address and port of table 1 and the
// seats' nicks and scores are shown or used.
struct TZorTable3 {
  std::string ip = "0.0.0.0";  // the game server
  std::int64_t port = 0;       // table 1: the game server's base port + 1
  std::string free = "X";
  std::int64_t r1 = 0;
  std::string r2 = "X";
  std::array<TZorClient, kTourSeats> seats;  // seats 1-3
  bool operator==(const TZorTable3&) const = default;
};

// Tables 1-10, [0] being table 1.
using TourTables = std::array<TZorTable3, kTourTables>;

// The ten tables: the answer's first record is table 10, the next table 9,
// down to table 1; further records are left aside, and tables the answer
// does not reach keep the defaults. Nothing without an answer, without a
// record, or when a number field of a record is not a number.
std::optional<TourTables> ReadTourTables(ClubPoster& poster);

// The tournament server's state: 'Y' while it runs, and its text with
// blanks where the wire has '_'.
struct TourServerInfo {
  char status = 'X';
  std::string text;
  bool operator==(const TourServerInfo&) const = default;
};
std::optional<TourServerInfo> ReadServerInfo(ClubPoster& poster);

// Why a seat is written.
enum class SeatCan {
  Clear = 0,   // on someone's behalf
  Take = 1,    // the member sits down
  GiveUp = 2,  // the member leaves his own seat
};

enum class SeatWrite {
  Done,
  Taken,        // the seat is not free (or the table plays, or a seat before it is free)
  SameAddress,  // another seat of the table was taken from this machine's address
  Failed,
};

struct SeatWriteAnswer {
  SeatWrite result = SeatWrite::Failed;
  // A seat taken: the proof the game connection sends for it.
  std::string token;
  bool operator==(const SeatWriteAnswer&) const = default;
};

// The length of a seat's token: it travels in the connect record's free bytes.
inline constexpr std::size_t kSeatTokenLength = 11;

// Writes seat `seat` of table `table` with `client`, asked by the member
// `nick` with his password `pw`. Taking a seat is done only when the club
// names a token the game connection can carry.
SeatWriteAnswer WriteSeat(ClubPoster& poster, int table, int seat, SeatCan can, const TZorClient& client,
                          std::string_view nick, std::string_view pw);

// The occupant of seat `seat` of table `table`.
std::optional<TZorClient> ReadSeat(ClubPoster& poster, int table, int seat);

// A member's tournament standing; a member who has not played yet stands
// at 0 (the club answers a score of -1 for him).
struct TourStanding {
  std::int64_t score = 0;
  std::int64_t kon = 0;
  double rating = 0;
  bool operator==(const TourStanding&) const = default;
};
std::optional<TourStanding> ReadOwnStanding(ClubPoster& poster, std::string_view nick);

// The place `value` takes in the tournament by `kind`.
std::optional<std::int64_t> ReadTourPlace(ClubPoster& poster, TournamentKind kind, double value);

}  // namespace mt
