// The score tables and the chat in the store.

#include <soci/connection-pool.h>

#include "club/results_requests.h"
#include "server/club_store.h"
#include "server/store_sql.h"

namespace mt::club {
namespace {

constexpr const char* kRecordColumns = "gid, score, nick, country, city, r07, r08, r09, r10";
constexpr const char* kBestFirst = " ORDER BY score DESC, id";
constexpr long long kListLength = 10;
// How many places above a member's best record his neighbourhood starts.
constexpr long long kPlacesAbove = 4;

std::vector<ScoreRecord> ReadRecords(soci::session& sql, int gid, long long firstPlace) {
  std::vector<ScoreRecord> records;
  const long long skip = firstPlace - 1;
  soci::rowset<soci::row> rows = (sql.prepare << "SELECT " << kRecordColumns << " FROM score_records WHERE gid = :g"
                                              << kBestFirst << " LIMIT :n OFFSET :o",
                                  soci::use(gid), soci::use(kListLength), soci::use(skip));
  for (const soci::row& r : rows)
    records.push_back({r.get<int>(0), r.get<long long>(1), r.get<std::string>(2), r.get<std::string>(3),
                       r.get<std::string>(4), r.get<std::string>(5), r.get<std::string>(6), r.get<std::string>(7),
                       r.get<std::string>(8), firstPlace + static_cast<long long>(records.size())});
  return records;
}

}  // namespace

long long ClubStore::ScoreCount(int gid) {
  try {
    soci::session sql(*pool_);
    long long count = 0;
    sql << "SELECT COUNT(*) FROM score_records WHERE gid = :g", soci::use(gid), soci::into(count);
    return count;
  } catch (const std::exception&) {
    return -1;
  }
}

std::optional<long long> ClubStore::WriteScore(const ScoreRecord& record, const std::string& game) {
  try {
    soci::session sql(*pool_);
    Transaction tx(sql, postgres_);
    // Taken first, so that two writes of one token follow one another and
    // the second finds the first's record.
    const long long id = NextNumber(sql, "score_records");
    if (!game.empty()) {
      long long earlierId = 0, earlierScore = 0;
      sql << "SELECT id, score FROM score_records WHERE gid = :g AND game = :t", soci::use(record.gid),
          soci::use(game), soci::into(earlierId), soci::into(earlierScore);
      if (sql.got_data()) return PlaceOfRecord(sql, record.gid, earlierScore, earlierId);
    }
    const long long place = InsertScoreRecord(sql, id, record, game, {});
    tx.Commit();
    return place;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<long long> ClubStore::WriteChat(const ScoreRecord& message, const std::string& member) {
  try {
    soci::session sql(*pool_);
    Transaction tx(sql, postgres_);
    // The counter's lock holds off every other writer until this message is
    // in, so the newest number read next is final.
    const long long id = NextNumber(sql, "score_records");
    long long newest = 0;
    soci::indicator none = soci::i_ok;
    sql << "SELECT MAX(score) FROM score_records WHERE gid = :g", soci::use(kChatTable), soci::into(newest, none);
    ScoreRecord numbered = message;
    numbered.gid = kChatTable;
    numbered.score = (none == soci::i_null ? 0 : newest) + 1;
    InsertScoreRecord(sql, id, numbered, {}, member);
    tx.Commit();
    return numbered.score;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::vector<ScoreRecord>> ClubStore::TopScores(int gid) {
  try {
    soci::session sql(*pool_);
    return ReadRecords(sql, gid, 1);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::vector<ScoreRecord>> ClubStore::ScoresAround(int gid, const std::string& nick,
                                                                const std::string& city) {
  try {
    soci::session sql(*pool_);
    long long id = 0, score = 0;
    sql << "SELECT id, score FROM score_records WHERE gid = :g AND nick = :n AND city = :c" << kBestFirst
        << " LIMIT 1",
        soci::use(gid), soci::use(nick), soci::use(city), soci::into(id), soci::into(score);
    if (!sql.got_data()) return std::vector<ScoreRecord>{};
    const long long place = PlaceOfRecord(sql, gid, score, id);
    return ReadRecords(sql, gid, std::max(1LL, place - kPlacesAbove));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace mt::club
