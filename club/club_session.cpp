#include "club/club_session.h"

#include <algorithm>

#include "club/account_checks.h"
#include "club/account_file.h"

namespace mt {
namespace {

// Nicks are the club's keys whatever their case.
bool SameNick(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// The member as the club knows him, with the password he logged in with.
void TakeMember(ClubSession& session, TZorUser member) {
  member.pwC = EncipherPassword(member.pw);
  session.member = std::move(member);
}

}  // namespace

void ReadOnOpening(ClubSession& session, ClubPoster& poster, const std::string& accountFile) {
  session.accountFileExists = ReadAccountFile(accountFile).has_value();
  session.topTen = ReadTopTen(poster);
  ReadOwnResultsAndPlace(session, poster);
  session.memberCount = ReadMemberCount(poster);
  if (LoggedIn(session)) ReadOwnProfileAndPhoto(session, poster);
  ReadPresident(session, poster);
}

std::optional<Message> LogInMember(ClubSession& session, ClubPoster& poster, std::string_view nick,
                                   std::string_view pw) {
  std::optional<TZorUser> member = LogIn(poster, nick, pw);
  if (!member) return msg::LoginFailed;
  TakeMember(session, std::move(*member));
  // The box is not offered while logged out, so a log-in never starts a
  // rating game.
  session.state = AccountState::LoggedIn;
  ReadOwnResultsAndPlace(session, poster);
  session.memberCount = ReadMemberCount(poster);
  ReadOwnProfileAndPhoto(session, poster);
  if (!session.topTen) session.topTen = ReadTopTen(poster);
  ReadPresident(session, poster);
  return std::nullopt;
}

void LogOut(ClubSession& session) {
  session.state = AccountState::LoggedOut;
  session.member.r04 = 0;
  session.member.r05 = 0;
  session.member.r06 = 0;
  session.member.info = {};
  session.results.reset();
  session.place.reset();
  session.ownPhoto.clear();
}

Message CreateMember(ClubSession& session, ClubPoster& poster, const TZorUser& entries, std::string_view today) {
  TZorUser created = entries;
  created.dateR = today;
  created.r01 = created.r02 = created.r03 = "xxx";
  created.r04 = created.r05 = created.r06 = 0;
  const CreateAnswer answer = CreateAccount(poster, created);
  if (answer != CreateAnswer::Created) {
    session.state = AccountState::LoggedOut;
    session.member = entries;
    session.member.dateR = TZorUser{}.dateR;
    return answer == CreateAnswer::NickTaken ? msg::TheClubAlreadyHasAPlayer : msg::CouldNotCreateAccount;
  }
  session.state = AccountState::LoggedIn;
  TakeMember(session, created);
  session.memberCount = ReadMemberCount(poster);
  if (std::optional<TZorUser> record = LogIn(poster, created.nick, created.pw)) TakeMember(session, *record);
  ReadOwnResultsAndPlace(session, poster);
  if (std::optional<TInfo14> info = ReadProfile(poster, session.member.nick)) session.member.info = *info;
  return msg::YourAccountHasBeenSuccessfullyCreated;
}

void SetGlobalRating(ClubSession& session, bool on) {
  if (LoggedIn(session)) session.state = on ? AccountState::RatingGame : AccountState::LoggedIn;
}

bool SaveAccountFileOf(ClubSession& session, const std::string& path) {
  if (!LoggedIn(session) || !SaveAccountFile(path, {session.member.nick, session.member.pwC})) return false;
  session.accountFileExists = true;
  return true;
}

bool DeleteAccountFileOf(ClubSession& session, const std::string& path) {
  if (!DeleteAccountFile(path)) return false;
  session.accountFileExists = false;
  return true;
}

void ReadOwnResultsAndPlace(ClubSession& session, ClubPoster& poster) {
  if (!LoggedIn(session)) return;
  session.results = ReadOwnResults(poster, session.member.nick, session.member.pw);
  session.place = session.results ? ReadPlace(poster, session.results->rating) : std::nullopt;
}

void ReadTopTenAndPresident(ClubSession& session, ClubPoster& poster) {
  session.topTen = ReadTopTen(poster);
  ReadPresident(session, poster);
}

void ReadPresident(ClubSession& session, ClubPoster& poster) {
  session.president.reset();
  session.presidentPhoto.clear();
  if (!session.topTen || session.topTen->empty()) return;
  const std::string& nick = session.topTen->front().nick;
  session.president = ReadProfile(poster, nick);
  session.presidentPhoto = DownloadPhoto(poster, nick).value_or("");
}

void ReadOwnProfileAndPhoto(ClubSession& session, ClubPoster& poster) {
  session.ownPhoto = DownloadPhoto(poster, session.member.nick).value_or("");
  if (std::optional<TInfo14> info = ReadProfile(poster, session.member.nick)) session.member.info = *info;
}

std::optional<Message> ReadOwnBalance(ClubSession& session, ClubPoster& poster) {
  const std::optional<std::int64_t> balance = ReadBalance(poster, session.member.nick);
  if (!balance) return msg::NoConnectNotice;
  session.member.r04 = *balance;
  return std::nullopt;
}

std::optional<Message> TransferRefusal(const ClubSession& session, std::string_view to, std::int64_t amount) {
  switch (CheckTransfer(amount, session.member.r04)) {
    case TransferCheck::NotEnough: return msg::YouDoNotHaveEnoughZors;
    case TransferCheck::Empty: return msg::ICanNotMakeAnEmpty;
    case TransferCheck::Ready: break;
  }
  // Zors sent to oneself go nowhere; the club refuses them anyway.
  if (SameNick(to, session.member.nick)) return msg::ICanNotMakeAnEmpty;
  return std::nullopt;
}

Message SendTransfer(ClubSession& session, ClubPoster& poster, std::string_view to, std::int64_t amount) {
  const TransferResult result = TransferZors(poster, session.member.nick, session.member.pw, to, amount);
  switch (result.answer) {
    case TransferAnswer::Done:
      if (!result.balance) return msg::NoConnectNotice;
      session.member.r04 = *result.balance;
      return msg::TransferIsSuccessful;
    case TransferAnswer::NoSuchMember: return msg::ThereIsNoClubMemberWith;
    case TransferAnswer::NotEnough:
      // Spent elsewhere since it was read: show what is left.
      ReadOwnBalance(session, poster);
      return msg::YouDoNotHaveEnoughZors;
    case TransferAnswer::Refused: return msg::LoginFailed;
    case TransferAnswer::Failed: break;
  }
  return msg::NoConnectNotice;
}

bool SaveOwnProfile(ClubSession& session, ClubPoster& poster, const TInfo14& info) {
  if (!SaveProfile(poster, session.member.nick, session.member.pw, info)) return false;
  session.member.info = ReadProfile(poster, session.member.nick).value_or(info);
  return true;
}

PhotoAnswer UploadOwnPhoto(ClubSession& session, ClubPoster& poster, std::string_view jpeg) {
  const PhotoAnswer answer = UploadPhoto(poster, session.member.nick, session.member.pw, jpeg);
  if (answer == PhotoAnswer::Done)
    session.ownPhoto = DownloadPhoto(poster, session.member.nick).value_or(std::string(jpeg));
  return answer;
}

SavedLogIn LogInFromAccountFile(ClubPoster& poster, const std::string& path) {
  SavedLogIn saved;
  saved.fileFound = ReadAccountFile(path).has_value();
  if (saved.fileFound) saved.member = LogInSavedAccount(poster, path);
  if (saved.member) saved.results = ReadOwnResults(poster, saved.member->nick, saved.member->pw);
  return saved;
}

void TakeSavedLogIn(ClubSession& session, const SavedLogIn& saved) {
  if (LoggedIn(session)) return;
  session.accountFileExists = saved.fileFound;
  if (!saved.member) return;
  TakeMember(session, *saved.member);
  session.results = saved.results;
  session.state = AccountState::LoggedIn;
}

}  // namespace mt
