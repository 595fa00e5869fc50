#include "server/club_schema.h"

namespace mt::club {
namespace {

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

constexpr const char* kClubGames = R"(CREATE TABLE club_games (
  id BIGINT PRIMARY KEY,
  nick_key TEXT NOT NULL REFERENCES members (nick_key) ON DELETE CASCADE,
  state TEXT NOT NULL CHECK (state IN ('open', 'settled')),
  answer TEXT NOT NULL DEFAULT ''
))";

constexpr const char* kGameStats = R"(CREATE TABLE game_stats (
  gid INTEGER PRIMARY KEY,
  starts BIGINT NOT NULL DEFAULT 0, unique_starts BIGINT NOT NULL DEFAULT 0,
  likes BIGINT NOT NULL DEFAULT 0, last_like TEXT NOT NULL DEFAULT '',
  x1 BIGINT NOT NULL DEFAULT 0, x2 BIGINT NOT NULL DEFAULT 0, x3 BIGINT NOT NULL DEFAULT 0,
  x4 BIGINT NOT NULL DEFAULT 0, x5 BIGINT NOT NULL DEFAULT 0, x6 BIGINT NOT NULL DEFAULT 0
))";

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
};

}  // namespace

std::span<const Migration> Migrations() { return kMigrations; }

}  // namespace mt::club
