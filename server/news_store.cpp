// The club's news in the store.

#include <soci/connection-pool.h>

#include <chrono>
#include <cstdio>

#include "server/club_store.h"
#include "server/store_sql.h"

namespace mt::club {

namespace {

std::string Today() {
  const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

}  // namespace

std::optional<long long> ClubStore::AddNews(const std::string& text) {
  const std::string added = Today();
  try {
    soci::session sql(*pool_);
    Transaction tx(sql, postgres_);
    const long long number = NextNumber(sql, "news");
    sql << "INSERT INTO news (id, added, text) VALUES (:id, :a, :t)", soci::use(number), soci::use(added),
        soci::use(text);
    tx.Commit();
    return number;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::vector<NewsItem>> ClubStore::LatestNews(int most) {
  try {
    soci::session sql(*pool_);
    std::vector<NewsItem> items;
    soci::rowset<soci::row> rows =
        (sql.prepare << "SELECT id, added, text FROM news ORDER BY id DESC LIMIT :n", soci::use(most));
    for (const soci::row& r : rows)
      items.push_back({r.get<long long>(0), r.get<std::string>(1), r.get<std::string>(2)});
    return items;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace mt::club
