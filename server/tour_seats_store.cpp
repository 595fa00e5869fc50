// The tournament's tables in the store: who sits where, under which token
// and from which address, and whether a table is in play.

#include <soci/connection-pool.h>

#include <algorithm>

#include "server/club_store.h"
#include "server/store_sql.h"

namespace mt::club {
namespace {

// Locks the table's row until the transaction ends, so that the seats of one
// table change one request after another; nothing for no such table.
std::optional<bool> LockedPlaying(soci::session& sql, bool postgres, int table) {
  int playing = 0;
  sql << std::string("SELECT playing FROM tour_tables WHERE table_no = :t") + ForUpdate(postgres), soci::use(table),
      soci::into(playing);
  if (!sql.got_data()) return std::nullopt;
  return playing != 0;
}

struct SeatRow {
  std::string holder, address;  // empty: free
};

std::array<SeatRow, kTourSeats> TableSeats(soci::session& sql, int table) {
  std::array<SeatRow, kTourSeats> seats;
  soci::rowset<soci::row> rows =
      (sql.prepare << "SELECT seat, nick_key, address FROM tour_seats WHERE table_no = :t", soci::use(table));
  for (const soci::row& r : rows)
    seats[static_cast<std::size_t>(r.get<int>(0) - 1)] = {r.get<std::string>(1), r.get<std::string>(2)};
  return seats;
}

// The first seat's holder opened the table: without him it closes.
bool EmptySeat(soci::session& sql, int table, int seat) {
  soci::statement empty = seat == 1
                              ? (sql.prepare << "DELETE FROM tour_seats WHERE table_no = :t", soci::use(table))
                              : (sql.prepare << "DELETE FROM tour_seats WHERE table_no = :t AND seat = :s",
                                 soci::use(table), soci::use(seat));
  empty.execute(true);
  return empty.get_affected_rows() > 0;
}

}  // namespace

std::optional<std::vector<TourTable>> ClubStore::TourTables() {
  try {
    soci::session sql(*pool_);
    std::vector<TourTable> tables;
    soci::rowset<soci::row> rows =
        (sql.prepare << "SELECT t.table_no, t.playing, s.seat, m.nick, m.city, m.country2, m.sex,"
                        " r.score, r.kon, r.rating"
                        " FROM tour_tables t LEFT JOIN tour_seats s ON s.table_no = t.table_no"
                        " LEFT JOIN members m ON m.nick_key = s.nick_key"
                        " LEFT JOIN tour_members r ON r.nick_key = s.nick_key"
                        " ORDER BY t.table_no DESC, s.seat");
    for (const soci::row& r : rows) {
      const int number = r.get<int>(0);
      if (tables.empty() || tables.back().number != number) tables.push_back({number, r.get<int>(1) != 0, {}});
      if (r.get_indicator(2) == soci::i_null || r.get_indicator(3) == soci::i_null) continue;
      TourPlayer p{r.get<std::string>(3), r.get<std::string>(4), r.get<std::string>(5), r.get<std::string>(6)};
      if (r.get_indicator(7) != soci::i_null) {
        p.score = r.get<long long>(7);
        p.kon = r.get<long long>(8);
        p.rating = r.get<double>(9);
      }
      tables.back().seats[static_cast<std::size_t>(r.get<int>(2) - 1)] = std::move(p);
    }
    return tables;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

SeatTake ClubStore::TakeSeat(int table, int seat, const std::string& nick, const std::string& address,
                             const std::string& token, bool anyAddress) {
  const std::string key = NickKey(nick);
  try {
    soci::session sql(*pool_);
    Transaction tx(sql, postgres_);
    const std::optional<bool> playing = LockedPlaying(sql, postgres_, table);
    if (!playing || seat < 1 || seat > kTourSeats) return SeatTake::Failed;
    long long held = 0;
    sql << "SELECT COUNT(*) FROM tour_seats WHERE nick_key = :k", soci::use(key), soci::into(held);
    const auto seats = TableSeats(sql, table);
    const auto wanted = seats.begin() + seat - 1;
    if (*playing || held != 0 || !wanted->holder.empty() ||
        std::any_of(seats.begin(), wanted, [](const SeatRow& s) { return s.holder.empty(); }))
      return SeatTake::Refused;
    const auto sameAddress = [&](const SeatRow& s) { return !s.holder.empty() && s.address == address; };
    if (!anyAddress && std::any_of(seats.begin(), seats.end(), sameAddress)) return SeatTake::SameAddress;
    sql << "INSERT INTO tour_seats (table_no, seat, nick_key, token, address) VALUES (:t, :s, :k, :tok, :a)",
        soci::use(table), soci::use(seat), soci::use(key), soci::use(token), soci::use(address);
    tx.Commit();
    return SeatTake::Taken;
  } catch (const std::exception&) {
    return SeatTake::Failed;
  }
}

bool ClubStore::LeaveSeat(int table, int seat, const std::string& nick, SeatLeave how) {
  const std::string key = NickKey(nick);
  try {
    soci::session sql(*pool_);
    Transaction tx(sql, postgres_);
    const std::optional<bool> playing = LockedPlaying(sql, postgres_, table);
    if (!playing || *playing || seat < 1 || seat > kTourSeats) return false;
    const auto seats = TableSeats(sql, table);
    const std::string& holder = seats[static_cast<std::size_t>(seat - 1)].holder;
    if (holder.empty() || (holder != key && !(how == SeatLeave::Clear && seats[0].holder == key))) return false;
    EmptySeat(sql, table, seat);
    tx.Commit();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<SeatHolder> ClubStore::SeatOfToken(const std::string& token) {
  try {
    soci::session sql(*pool_);
    soci::row row;
    sql << "SELECT s.table_no, s.seat, m.nick FROM tour_seats s JOIN members m ON m.nick_key = s.nick_key"
           " WHERE s.token = :t",
        soci::use(token), soci::into(row);
    if (!sql.got_data()) return std::nullopt;
    return SeatHolder{row.get<int>(0), row.get<int>(1), row.get<std::string>(2)};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool ClubStore::SetTablePlaying(int table, bool playing) {
  const int value = playing ? 1 : 0;
  try {
    soci::session sql(*pool_);
    soci::statement set =
        (sql.prepare << "UPDATE tour_tables SET playing = :p WHERE table_no = :t", soci::use(value), soci::use(table));
    set.execute(true);
    return set.get_affected_rows() == 1;
  } catch (const std::exception&) {
    return false;
  }
}

bool ClubStore::StartTablePlay(int table, const std::array<std::string, kTourSeats>& tokens) {
  try {
    soci::session sql(*pool_);
    Transaction tx(sql, postgres_);
    const std::optional<bool> playing = LockedPlaying(sql, postgres_, table);
    if (!playing || *playing) return false;
    std::array<std::string, kTourSeats> held;
    soci::rowset<soci::row> rows =
        (sql.prepare << "SELECT seat, token FROM tour_seats WHERE table_no = :t", soci::use(table));
    for (const soci::row& r : rows) held[static_cast<std::size_t>(r.get<int>(0) - 1)] = r.get<std::string>(1);
    if (held != tokens) return false;
    sql << "UPDATE tour_tables SET playing = 1 WHERE table_no = :t", soci::use(table);
    tx.Commit();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ClubStore::ClearSeat(int table, int seat) {
  try {
    soci::session sql(*pool_);
    Transaction tx(sql, postgres_);
    if (!LockedPlaying(sql, postgres_, table) || !EmptySeat(sql, table, seat)) return false;
    tx.Commit();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ClubStore::ClearSeatOfToken(int table, const std::string& token) {
  try {
    soci::session sql(*pool_);
    Transaction tx(sql, postgres_);
    if (!LockedPlaying(sql, postgres_, table)) return false;
    int seat = 0;
    sql << "SELECT seat FROM tour_seats WHERE table_no = :t AND token = :k", soci::use(table), soci::use(token),
        soci::into(seat);
    if (!sql.got_data() || !EmptySeat(sql, table, seat)) return false;
    tx.Commit();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace mt::club
