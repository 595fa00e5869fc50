// The game's anonymous statistics in the store: counts that only grow, each
// by an update of its own, and the members who liked the game.

#include <soci/connection-pool.h>

#include "server/club_store.h"
#include "server/store_sql.h"

namespace mt::club {

bool ClubStore::CountStart(bool unique) {
  const int uniqueStart = unique ? 1 : 0;
  try {
    soci::session sql(*pool_);
    sql << "UPDATE game_stats SET starts = starts + 1, unique_starts = unique_starts + :u", soci::use(uniqueStart);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ClubStore::CountLike(const std::string& member, const std::string& shownNick) {
  const std::string key = NickKey(member);
  try {
    soci::session sql(*pool_);
    Transaction tx(sql, postgres_);
    soci::statement like =
        (sql.prepare << "INSERT INTO stat_likes (member) VALUES (:m) ON CONFLICT (member) DO NOTHING", soci::use(key));
    like.execute(true);
    if (like.get_affected_rows() == 1)
      sql << "UPDATE game_stats SET likes = likes + 1, last_like = :n", soci::use(shownNick);
    tx.Commit();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ClubStore::AddGameLine(const std::array<long long, 6>& x) {
  try {
    soci::session sql(*pool_);
    sql << "UPDATE game_stats SET x1 = x1 + :a, x2 = x2 + :b, x3 = x3 + :c, x4 = x4 + :d, x5 = x5 + :e,"
           " x6 = x6 + :f",
        soci::use(x[0]), soci::use(x[1]), soci::use(x[2]), soci::use(x[3]), soci::use(x[4]), soci::use(x[5]);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<GameStats> ClubStore::Stats() {
  try {
    soci::session sql(*pool_);
    soci::row row;
    sql << "SELECT starts, unique_starts, likes, last_like, x1, x2, x3, x4, x5, x6 FROM game_stats", soci::into(row);
    if (!sql.got_data()) return std::nullopt;
    GameStats s;
    s.starts = row.get<long long>(0);
    s.uniqueStarts = row.get<long long>(1);
    s.likes = row.get<long long>(2);
    s.lastLike = row.get<std::string>(3);
    for (std::size_t i = 0; i < s.sums.size(); ++i) s.sums[i] = row.get<long long>(4 + i);
    return s;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace mt::club
