#pragma once
// What the store's parts share inside their transactions. Internal to the
// store: it names SOCI.

#include <soci/soci.h>

#include <string>

#include "server/club_store.h"

namespace mt::club {

// One transaction. SQLite takes the write lock at the start, so that two
// writers never meet half-way and one of them has to give up. Rolled back
// unless committed.
class Transaction {
 public:
  Transaction(soci::session& sql, bool postgres);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  soci::session& sql_;
  bool done_ = false;
};

// Nicks are unique whatever their letters' case.
std::string NickKey(std::string nick);

// What a SELECT that reads a row to change it adds: PostgreSQL locks the row
// until the transaction ends; SQLite's transaction holds the whole database.
const char* ForUpdate(bool postgres);

// A member's results as the first columns of a row, in this order.
inline constexpr const char* kResultColumns = "kon, best, rating, sessions, konl, score, r1, r2";
GameResults ResultsFromRow(const soci::row& row);

// The next number of the counter `name`. The counter's row stays locked
// until the transaction ends, so writers that take numbers from one counter
// follow one another.
long long NextNumber(soci::session& sql, const std::string& name);

// Adds a record to its score table under `id`; the record's place.
long long InsertScoreRecord(soci::session& sql, long long id, const ScoreRecord& record, const std::string& game,
                            const std::string& member);
// 1 + the records of the table above the record `id` with `score`: a higher
// score, or the same one written earlier.
long long PlaceOfRecord(soci::session& sql, int gid, long long score, long long id);

}  // namespace mt::club
