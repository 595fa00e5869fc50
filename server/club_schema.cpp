/*
 * Holds the schema as SQL texts and a fixed list of migration steps, versions 1 to 7, which
 * Migrations hands out in order. The steps add tables that reference members by nick_key, seed the
 * club_counters rows that ids are taken from, and insert fixed rows: the game statistics, the ten
 * tournament tables and the single tournament settings row. A database records only the highest
 * version it has run, so a step that has already run is never repeated, and changes belong in a
 * new step with a higher version.
 */
#include "server/club_schema.h"

namespace mt::club {
namespace {

// Every query finds a member by nick_key. The CHECK keeps zors at 0 or more. The profile, result
// and photo columns have defaults, so creating a member writes only the first fields.
constexpr const char* kMembers = R"(CREATE TABLE members (
  nick_key TEXT PRIMARY KEY,
  nick TEXT NOT NULL,
  pw_hash TEXT NOT NULL,
  city TEXT NOT NULL, country1 TEXT NOT NULL, country2 TEXT NOT NULL, sex TEXT NOT NULL,
  email TEXT NOT NULL, dater TEXT NOT NULL, r01 TEXT NOT NULL, r02 TEXT NOT NULL, r03 TEXT NOT NULL,
  zors BIGINT NOT NULL DEFAULT 0 CHECK (zors >= 0), r05 BIGINT NOT NULL DEFAULT 0, r06 BIGINT NOT NULL DEFAULT 0,
  name1 TEXT NOT NULL DEFAULT '', name2 TEXT NOT NULL DEFAULT '', about TEXT NOT NULL DEFAULT '',
  telephone TEXT NOT NULL DEFAULT '', emailo TEXT NOT NULL DEFAULT '', skype TEXT NOT NULL DEFAULT '',
  website TEXT NOT NULL DEFAULT '', ok TEXT NOT NULL DEFAULT '', vk TEXT NOT NULL DEFAULT '',
  telegram TEXT NOT NULL DEFAULT '', facebook TEXT NOT NULL DEFAULT '', twitter TEXT NOT NULL DEFAULT '',
  instagramm TEXT NOT NULL DEFAULT '', youtube TEXT NOT NULL DEFAULT '',
  kon BIGINT NOT NULL DEFAULT 0, best BIGINT NOT NULL DEFAULT 0, rating DOUBLE PRECISION NOT NULL DEFAULT 0,
  sessions BIGINT NOT NULL DEFAULT 0, konl BIGINT NOT NULL DEFAULT 0, score BIGINT NOT NULL DEFAULT 0,
  r1 BIGINT NOT NULL DEFAULT 0, r2 TEXT NOT NULL DEFAULT '#',
  photo TEXT NOT NULL DEFAULT ''
))";

// The score tables and the chat (gid 100) share one table; a chat message's
// number is its score. `game` is a write's token, `member` a message's
// sender.
constexpr const char* kScoreRecords = R"(CREATE TABLE score_records (
  id BIGINT PRIMARY KEY,
  gid INTEGER NOT NULL,
  score BIGINT NOT NULL,
  nick TEXT NOT NULL, country TEXT NOT NULL, city TEXT NOT NULL,
  r07 TEXT NOT NULL, r08 TEXT NOT NULL, r09 TEXT NOT NULL, r10 TEXT NOT NULL,
  game TEXT, member TEXT
))";

// A game is 'open' from its start until it is settled. answer keeps the settled reply, and a
// member's games go with the member.
constexpr const char* kClubGames = R"(CREATE TABLE club_games (
  id BIGINT PRIMARY KEY,
  nick_key TEXT NOT NULL REFERENCES members (nick_key) ON DELETE CASCADE,
  state TEXT NOT NULL CHECK (state IN ('open', 'settled')),
  answer TEXT NOT NULL DEFAULT ''
))";

// Counters for one game per row, keyed by gid. Step 5 inserts the only seeded row.
constexpr const char* kGameStats = R"(CREATE TABLE game_stats (
  gid INTEGER PRIMARY KEY,
  starts BIGINT NOT NULL DEFAULT 0, unique_starts BIGINT NOT NULL DEFAULT 0,
  likes BIGINT NOT NULL DEFAULT 0, last_like TEXT NOT NULL DEFAULT '',
  x1 BIGINT NOT NULL DEFAULT 0, x2 BIGINT NOT NULL DEFAULT 0, x3 BIGINT NOT NULL DEFAULT 0,
  x4 BIGINT NOT NULL DEFAULT 0, x5 BIGINT NOT NULL DEFAULT 0, x6 BIGINT NOT NULL DEFAULT 0
))";

// The tournament: each member's standing (`written` orders equal values by
// the record's age), the seats taken at the ten tables, whether a table is
// in play, and the operator's switch with the text the program shows. A
// member holds one seat at most, which the unique key keeps even between
// racing requests.
constexpr const char* kTourMembers = R"(CREATE TABLE tour_members (
  nick_key TEXT PRIMARY KEY REFERENCES members (nick_key) ON DELETE CASCADE,
  score BIGINT NOT NULL, kon BIGINT NOT NULL, rating DOUBLE PRECISION NOT NULL,
  written BIGINT NOT NULL
))";

// Ten tables of three seats make 30 seats. The primary key allows one member per seat, UNIQUE
// nick_key one seat per member, and UNIQUE token keeps each seat's token distinct.
constexpr const char* kTourSeats = R"(CREATE TABLE tour_seats (
  table_no INTEGER NOT NULL CHECK (table_no BETWEEN 1 AND 10),
  seat INTEGER NOT NULL CHECK (seat BETWEEN 1 AND 3),
  nick_key TEXT NOT NULL UNIQUE REFERENCES members (nick_key) ON DELETE CASCADE,
  token TEXT NOT NULL UNIQUE,
  address TEXT NOT NULL,
  PRIMARY KEY (table_no, seat)
))";

// playing is an integer flag that starts at 0 for each of the ten tables step 7 inserts.
constexpr const char* kTourTables = R"(CREATE TABLE tour_tables (
  table_no INTEGER PRIMARY KEY CHECK (table_no BETWEEN 1 AND 10),
  playing INTEGER NOT NULL DEFAULT 0
))";

// The CHECK on id keeps this a one-row table, and status is only 'Y' or 'N'.
constexpr const char* kTourSettings = R"(CREATE TABLE tour_settings (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  status TEXT NOT NULL CHECK (status IN ('Y', 'N')),
  text TEXT NOT NULL
))";

// Step 3 seeds the counters before the tables that draw ids from them. Its unique index on (gid,
// game) refuses a second record with the same write token in one gid, while rows whose game is
// NULL never collide in either engine. Step 7 adds its own counter row.
const std::vector<Migration> kMigrations = {
    {1, {kMembers}},
    {2, {"CREATE INDEX members_by_rating ON members (rating DESC)"}},
    {3,
     {"CREATE TABLE club_counters (name TEXT PRIMARY KEY, value BIGINT NOT NULL)",
      "INSERT INTO club_counters (name, value) VALUES ('score_records', 0), ('club_games', 0), ('news', 0)",
      kScoreRecords, "CREATE UNIQUE INDEX score_records_by_game ON score_records (gid, game)",
      "CREATE INDEX score_records_by_score ON score_records (gid, score DESC, id)"}},
    {4, {kClubGames}},
    {5,
     {kGameStats, "INSERT INTO game_stats (gid) VALUES (67)",
      "CREATE TABLE stat_likes (member TEXT PRIMARY KEY)"}},
    {6, {"CREATE TABLE news (id BIGINT PRIMARY KEY, added TEXT NOT NULL, text TEXT NOT NULL)"}},
    {7,
     {kTourMembers, "CREATE INDEX tour_members_by_score ON tour_members (score DESC, written)",
      "CREATE INDEX tour_members_by_rating ON tour_members (rating DESC, written)",
      "CREATE INDEX tour_members_by_kon ON tour_members (kon DESC, written)", kTourSeats, kTourTables,
      "INSERT INTO tour_tables (table_no) VALUES (1), (2), (3), (4), (5), (6), (7), (8), (9), (10)", kTourSettings,
      "INSERT INTO tour_settings (id, status, text) VALUES (1, 'Y', 'Welcome to the World Online Tournament!')",
      "INSERT INTO club_counters (name, value) VALUES ('tour_members', 0)"}},
};

}  // namespace

// The span views a vector that lives for the whole program, so callers can keep it.
std::span<const Migration> Migrations() { return kMigrations; }

}  // namespace mt::club
