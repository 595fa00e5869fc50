#include "server/store_sql.h"

#include <algorithm>
#include <cctype>

namespace mt::club {

Transaction::Transaction(soci::session& sql, bool postgres) : sql_(sql) {
  sql_ << (postgres ? "BEGIN" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (done_) return;
  try {
    sql_ << "ROLLBACK";
  } catch (const std::exception&) {
  }
}

void Transaction::Commit() {
  sql_ << "COMMIT";
  done_ = true;
}

std::string NickKey(std::string nick) {
  std::transform(nick.begin(), nick.end(), nick.begin(),
                 [](unsigned char c) { return static_cast<char>(c < 128 ? std::tolower(c) : c); });
  return nick;
}

const char* ForUpdate(bool postgres) { return postgres ? " FOR UPDATE" : ""; }

GameResults ResultsFromRow(const soci::row& row) {
  GameResults r;
  r.kon = row.get<long long>(0);
  r.best = row.get<long long>(1);
  r.rating = row.get<double>(2);
  r.sessions = row.get<long long>(3);
  r.konl = row.get<long long>(4);
  r.score = row.get<long long>(5);
  r.r1 = row.get<long long>(6);
  r.r2 = row.get<std::string>(7);
  return r;
}

long long NextNumber(soci::session& sql, const std::string& name) {
  sql << "UPDATE club_counters SET value = value + 1 WHERE name = :n", soci::use(name);
  long long value = 0;
  sql << "SELECT value FROM club_counters WHERE name = :n", soci::use(name), soci::into(value);
  if (!sql.got_data()) throw std::runtime_error("no counter " + name);
  return value;
}

long long InsertScoreRecord(soci::session& sql, long long id, const ScoreRecord& r, const std::string& game,
                            const std::string& member) {
  soci::indicator gameSet = game.empty() ? soci::i_null : soci::i_ok;
  soci::indicator memberSet = member.empty() ? soci::i_null : soci::i_ok;
  sql << "INSERT INTO score_records (id, gid, score, nick, country, city, r07, r08, r09, r10, game, member)"
         " VALUES (:id, :g, :s, :n, :co, :ci, :r7, :r8, :r9, :r10, :game, :m)",
      soci::use(id), soci::use(r.gid), soci::use(r.score), soci::use(r.nick), soci::use(r.country),
      soci::use(r.city), soci::use(r.r07), soci::use(r.r08), soci::use(r.r09), soci::use(r.r10),
      soci::use(game, gameSet), soci::use(member, memberSet);
  return PlaceOfRecord(sql, r.gid, r.score, id);
}

long long PlaceOfRecord(soci::session& sql, int gid, long long score, long long id) {
  long long above = 0;
  sql << "SELECT COUNT(*) FROM score_records WHERE gid = :g AND (score > :s OR (score = :s2 AND id < :id))",
      soci::use(gid), soci::use(score), soci::use(score), soci::use(id), soci::into(above);
  return above + 1;
}

}  // namespace mt::club
