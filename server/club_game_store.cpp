// The club game's start and end in the store: each one transaction, the
// member's row read to be changed.

#include <soci/connection-pool.h>

#include "club/results_requests.h"
#include "server/club_store.h"
#include "server/settlement.h"
#include "server/store_sql.h"

namespace mt::club {
namespace {

// The member fields a club game needs: the results to settle, the public fields for a score
// record, and the balance before any reward.
struct Player {
  GameResults results;
  std::string nick, city, country, sex;
  long long zors = 0;
};

// ForUpdate(postgres_) is appended to the select, so the row is read for change within the open
// transaction. The fields after kResultColumns are read from index 8 on, so that list must stay
// eight columns long.
std::optional<Player> LockedPlayer(soci::session& sql, const std::string& key, bool postgres) {
  soci::row row;
  sql << "SELECT " << kResultColumns << ", nick, city, country2, sex, zors FROM members WHERE nick_key = :k"
      << ForUpdate(postgres),
      soci::use(key), soci::into(row);
  if (!sql.got_data()) return std::nullopt;
  Player p;
  p.results = ResultsFromRow(row);
  p.nick = row.get<std::string>(8);
  p.city = row.get<std::string>(9);
  p.country = row.get<std::string>(10);
  p.sex = row.get<std::string>(11);
  p.zors = row.get<long long>(12);
  return p;
}

// Writes the results and adds reward to zors in one statement. Unlike ClubStore::SaveResults, it
// leaves r1 and r2 untouched.
void SaveLockedResults(soci::session& sql, const std::string& key, const GameResults& r, long long reward) {
  sql << "UPDATE members SET kon = :a, best = :b, rating = :c, sessions = :d, konl = :e, score = :f,"
         " zors = zors + :z WHERE nick_key = :k",
      soci::use(r.kon), soci::use(r.best), soci::use(r.rating), soci::use(r.sessions), soci::use(r.konl),
      soci::use(r.score), soci::use(reward), soci::use(key);
}

}  // namespace

std::optional<long long> ClubStore::StartClubGame(const std::string& nick) {
  const std::string key = NickKey(nick);
  try {
    soci::session sql(*pool_);
    Transaction tx(sql, postgres_);
    const std::optional<Player> player = LockedPlayer(sql, key, postgres_);
    if (!player) return std::nullopt;
    // The results from Charged are saved in the same transaction as the new open game row, so they
    // commit together or not at all.
    SaveLockedResults(sql, key, Charged(player->results), 0);
    // The id comes from the club_games counter row, not an engine sequence.
    const long long id = NextNumber(sql, "club_games");
    sql << "INSERT INTO club_games (id, nick_key, state) VALUES (:id, :k, 'open')", soci::use(id), soci::use(key);
    tx.Commit();
    return id;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

EndedGame ClubStore::EndClubGame(const std::string& nick, long long game, long long balance) {
  const std::string key = NickKey(nick);
  try {
    soci::session sql(*pool_);
    Transaction tx(sql, postgres_);
    // Taking the game over locks its row: a second end of the same game
    // waits here and then finds it settled.
    soci::statement take = (sql.prepare << "UPDATE club_games SET state = 'settled'"
                                           " WHERE id = :id AND nick_key = :k AND state = 'open'",
                            soci::use(game), soci::use(key));
    take.execute(true);
    // One changed row means this call took the game over. Zero means the id is unknown, belongs to
    // another member, or is already settled.
    if (take.get_affected_rows() != 1) {
      std::string answer;
      sql << "SELECT answer FROM club_games WHERE id = :id AND nick_key = :k AND state = 'settled'", soci::use(game),
          soci::use(key), soci::into(answer);
      if (!sql.got_data()) return {GameEnd::NotFound, {}};
      // A repeated end of a settled game gets the stored answer again, so a retried request sees
      // the same result and nothing is settled twice.
      return {GameEnd::Settled, answer};
    }
    const std::optional<Player> player = LockedPlayer(sql, key, postgres_);
    if (!player) return {GameEnd::NotFound, {}};
    const Settled settled = Settle(player->results, balance);
    long long place = 0, reward = 0;
    // Only a finished cycle writes a score record. Its place sets the reward, and both place and
    // reward stay 0 otherwise.
    if (settled.cycleDone) {
      const ScoreRecord cycle{kAccountTable, settled.cycleScore, player->nick, player->country, player->city,
                              player->sex,   kRecordVersion,     "#",          "#"};
      place = InsertScoreRecord(sql, NextNumber(sql, "score_records"), cycle, {}, {});
      reward = RewardForPlace(place);
    }
    SaveLockedResults(sql, key, settled.results, reward);
    // The reported balance is the one read under the row's lock plus the reward, matching what
    // SaveLockedResults just added.
    const std::string answer = EndAnswer(settled.results, place, reward, player->zors + reward);
    // The answer is kept on the game row for any later end of the same game.
    sql << "UPDATE club_games SET answer = :a WHERE id = :id", soci::use(answer), soci::use(game);
    tx.Commit();
    return {GameEnd::Settled, answer};
  } catch (const std::exception&) {
    // Commit is never reached on an exception, so the take-over is not committed and the caller
    // sees Failed.
    return {GameEnd::Failed, {}};
  }
}

}  // namespace mt::club
