#pragma once
// The requests of the club's records and statistics scripts (the score
// tables, the chat, the anonymous statistics) and the club game's start and
// end in the account script. Each builds its form, has a ClubPoster send it
// and reads the answer; every failure comes back as nothing or false. Texts
// are code page 1251 bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "club/account_requests.h"
#include "club/club_records.h"

namespace mt {

// The game's code, and the tables of the records script.
inline constexpr int kGameCode = 67;
inline constexpr int kWindowsTable = kGameCode;           // cycles of local games here
inline constexpr int kAndroidTable = kGameCode + 100;     // the same on the other platform
inline constexpr int kAccountTable = kGameCode + 300;     // cycles of club games
inline constexpr int kChatTable = 100;

inline constexpr char kRecordsScriptPath[] = "club/records";
inline constexpr char kStatsScriptPath[] = "club/stats";
inline constexpr char kNewsPagePath[] = "club/news.html";

// The version every record carries in R08.
inline constexpr char kRecordVersion[] = "5.7f";

// One line of a score table, or a chat message (table 100: `score` is the
// message's number). The placeholders stand until an answer fills a field.
struct TZorRecord {
  std::int64_t rid = 0;
  int gid = 0;
  std::int64_t score = 0;
  std::string nick = "#";
  std::string country = "#";  // "d-nnn"
  std::string city = "#";
  std::string r07 = "#";  // the sex letter
  std::string r08 = "#";  // the program's version
  std::string r09 = "#";  // chat: time_date_title
  std::string r10 = "#*";  // chat: the text
  std::int64_t place = 0;
  bool operator==(const TZorRecord&) const = default;
};

// The club's anonymous statistics of this game.
struct TZorStat {
  int gid = kGameCode;
  std::int64_t stat1 = 0;  // starts
  std::int64_t stat2 = 0;  // unique starts
  std::int64_t stat3 = 0;  // likes
  std::string stat4 = "#";  // the nick of the last like
  std::array<std::int64_t, 12> statX{};  // 1-6: the sums of R1-R6 of the game lines
  std::int64_t statY = 0;
  std::string statZ = "#";
  bool operator==(const TZorStat&) const = default;
};

// Who a record or a message is sent as: the passport.
struct PassportEntry {
  std::string nick;
  std::string countryCode;  // "d-nnn"
  std::string city;
  char sex = 'M';
};

// `script` is a path below the club server ("club/records") or a whole
// address ("http://…"), as the options' stored addresses give it.

// Up to ten records of `table`, best score first (the chat: newest first).
std::optional<std::vector<TZorRecord>> ReadScoreList(ClubPoster& poster, std::string_view script, int table);
// "Number of games": the records of `table`.
std::optional<std::int64_t> ReadScoreCount(ClubPoster& poster, std::string_view script, int table);
// Up to ten records of `table` around the best one of this nick and city.
std::optional<std::vector<TZorRecord>> ReadNeighbourhood(ClubPoster& poster, std::string_view script, int table,
                                                         std::string_view nick, std::string_view city);
// Writes a cycle's score; the place it took. `gameToken` names the game: the
// server keeps one record per token, so a repeat after a lost answer gives
// the same place and no second record.
std::optional<std::int64_t> WriteScore(ClubPoster& poster, std::string_view script, int table,
                                       const PassportEntry& who, std::int64_t score, std::string_view gameToken);

// Sends a chat message under the passport, on the club member's password
// (`member`, `pw`); `stamp` is time_date_title, `text` already filtered.
// The number the server gave the message.
std::optional<std::int64_t> SendChatMessage(ClubPoster& poster, std::string_view script, const PassportEntry& who,
                                            std::string_view member, std::string_view pw, std::string_view stamp,
                                            std::string_view text);

std::optional<TZorStat> ReadStats(ClubPoster& poster, std::string_view script);
// Counts this start; `unique` for the first start of this installation.
bool CountStart(ClubPoster& poster, std::string_view script, bool unique);
// The like of the club member `member` (password `pw`), shown as `nick`.
bool SendLike(ClubPoster& poster, std::string_view script, std::string_view nick, std::string_view member,
              std::string_view pw);
// The statistics line of a finished game, R1-R12.
bool SendGameLine(ClubPoster& poster, std::string_view script, const std::array<std::int64_t, 12>& line);

// The forms of the requests above that the menu sends without waiting for
// the answer (the same the functions send).
ClubFields ScoreListForm(int table);
ClubFields StatsForm();
ClubFields StartForm(bool unique);
ClubFields GameLineForm(const std::array<std::int64_t, 12>& line);

// --- The club game, settled by the server (account script) ---

// Starts a club game: the server charges it in advance and names it.
std::optional<std::int64_t> StartClubGame(ClubPoster& poster, std::string_view nick, std::string_view pw);

// What the server made of a club game's end: the member's results after
// it; when it completed a cycle, the cycle score's place in the account
// table (else 0) and the Zors it earned; the balance after.
struct ClubGameEnd {
  TZorGame results;
  std::int64_t place = 0;
  std::int64_t reward = 0;
  std::int64_t zors = 0;
  bool operator==(const ClubGameEnd&) const = default;
};
// Ends club game `gameId` with the game's balance. Repeating it after a
// lost answer gives the same answer and changes nothing more.
std::optional<ClubGameEnd> EndClubGame(ClubPoster& poster, std::string_view nick, std::string_view pw,
                                       std::int64_t gameId, std::int64_t balance);

}  // namespace mt
