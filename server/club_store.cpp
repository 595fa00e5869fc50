#include "server/club_store.h"

#include <sodium.h>

#include <cstring>
#include <functional>
#include <soci/connection-pool.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include "server/club_schema.h"
#include "server/store_sql.h"

namespace mt::club {
namespace {

// The order must match the Profile indexes: ReadProfile fills entry i from column i, and
// SaveProfile binds p[0] to p[13] to these names in this order.
constexpr const char* kProfileColumns =
    "name1, name2, about, telephone, emailo, skype, website, ok, vk, telegram, facebook, twitter, instagramm, youtube";

// Runs one statement that must change exactly one row, in a transaction of
// its own; false when it changed none or failed.
bool ChangeOneRow(soci::connection_pool& pool, bool postgres,
                  const std::function<soci::statement(soci::session&)>& prepare) {
  try {
    soci::session sql(pool);
    Transaction tx(sql, postgres);
    soci::statement st = prepare(sql);
    st.execute(true);
    // Zero rows means no member has the key. The function returns before Commit, so nothing is
    // committed.
    if (st.get_affected_rows() != 1) return false;
    tx.Commit();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// size_ keeps the connection count that was given to Open.
ClubStore::ClubStore(std::unique_ptr<soci::connection_pool> pool, int size, bool postgres)
    : pool_(std::move(pool)), size_(size), postgres_(postgres) {}

ClubStore::~ClubStore() = default;

std::unique_ptr<ClubStore> ClubStore::Open(const std::string& db, int connections, std::string* error) {
  // Any other text is taken as a SQLite file path.
  const bool postgres = db.starts_with("postgresql://") || db.starts_with("postgres://");
  auto pool = std::make_unique<soci::connection_pool>(static_cast<std::size_t>(connections));
  try {
    for (int i = 0; i < connections; ++i) {
      soci::session& sql = pool->at(static_cast<std::size_t>(i));
      if (postgres) {
        sql.open(*soci::factory_postgresql(), db);
      } else {
        // timeout=30 makes SQLite wait for a lock held by another connection instead of failing at
        // once.
        sql.open(*soci::factory_sqlite3(), "db=" + db + " timeout=30");
        // WAL lets readers work beside a writer, and synchronous=FULL syncs at every commit.
        // foreign_keys is set on each connection, because SQLite applies it per connection and the
        // ON DELETE CASCADE rules depend on it.
        sql << "PRAGMA journal_mode=WAL";
        sql << "PRAGMA synchronous=FULL";
        sql << "PRAGMA foreign_keys=ON";
      }
    }
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
  std::unique_ptr<ClubStore> store(new ClubStore(std::move(pool), connections, postgres));
  // A store whose schema cannot be brought up to date is never returned, and error says why.
  if (!store->Migrate(error)) return nullptr;
  return store;
}

bool ClubStore::Migrate(std::string* error) {
  try {
    soci::session sql(*pool_);
    // Several servers may start together on one PostgreSQL database.
    if (postgres_) sql << "SELECT pg_advisory_lock(67)";
    // The advisory lock is held by this session through every step, so a second server waits and
    // then finds each step already done.
    sql << "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)";
    for (const Migration& m : Migrations()) {
      Transaction tx(sql, postgres_);
      int current = 0;
      soci::indicator ind;
      // The version is read inside each step's transaction, so a step that another process already
      // committed is skipped. An empty table gives NULL, which counts as 0.
      sql << "SELECT MAX(version) FROM schema_version", soci::into(current, ind);
      if (ind == soci::i_null) current = 0;
      if (current >= m.version) continue;
      // Statements run in the order listed. If one throws, the step's version is not written,
      // Migrate returns false, and the step is tried again at the next start.
      for (const char* statement : m.statements) sql << statement;
      sql << "INSERT INTO schema_version (version) VALUES (:v)", soci::use(m.version);
      tx.Commit();
    }
    if (postgres_) sql << "SELECT pg_advisory_unlock(67)";
    return true;
  } catch (const std::exception& e) {
    if (error) *error = std::string("schema: ") + e.what();
    return false;
  }
}

// -1 means the version could not be read, and 0 means no step has run.
int ClubStore::SchemaVersion() {
  try {
    soci::session sql(*pool_);
    int version = 0;
    soci::indicator ind;
    sql << "SELECT MAX(version) FROM schema_version", soci::into(version, ind);
    return ind == soci::i_null ? 0 : version;
  } catch (const std::exception&) {
    return -1;
  }
}

Created ClubStore::CreateMember(const MemberRecord& m, const std::string& passwordHash) {
  try {
    soci::session sql(*pool_);
    Transaction tx(sql, postgres_);
    const std::string key = NickKey(m.nick);
    int existing = 0;
    // The key is counted first, so a nick whose key matches an existing member's is reported as
    // Exists. A concurrent insert of the same key fails on the primary key and comes back as
    // Failed.
    sql << "SELECT COUNT(*) FROM members WHERE nick_key = :k", soci::use(key), soci::into(existing);
    if (existing > 0) return Created::Exists;
    sql << "INSERT INTO members (nick_key, nick, pw_hash, city, country1, country2, sex, email, dater, r01, r02, r03,"
           " zors, r05, r06) VALUES (:k, :n, :h, :c, :c1, :c2, :s, :e, :d, :r1, :r2, :r3, :z, :r5, :r6)",
        soci::use(key), soci::use(m.nick), soci::use(passwordHash), soci::use(m.city), soci::use(m.country1),
        soci::use(m.country2), soci::use(m.sex), soci::use(m.email), soci::use(m.dater), soci::use(m.r01),
        soci::use(m.r02), soci::use(m.r03), soci::use(m.zors), soci::use(m.r05), soci::use(m.r06);
    tx.Commit();
    return Created::Ok;
  } catch (const std::exception&) {
    return Created::Failed;
  }
}

std::optional<std::string> ClubStore::PasswordHash(const std::string& nick) {
  const std::string key = NickKey(nick);
  try {
    soci::session sql(*pool_);
    std::string hash;
    soci::indicator ind = soci::i_null;
    sql << "SELECT pw_hash FROM members WHERE nick_key = :k", soci::use(key), soci::into(hash, ind);
    // got_data, not the indicator, tells whether the member exists.
    if (!sql.got_data()) return std::nullopt;
    return hash;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool ClubStore::SetPasswordHash(const std::string& nick, const std::string& hash) {
  const std::string key = NickKey(nick);
  return ChangeOneRow(*pool_, postgres_, [&](soci::session& sql) -> soci::statement {
    return (sql.prepare << "UPDATE members SET pw_hash = :h WHERE nick_key = :k", soci::use(hash),
                          soci::use(key));
  });
}

namespace {

constexpr const char* kMemberColumns =
    "nick, city, country1, country2, sex, email, dater, r01, r02, r03, zors, r05, r06";

MemberRecord MemberFromRow(const soci::row& r) {
  MemberRecord m;
  m.nick = r.get<std::string>(0);
  m.city = r.get<std::string>(1);
  m.country1 = r.get<std::string>(2);
  m.country2 = r.get<std::string>(3);
  m.sex = r.get<std::string>(4);
  m.email = r.get<std::string>(5);
  m.dater = r.get<std::string>(6);
  m.r01 = r.get<std::string>(7);
  m.r02 = r.get<std::string>(8);
  m.r03 = r.get<std::string>(9);
  m.zors = r.get<long long>(10);
  m.r05 = r.get<long long>(11);
  m.r06 = r.get<long long>(12);
  return m;
}

}  // namespace

std::optional<MemberRecord> ClubStore::Member(const std::string& nick) {
  const std::string key = NickKey(nick);
  try {
    soci::session sql(*pool_);
    soci::row row;
    sql << "SELECT " << kMemberColumns << " FROM members WHERE nick_key = :k", soci::use(key),
        soci::into(row);
    if (!sql.got_data()) return std::nullopt;
    return MemberFromRow(row);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::vector<MemberRecord> ClubStore::Members() {
  std::vector<MemberRecord> all;
  try {
    soci::session sql(*pool_);
    // Sorted by nick_key. A failure partway returns the members read so far.
    soci::rowset<soci::row> rows = (sql.prepare << "SELECT " << kMemberColumns << " FROM members ORDER BY nick_key");
    for (const soci::row& r : rows) all.push_back(MemberFromRow(r));
  } catch (const std::exception&) {
  }
  return all;
}

bool ClubStore::RemoveMember(const std::string& nick) {
  const std::string key = NickKey(nick);
  return ChangeOneRow(*pool_, postgres_, [&](soci::session& sql) -> soci::statement {
    return (sql.prepare << "DELETE FROM members WHERE nick_key = :k", soci::use(key));
  });
}

// -1 means the count failed, which can't be mistaken for a real count.
long long ClubStore::MemberCount() {
  try {
    soci::session sql(*pool_);
    long long count = 0;
    sql << "SELECT COUNT(*) FROM members", soci::into(count);
    return count;
  } catch (const std::exception&) {
    return -1;
  }
}

std::optional<long long> ClubStore::Zors(const std::string& nick) {
  const std::string key = NickKey(nick);
  try {
    soci::session sql(*pool_);
    long long zors = 0;
    sql << "SELECT zors FROM members WHERE nick_key = :k", soci::use(key), soci::into(zors);
    if (!sql.got_data()) return std::nullopt;
    return zors;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

Transfer ClubStore::MoveZors(const std::string& from, const std::string& to, long long amount) {
  // Zero and negative amounts are refused before a session is taken.
  if (amount <= 0) return Transfer::Failed;
  try {
    soci::session sql(*pool_);
    Transaction tx(sql, postgres_);
    const std::string toKey = NickKey(to), fromKey = NickKey(from);
    // Keys are compared, so sending to oneself under another spelling that maps to the same key is
    // refused too.
    if (toKey == fromKey) return Transfer::Failed;
    int recipients = 0;
    sql << "SELECT COUNT(*) FROM members WHERE nick_key = :k", soci::use(toKey), soci::into(recipients);
    // An unknown recipient is found before the sender is charged.
    if (recipients != 1) return Transfer::Unknown;
    // The balance is checked by the update itself, so two transfers racing
    // on one balance cannot both pass.
    soci::statement take = (sql.prepare << "UPDATE members SET zors = zors - :a WHERE nick_key = :k AND zors >= :a2",
                            soci::use(amount), soci::use(fromKey), soci::use(amount));
    take.execute(true);
    // No changed row means the sender is unknown or lacks the amount, and both report Short. With
    // 50 Zors, sending 60 changes nothing.
    if (take.get_affected_rows() != 1) return Transfer::Short;
    soci::statement give = (sql.prepare << "UPDATE members SET zors = zors + :a WHERE nick_key = :k",
                            soci::use(amount), soci::use(toKey));
    give.execute(true);
    // Returning before Commit leaves the sender's charge uncommitted.
    if (give.get_affected_rows() != 1) return Transfer::Unknown;
    tx.Commit();
    return Transfer::Ok;
  } catch (const std::exception&) {
    return Transfer::Failed;
  }
}

bool ClubStore::AddZors(const std::string& nick, long long amount) {
  const std::string key = NickKey(nick);
  return ChangeOneRow(*pool_, postgres_, [&](soci::session& sql) -> soci::statement {
    // The amount is bound twice under two names. A negative amount passes only if the balance
    // stays at 0 or more, so -5 on a balance of 3 changes no row and returns false.
    return (sql.prepare << "UPDATE members SET zors = zors + :a WHERE nick_key = :k AND zors + :a2 >= 0",
                          soci::use(amount), soci::use(key), soci::use(amount));
  });
}

std::optional<Profile> ClubStore::ReadProfile(const std::string& nick) {
  const std::string key = NickKey(nick);
  try {
    soci::session sql(*pool_);
    soci::row row;
    sql << "SELECT " << kProfileColumns << " FROM members WHERE nick_key = :k", soci::use(key),
        soci::into(row);
    if (!sql.got_data()) return std::nullopt;
    Profile profile;
    // Columns are read by position, relying on the kProfileColumns order.
    for (std::size_t i = 0; i < profile.size(); ++i) profile[i] = row.get<std::string>(i);
    return profile;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// An unknown nick changes no row and gives false.
bool ClubStore::SaveProfile(const std::string& nick, const Profile& p) {
  const std::string key = NickKey(nick);
  return ChangeOneRow(*pool_, postgres_, [&](soci::session& sql) -> soci::statement {
    return (sql.prepare << "UPDATE members SET name1 = :a, name2 = :b, about = :c, telephone = :d, emailo = :e,"
                        " skype = :f, website = :g, ok = :h, vk = :i, telegram = :j, facebook = :k2, twitter = :l,"
                        " instagramm = :m, youtube = :n WHERE nick_key = :key",
         soci::use(p[0]), soci::use(p[1]), soci::use(p[2]), soci::use(p[3]), soci::use(p[4]), soci::use(p[5]),
         soci::use(p[6]), soci::use(p[7]), soci::use(p[8]), soci::use(p[9]), soci::use(p[10]), soci::use(p[11]),
         soci::use(p[12]), soci::use(p[13]), soci::use(key));
  });
}

std::optional<GameResults> ClubStore::Results(const std::string& nick) {
  const std::string key = NickKey(nick);
  try {
    soci::session sql(*pool_);
    soci::row row;
    sql << "SELECT " << kResultColumns << " FROM members WHERE nick_key = :k", soci::use(key), soci::into(row);
    if (!sql.got_data()) return std::nullopt;
    return ResultsFromRow(row);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool ClubStore::SaveResults(const std::string& nick, const GameResults& r) {
  const std::string key = NickKey(nick);
  return ChangeOneRow(*pool_, postgres_, [&](soci::session& sql) -> soci::statement {
    // Unlike the club game's save, this one writes r1 and r2 but leaves zors alone.
    return (sql.prepare << "UPDATE members SET kon = :a, best = :b, rating = :c, sessions = :d,"
                                         " konl = :e, score = :f, r1 = :g, r2 = :h WHERE nick_key = :k",
                          soci::use(r.kon), soci::use(r.best), soci::use(r.rating), soci::use(r.sessions),
                          soci::use(r.konl), soci::use(r.score), soci::use(r.r1), soci::use(r.r2),
                          soci::use(key));
  });
}

std::vector<TopEntry> ClubStore::TopTen() {
  std::vector<TopEntry> top;
  try {
    soci::session sql(*pool_);
    soci::rowset<soci::row> rows =
        (sql.prepare << "SELECT nick, city, country1, country2, sex, rating FROM members WHERE kon > 0"
                        " ORDER BY rating DESC, nick_key LIMIT 10");
    for (const soci::row& r : rows)
      top.push_back({r.get<std::string>(0), r.get<std::string>(1), r.get<std::string>(2), r.get<std::string>(3),
                     r.get<std::string>(4), r.get<double>(5)});
  } catch (const std::exception&) {
  }
  return top;
}

long long ClubStore::PlaceOf(double rating) {
  try {
    soci::session sql(*pool_);
    long long above = 0;
    // Only ratings strictly above count, so equal ratings share a place. With ratings 9, 7 and 7,
    // either 7 is at place 2.
    sql << "SELECT COUNT(*) FROM members WHERE kon > 0 AND rating > :r", soci::use(rating), soci::into(above);
    return above + 1;
  } catch (const std::exception&) {
    return -1;
  }
}

bool ClubStore::SavePhoto(const std::string& nick, const std::string& jpeg) {
  const std::string key = NickKey(nick);
  // The encoded length includes the closing NUL, which strlen then cuts off. Three bytes allocate
  // 5 characters and keep 4.
  std::string text(sodium_base64_ENCODED_LEN(jpeg.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  text.resize(std::strlen(text.c_str()));
  return ChangeOneRow(*pool_, postgres_, [&](soci::session& sql) -> soci::statement {
    return (sql.prepare << "UPDATE members SET photo = :p WHERE nick_key = :k", soci::use(text),
                          soci::use(key));
  });
}

std::optional<std::string> ClubStore::Photo(const std::string& nick) {
  const std::string key = NickKey(nick);
  std::string text;
  try {
    soci::session sql(*pool_);
    sql << "SELECT photo FROM members WHERE nick_key = :k", soci::use(key), soci::into(text);
    // An empty photo column, the default, reads as no photo.
    if (!sql.got_data() || text.empty()) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Decoded bytes never outnumber the base64 text, so its size is room enough. length then trims
  // the result.
  std::string jpeg(text.size(), '\0');
  std::size_t length = 0;
  // Text that is not valid base64 gives no photo at all, never partial bytes.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(jpeg.data()), jpeg.size(), text.c_str(), text.size(),
                        nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
    return std::nullopt;
  jpeg.resize(length);
  return jpeg;
}

}  // namespace mt::club
