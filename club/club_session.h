#pragma once
// The player's club session while the program runs: whether and how he is
// logged in, and what the account window shows of the club. The functions
// change it through a ClubPoster and name the notice the window shows, if
// any. Texts are code page 1251 bytes, as they travel.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "club/account_requests.h"
#include "club/club_records.h"
#include "lang/language.h"

namespace mt {

enum class AccountState : std::uint8_t {
  LoggedOut = 1,
  LoggedIn = 2,
  // Logged in, and the games' results go to the club's rating.
  RatingGame = 3,
};

struct ClubSession {
  AccountState state = AccountState::LoggedOut;
  // The logged-in member with his profile; while logged out, what the
  // account page holds.
  TZorUser member;
  // What the club said; nothing where the read failed or was not made.
  std::optional<TZorGame> results;
  std::optional<std::int64_t> place;
  std::optional<std::int64_t> memberCount;
  std::optional<std::vector<TZorTop10>> topTen;
  // The profile of the first of the top ten, the President of the Order.
  std::optional<TInfo14> president;
  // JPEG bytes; empty while there is none.
  std::string presidentPhoto;
  std::string ownPhoto;
  bool accountFileExists = false;
  bool operator==(const ClubSession&) const = default;
};

inline bool LoggedIn(const ClubSession& session) { return session.state != AccountState::LoggedOut; }

// Everything the window shows, read when it opens: the top ten, the
// member's own results, place, photo and profile, the member count, and
// the President's profile and photo.
void ReadOnOpening(ClubSession& session, ClubPoster& poster, const std::string& accountFile);

// Logs in with the typed nick and password. On success the member is taken
// over (state 2) and everything about him is read; on failure nothing
// changes and the notice says so.
std::optional<Message> LogInMember(ClubSession& session, ClubPoster& poster, std::string_view nick,
                                   std::string_view pw);

// State 1: the balance and the reserved numbers go back to 0, and what was
// read about the member (results, place, profile, photo) is dropped. The
// page keeps the nick, password and the rest for the next log-in.
void LogOut(ClubSession& session);

// Creates the account of `entries` dated `today` and logs it in (state 2),
// then reads the member count, the member's record, results, place and
// profile. A failure leaves state 1 and the date unknown. The notice says
// how it went either way.
Message CreateMember(ClubSession& session, ClubPoster& poster, const TZorUser& entries, std::string_view today);

// "Play global rating": between states 2 and 3; nothing while logged out.
void SetGlobalRating(ClubSession& session, bool on);

// The account file with the logged-in member's nick and enciphered
// password, for the log-in at start-up. False when nothing was saved.
bool SaveAccountFileOf(ClubSession& session, const std::string& path);
bool DeleteAccountFileOf(ClubSession& session, const std::string& path);

// The member's results and his place in the rating; nothing while logged out.
void ReadOwnResultsAndPlace(ClubSession& session, ClubPoster& poster);
// The top ten, and the President's profile and photo from it.
void ReadTopTenAndPresident(ClubSession& session, ClubPoster& poster);
// The President's profile and photo, for the top ten as it was read.
void ReadPresident(ClubSession& session, ClubPoster& poster);
// The member's own profile and photo.
void ReadOwnProfileAndPhoto(ClubSession& session, ClubPoster& poster);
// The member's balance; "No Connect!" when it cannot be read.
std::optional<Message> ReadOwnBalance(ClubSession& session, ClubPoster& poster);

// Why a transfer cannot even be asked for: more than the known balance,
// nothing, or to the member himself. Nothing when it can.
std::optional<Message> TransferRefusal(const ClubSession& session, std::string_view to, std::int64_t amount);
// Sends a transfer the player confirmed; the balance becomes what the club
// says after it.
Message SendTransfer(ClubSession& session, ClubPoster& poster, std::string_view to, std::int64_t amount);

// Saves the member's profile with his password and reads it back; false
// when the club did not take it.
bool SaveOwnProfile(ClubSession& session, ClubPoster& poster, const TInfo14& info);
// Sends the member's photo and fetches it back as the club serves it.
PhotoAnswer UploadOwnPhoto(ClubSession& session, ClubPoster& poster, std::string_view jpeg);

// The log-in of the saved account at start-up, which runs away from the
// window: the file's presence and the member, when the log-in succeeded.
struct SavedLogIn {
  bool fileFound = false;
  std::optional<TZorUser> member;
  // His results, which the club list's account row shows.
  std::optional<TZorGame> results;
};
SavedLogIn LogInFromAccountFile(ClubPoster& poster, const std::string& path);
// Takes over the member of a saved log-in (state 2). A session that has
// logged in meanwhile stays as it is.
void TakeSavedLogIn(ClubSession& session, const SavedLogIn& saved);

}  // namespace mt
