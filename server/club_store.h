#pragma once
// Everything the club keeps: members with their passwords' hashes, profiles,
// results in this game, Zors and photos; the score tables and the chat, the
// club games, the game's statistics and the news. One interface over SQLite (one
// file, the default) and PostgreSQL (several server processes sharing one
// database); SQL with parameters only. Texts are kept as UTF-8.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace soci {
class connection_pool;
class session;
}  // namespace soci

namespace mt::club {

struct MemberRecord {
  std::string nick, city, country1, country2, sex, email, dater, r01, r02, r03;
  long long zors = 0, r05 = 0, r06 = 0;
};

// Name1, Name2, About, Telephone, EMailO, Skype, WebSite, OK, VK, Telegram,
// FaceBook, Twitter, Instagramm, YouTube.
using Profile = std::array<std::string, 14>;

struct GameResults {
  long long kon = 0, best = 0;
  double rating = 0;
  long long sessions = 0, konl = 0, score = 0, r1 = 0;
  std::string r2 = "#";
  bool operator==(const GameResults&) const = default;
};

struct TopEntry {
  std::string nick, city, country1, country2, sex;
  double rating = 0;
};

// A line of a score table, or a chat message (its number the score).
struct ScoreRecord {
  int gid = 0;
  long long score = 0;
  std::string nick, country, city, r07, r08, r09, r10;
  long long place = 0;  // when read
};

struct GameStats {
  long long starts = 0, uniqueStarts = 0, likes = 0;
  std::string lastLike;  // the nick shown with the last like; empty before
  std::array<long long, 6> sums{};  // of R1-R6 of the game lines
};

struct NewsItem {
  long long number = 0;
  std::string added;  // "YYYY-MM-DD", UTC
  std::string text;
};

// A member as the tournament shows him; the country is its code "d-nnn".
struct TourPlayer {
  std::string nick, city, country, sex;
  long long score = 0, kon = 0;
  double rating = 0;
};

inline constexpr int kTourTables = 10;
inline constexpr int kTourSeats = 3;

struct TourTable {
  int number = 0;
  bool playing = false;
  std::array<std::optional<TourPlayer>, kTourSeats> seats;  // nothing: free
};

// What a tournament list is ordered by.
enum class TourKind { Score, Rating, Kon };

struct TourStanding {
  bool recorded = false;  // the member has played in the tournament
  long long score = 0, kon = 0;
  double rating = 0;
};

// Who holds a seat, found by the seat's token.
struct SeatHolder {
  int table = 0, seat = 0;
  std::string nick;
};

struct TourSettings {
  bool running = true;
  std::string text;
};

enum class SeatTake { Taken, Refused, SameAddress, Failed };
// Giving up a seat is its holder's; clearing one is also the first seat's.
enum class SeatLeave { GiveUp, Clear };

enum class Created { Ok, Exists, Failed };
enum class Transfer { Ok, Unknown, Short, Failed };
enum class GameEnd { Settled, NotFound, Failed };
struct EndedGame {
  GameEnd status = GameEnd::Failed;
  std::string answer;  // when settled, now or before
};

class ClubStore {
 public:
  // "postgresql://…" for PostgreSQL, anything else is an SQLite file.
  // Brings the schema up to date. Nothing, with the reason, on failure.
  static std::unique_ptr<ClubStore> Open(const std::string& db, int connections, std::string* error);
  ~ClubStore();

  bool IsPostgres() const { return postgres_; }
  int SchemaVersion();

  Created CreateMember(const MemberRecord& member, const std::string& passwordHash);
  std::optional<std::string> PasswordHash(const std::string& nick);
  bool SetPasswordHash(const std::string& nick, const std::string& hash);
  std::optional<MemberRecord> Member(const std::string& nick);
  std::vector<MemberRecord> Members();
  bool RemoveMember(const std::string& nick);
  long long MemberCount();

  std::optional<long long> Zors(const std::string& nick);
  // Moves Zors between two members in one transaction.
  Transfer MoveZors(const std::string& from, const std::string& to, long long amount);
  // The operator's refill; false for an unknown member or a balance that
  // would go below zero.
  bool AddZors(const std::string& nick, long long amount);

  std::optional<Profile> ReadProfile(const std::string& nick);
  bool SaveProfile(const std::string& nick, const Profile& profile);

  std::optional<GameResults> Results(const std::string& nick);
  // Sets a member's results outright, outside the club game: for seeding a
  // database; no member's command reaches it.
  bool SaveResults(const std::string& nick, const GameResults& results);
  std::vector<TopEntry> TopTen();
  // 1 + the members rated above `rating`.
  long long PlaceOf(double rating);

  bool SavePhoto(const std::string& nick, const std::string& jpeg);
  std::optional<std::string> Photo(const std::string& nick);

  // The club game: the start charges it and gives its number.
  std::optional<long long> StartClubGame(const std::string& nick);
  // Settles the member's open game once, rewarding a completed cycle's place
  // in table 367; a settled game gives its answer again and changes nothing.
  EndedGame EndClubGame(const std::string& nick, long long game, long long balance);

  // The score tables; -1 or nothing on failure.
  long long ScoreCount(int gid);
  // The record's place. When the table already holds the token `game`
  // (unless empty), that record's place, and nothing is written.
  std::optional<long long> WriteScore(const ScoreRecord& record, const std::string& game);
  // A chat message from club member `member`, numbered the newest + 1.
  std::optional<long long> WriteChat(const ScoreRecord& message, const std::string& member);
  // Up to ten records from the top.
  std::optional<std::vector<ScoreRecord>> TopScores(int gid);
  // Up to ten records from four places above the best of `nick` in `city`.
  std::optional<std::vector<ScoreRecord>> ScoresAround(int gid, const std::string& nick, const std::string& city);

  bool CountStart(bool unique);
  // A member's like counts once; a repeat is no failure.
  bool CountLike(const std::string& member, const std::string& shownNick);
  bool AddGameLine(const std::array<long long, 6>& line);
  std::optional<GameStats> Stats();

  // The tournament's tables, table 10 first.
  std::optional<std::vector<TourTable>> TourTables();
  // Seat `seat` of table `table` for member `nick`, taken from `address` under
  // `token`: refused while the table plays, when the seat is taken, a seat
  // before it is free or the member holds one already; SameAddress when
  // another seat of the table came from `address`, unless `anyAddress`.
  SeatTake TakeSeat(int table, int seat, const std::string& nick, const std::string& address,
                    const std::string& token, bool anyAddress);
  // Leaving the first seat frees the whole table; nothing leaves a table in
  // play. False when refused.
  bool LeaveSeat(int table, int seat, const std::string& nick, SeatLeave how);
  // For the game server: who connects with `token`, a table's play, and a
  // seat emptied whoever holds it (the first seat empties the table).
  std::optional<SeatHolder> SeatOfToken(const std::string& token);
  bool SetTablePlaying(int table, bool playing);
  // Marks the table playing only while its three seats are held under
  // `tokens` (seat order) and it is not playing yet, so that a seat given up
  // just before cannot join the game. False when refused or failed.
  bool StartTablePlay(int table, const std::array<std::string, kTourSeats>& tokens);
  bool ClearSeat(int table, int seat);
  // The seat of table `table` held under `token`, emptied as ClearSeat does;
  // false when no seat there is held under it any more.
  bool ClearSeatOfToken(int table, const std::string& token);
  // The game server's record of a member's standing after a game.
  bool WriteStanding(const std::string& nick, long long score, long long kon, double rating);
  std::optional<TourStanding> Standing(const std::string& nick);
  // 1 + the recorded members whose value of `kind` is above `value`; -1 on
  // failure.
  long long TourPlace(TourKind kind, double value);
  // Up to ten, the highest value first, an earlier record first among equals.
  std::optional<std::vector<TourPlayer>> TourTopTen(TourKind kind);
  std::optional<TourSettings> ReadTourSettings();
  bool SetTourRunning(bool running);
  bool SetTourText(const std::string& text);

  std::optional<long long> AddNews(const std::string& text);
  // Newest first.
  std::optional<std::vector<NewsItem>> LatestNews(int most);

 private:
  ClubStore(std::unique_ptr<soci::connection_pool> pool, int size, bool postgres);
  bool Migrate(std::string* error);

  std::unique_ptr<soci::connection_pool> pool_;
  int size_;
  bool postgres_;
};

}  // namespace mt::club
