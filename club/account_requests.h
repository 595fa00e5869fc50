#pragma once
// The requests of the club's account script and the member's photo. Each
// builds its form, has a ClubPoster send it and reads the answer; every
// failure, of the connection or of the answer, comes back as an empty or
// failed result, never as an exception. Texts are code page 1251 bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "club/club_answers.h"
#include "club/club_records.h"

namespace mt {

// Name and value, in the order they are sent.
using ClubFields = std::vector<std::pair<std::string, std::string>>;

// Sends requests to the club's web server. Paths are relative to the
// server's address ("club/account"), or whole addresses ("http://..."),
// which the remote configuration may give a script. Nothing when no whole
// answer came.
class ClubPoster {
 public:
  virtual ~ClubPoster() = default;
  // A form, posted with the club's User-Agent.
  virtual std::optional<std::string> Post(std::string_view path, const ClubFields& fields) = 0;
  virtual std::optional<std::string> Get(std::string_view path) = 0;
};

inline constexpr char kAccountScriptPath[] = "club/account";
inline constexpr char kPhotoUploadPath[] = "club/photo";
inline constexpr char kPhotoFolderPath[] = "photos/";
// The prefix of this game's fields in the account script.
inline constexpr char kGameKey[] = "crdmerv3";

// Creates the account of `member`: its nick, password, city, countries,
// sex, e-mail and creation date. The reserved fields always go as "xxx" and
// 0, whatever the record holds: a new account starts without Zors.
CreateAnswer CreateAccount(ClubPoster& poster, const TZorUser& member);

// The member with this nick and password, as the club knows it.
std::optional<TZorUser> LogIn(ClubPoster& poster, std::string_view nick, std::string_view pw);

std::optional<std::int64_t> ReadMemberCount(ClubPoster& poster);
// The forms of the member count and of a balance, for requests that do not
// wait for their answer.
ClubFields MemberCountForm();
ClubFields BalanceForm(std::string_view nick);

// The place a rating takes in the club's rating.
std::optional<std::int64_t> ReadPlace(ClubPoster& poster, double rating);

// Nothing when there was no answer; an answer without records is an empty
// top ten.
std::optional<std::vector<TZorTop10>> ReadTopTen(ClubPoster& poster);

// Kon, Best, Rating, Sessions, KonL, Score, R1 and R2 of the member; the
// other fields keep their defaults.
std::optional<TZorGame> ReadOwnResults(ClubPoster& poster, std::string_view nick, std::string_view pw);

bool WriteResults(ClubPoster& poster, std::string_view nick, std::string_view pw, const TZorGame& game);

std::optional<std::int64_t> ReadBalance(ClubPoster& poster, std::string_view nick);

std::optional<TInfo14> ReadProfile(ClubPoster& poster, std::string_view nick);

// Every '$' and '~' in the values becomes a blank: they would break the
// record the profile is read back from.
bool SaveProfile(ClubPoster& poster, std::string_view nick, std::string_view pw, const TInfo14& info);

// A transfer of Zors to another member, done by the server in one step, and
// the sender's balance read again after a transfer that was done (nothing
// when that read failed).
struct TransferResult {
  TransferAnswer answer = TransferAnswer::Failed;
  std::optional<std::int64_t> balance;
  bool operator==(const TransferResult&) const = default;
};
TransferResult TransferZors(ClubPoster& poster, std::string_view nick, std::string_view pw, std::string_view to,
                            std::int64_t amount);

// Sends the JPEG as the member's photo.
PhotoAnswer UploadPhoto(ClubPoster& poster, std::string_view nick, std::string_view pw, std::string_view jpeg);

// The member's photo from the club's photo folder; nothing for an empty
// nick or an answer that is not a JPEG.
std::optional<std::string> DownloadPhoto(ClubPoster& poster, std::string_view nick);

}  // namespace mt
