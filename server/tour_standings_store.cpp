// The tournament's standings and the operator's settings in the store.

#include <soci/connection-pool.h>

#include <cmath>

#include "server/club_store.h"
#include "server/store_sql.h"

namespace mt::club {
namespace {

// A column's name from a closed set, never from a request.
const char* ColumnOf(TourKind kind) {
  switch (kind) {
    case TourKind::Rating: return "rating";
    case TourKind::Kon: return "kon";
    case TourKind::Score: break;
  }
  return "score";
}

}  // namespace

bool ClubStore::WriteStanding(const std::string& nick, long long score, long long kon, double rating) {
  const std::string key = NickKey(nick);
  try {
    soci::session sql(*pool_);
    Transaction tx(sql, postgres_);
    soci::statement update = (sql.prepare << "UPDATE tour_members SET score = :s, kon = :k, rating = :r"
                                             " WHERE nick_key = :n",
                              soci::use(score), soci::use(kon), soci::use(rating), soci::use(key));
    update.execute(true);
    if (update.get_affected_rows() == 0) {
      const long long written = NextNumber(sql, "tour_members");
      sql << "INSERT INTO tour_members (nick_key, score, kon, rating, written) VALUES (:n, :s, :k, :r, :w)",
          soci::use(key), soci::use(score), soci::use(kon), soci::use(rating), soci::use(written);
    }
    tx.Commit();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<TourStanding> ClubStore::Standing(const std::string& nick) {
  const std::string key = NickKey(nick);
  try {
    soci::session sql(*pool_);
    soci::row row;
    sql << "SELECT score, kon, rating FROM tour_members WHERE nick_key = :n", soci::use(key), soci::into(row);
    if (!sql.got_data()) return TourStanding{};
    return TourStanding{true, row.get<long long>(0), row.get<long long>(1), row.get<double>(2)};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

long long ClubStore::TourPlace(TourKind kind, double value) {
  const std::string count = std::string("SELECT COUNT(*) FROM tour_members WHERE ") + ColumnOf(kind) + " > :v";
  try {
    soci::session sql(*pool_);
    long long above = 0;
    if (kind == TourKind::Rating) {
      sql << count, soci::use(value), soci::into(above);
    } else {
      // A whole number is above the value exactly when it is above its floor.
      const long long floor = static_cast<long long>(std::floor(value));
      sql << count, soci::use(floor), soci::into(above);
    }
    return above + 1;
  } catch (const std::exception&) {
    return -1;
  }
}

std::optional<std::vector<TourPlayer>> ClubStore::TourTopTen(TourKind kind) {
  try {
    soci::session sql(*pool_);
    std::vector<TourPlayer> top;
    soci::rowset<soci::row> rows =
        (sql.prepare << std::string("SELECT m.nick, m.city, m.country2, m.sex, t.score, t.kon, t.rating"
                                    " FROM tour_members t JOIN members m ON m.nick_key = t.nick_key ORDER BY t.") +
                            ColumnOf(kind) + " DESC, t.written LIMIT 10");
    for (const soci::row& r : rows)
      top.push_back({r.get<std::string>(0), r.get<std::string>(1), r.get<std::string>(2), r.get<std::string>(3),
                     r.get<long long>(4), r.get<long long>(5), r.get<double>(6)});
    return top;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<TourSettings> ClubStore::ReadTourSettings() {
  try {
    soci::session sql(*pool_);
    soci::row row;
    sql << "SELECT status, text FROM tour_settings WHERE id = 1", soci::into(row);
    if (!sql.got_data()) return std::nullopt;
    return TourSettings{row.get<std::string>(0) == "Y", row.get<std::string>(1)};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool ClubStore::SetTourRunning(bool running) {
  const std::string status = running ? "Y" : "N";
  try {
    soci::session sql(*pool_);
    sql << "UPDATE tour_settings SET status = :s WHERE id = 1", soci::use(status);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ClubStore::SetTourText(const std::string& text) {
  try {
    soci::session sql(*pool_);
    sql << "UPDATE tour_settings SET text = :t WHERE id = 1", soci::use(text);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace mt::club
