#pragma once
// Everything the club keeps: members with their passwords' hashes, profiles,
// results in this game, Zors and photos. One interface over SQLite (one
// file, the default) and PostgreSQL (several server processes sharing one
// database); SQL with parameters only. Texts are kept as UTF-8.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace soci {
class connection_pool;
class session;
}  // namespace soci

namespace mt::club {

struct MemberRecord {
  std::string nick, city, country1, country2, sex, email, dater, r01, r02, r03;
  long long zors = 0, r05 = 0, r06 = 0;
};

// Name1, Name2, About, Telephone, EMailO, Skype, WebSite, OK, VK, Telegram,
// FaceBook, Twitter, Instagramm, YouTube.
using Profile = std::array<std::string, 14>;

struct GameResults {
  long long kon = 0, best = 0;
  double rating = 0;
  long long sessions = 0, konl = 0, score = 0, r1 = 0;
  std::string r2 = "#";
};

struct TopEntry {
  std::string nick, city, country1, country2, sex;
  double rating = 0;
};

enum class Created { Ok, Exists, Failed };
enum class Transfer { Ok, Unknown, Short, Failed };

class ClubStore {
 public:
  // "postgresql://…" for PostgreSQL, anything else is an SQLite file.
  // Brings the schema up to date. Nothing, with the reason, on failure.
  static std::unique_ptr<ClubStore> Open(const std::string& db, int connections, std::string* error);
  ~ClubStore();

  bool IsPostgres() const { return postgres_; }
  int SchemaVersion();

  Created CreateMember(const MemberRecord& member, const std::string& passwordHash);
  std::optional<std::string> PasswordHash(const std::string& nick);
  bool SetPasswordHash(const std::string& nick, const std::string& hash);
  std::optional<MemberRecord> Member(const std::string& nick);
  std::vector<MemberRecord> Members();
  bool RemoveMember(const std::string& nick);
  long long MemberCount();

  std::optional<long long> Zors(const std::string& nick);
  // Moves Zors between two members in one transaction.
  Transfer MoveZors(const std::string& from, const std::string& to, long long amount);
  // The operator's refill; false for an unknown member or a balance that
  // would go below zero.
  bool AddZors(const std::string& nick, long long amount);

  std::optional<Profile> ReadProfile(const std::string& nick);
  bool SaveProfile(const std::string& nick, const Profile& profile);

  std::optional<GameResults> Results(const std::string& nick);
  bool SaveResults(const std::string& nick, const GameResults& results);
  std::vector<TopEntry> TopTen();
  // 1 + the members rated above `rating`.
  long long PlaceOf(double rating);

  bool SavePhoto(const std::string& nick, const std::string& jpeg);
  std::optional<std::string> Photo(const std::string& nick);

 private:
  ClubStore(std::unique_ptr<soci::connection_pool> pool, int size, bool postgres);
  bool Migrate(std::string* error);

  std::unique_ptr<soci::connection_pool> pool_;
  int size_;
  bool postgres_;
};

}  // namespace mt::club
