#include "club/account_requests.h"

#include <cmath>

#include "util/path_segment.h"

namespace mt {
namespace {

std::optional<std::string> PostAccount(ClubPoster& poster, const ClubFields& fields) {
  return poster.Post(kAccountScriptPath, fields);
}

std::string Game(std::string_view name) { return kGameKey + std::string(name); }

bool IsJpeg(std::string_view bytes) { return bytes.starts_with("\xFF\xD8\xFF"); }

std::string WithoutFraming(std::string value) {
  for (char& c : value)
    if (c == '$' || c == '~') c = ' ';
  return value;
}

}  // namespace

CreateAnswer CreateAccount(ClubPoster& poster, const TZorUser& member) {
  const auto answer = PostAccount(poster, {{"nick", member.nick},
                                           {"pw", member.pw},
                                           {"city", member.city},
                                           {"country1", member.country1},
                                           {"country2", member.country2},
                                           {"sex", std::string(1, member.sex)},
                                           {"email", member.eMail},
                                           {"dater", member.dateR},
                                           {"R01", "xxx"},
                                           {"R02", "xxx"},
                                           {"R03", "xxx"},
                                           {"R04", "0"},
                                           {"R05", "0"},
                                           {"R06", "0"}});
  return answer ? ParseCreate(*answer) : CreateAnswer::Failed;
}

std::optional<TZorUser> LogIn(ClubPoster& poster, std::string_view nick, std::string_view pw) {
  const auto answer = PostAccount(poster, {{"nick", std::string(nick)}, {"pw", std::string(pw)}, {"label0", "0"}});
  if (!answer) return std::nullopt;
  auto member = ParseLogIn(*answer);
  if (member) {
    member->nick = nick;
    member->pw = pw;
  }
  return member;
}

ClubFields MemberCountForm() { return {{"label1", "0"}}; }

ClubFields BalanceForm(std::string_view nick) { return {{"nick", std::string(nick)}, {"labelzorread", "0"}}; }

std::optional<std::int64_t> ReadMemberCount(ClubPoster& poster) {
  const auto answer = PostAccount(poster, MemberCountForm());
  return answer ? LastNumber(*answer) : std::nullopt;
}

std::optional<std::int64_t> ReadPlace(ClubPoster& poster, double rating) {
  const auto answer = PostAccount(poster, {{Game("rating"), WriteReal(rating)}});
  return answer ? LastNumber(*answer) : std::nullopt;
}

std::optional<std::vector<TZorTop10>> ReadTopTen(ClubPoster& poster) {
  const auto answer = PostAccount(poster, {{Game("kon"), "0"}});
  if (!answer) return std::nullopt;
  return ParseTopTen(*answer);
}

std::optional<TZorGame> ReadOwnResults(ClubPoster& poster, std::string_view nick, std::string_view pw) {
  const auto answer = PostAccount(poster, {{"nick", std::string(nick)}, {"pw", std::string(pw)}, {Game("best"), "0"}});
  return answer ? ParseOwnResults(*answer) : std::nullopt;
}

bool WriteResults(ClubPoster& poster, std::string_view nick, std::string_view pw, const TZorGame& game) {
  // A rating that is not a number would be written as 0 and wipe the
  // member's rating.
  if (!std::isfinite(game.rating)) return false;
  const auto answer = PostAccount(poster, {{"nick", std::string(nick)},
                                           {"pw", std::string(pw)},
                                           {Game("kon"), std::to_string(game.kon)},
                                           {Game("best"), std::to_string(game.best)},
                                           {Game("rating"), WriteReal(game.rating)},
                                           {Game("ses"), std::to_string(game.sessions)},
                                           {Game("konl"), std::to_string(game.konL)},
                                           {Game("score"), std::to_string(game.score)},
                                           {Game("R1"), std::to_string(game.r1)},
                                           {Game("R2"), game.r2}});
  return answer && IsToken(*answer, "ok");
}

std::optional<std::int64_t> ReadBalance(ClubPoster& poster, std::string_view nick) {
  const auto answer = PostAccount(poster, BalanceForm(nick));
  return answer ? ParseBalance(*answer) : std::nullopt;
}

std::optional<TInfo14> ReadProfile(ClubPoster& poster, std::string_view nick) {
  const auto answer = PostAccount(poster, {{"nick", std::string(nick)}, {"labelinforead", "0"}});
  return answer ? ParseProfile(*answer) : std::nullopt;
}

bool SaveProfile(ClubPoster& poster, std::string_view nick, std::string_view pw, const TInfo14& info) {
  const auto answer = PostAccount(poster, {{"nick", std::string(nick)},
                                           {"pw", std::string(pw)},
                                           {"labelinfosave", "0"},
                                           {"namei", WithoutFraming(info.name1)},
                                           {"name2", WithoutFraming(info.name2)},
                                           {"about", WithoutFraming(info.about)},
                                           {"telephone", WithoutFraming(info.telephone)},
                                           {"emailo", WithoutFraming(info.eMailO)},
                                           {"website", WithoutFraming(info.webSite)},
                                           {"skype", WithoutFraming(info.skype)},
                                           {"ok", WithoutFraming(info.ok)},
                                           {"vk", WithoutFraming(info.vk)},
                                           {"telegram", WithoutFraming(info.telegram)},
                                           {"facebook", WithoutFraming(info.faceBook)},
                                           {"twitter", WithoutFraming(info.twitter)},
                                           {"instagramm", WithoutFraming(info.instagramm)},
                                           {"youtube", WithoutFraming(info.youTube)}});
  return answer && IsToken(*answer, "ok");
}

TransferResult TransferZors(ClubPoster& poster, std::string_view nick, std::string_view pw, std::string_view to,
                            std::int64_t amount) {
  const auto answer = PostAccount(poster, {{"nick", std::string(nick)},
                                           {"pw", std::string(pw)},
                                           {"labelzorsend", "0"},
                                           {"to", std::string(to)},
                                           {"R04", std::to_string(amount)}});
  TransferResult result;
  result.answer = answer ? ParseTransfer(*answer) : TransferAnswer::Failed;
  if (result.answer == TransferAnswer::Done) result.balance = ReadBalance(poster, nick);
  return result;
}

PhotoAnswer UploadPhoto(ClubPoster& poster, std::string_view nick, std::string_view pw, std::string_view jpeg) {
  const auto answer = poster.Post(kPhotoUploadPath,
                                  {{"nick", std::string(nick)}, {"pw", std::string(pw)}, {"photo", std::string(jpeg)}});
  return answer ? ParsePhotoUpload(*answer) : PhotoAnswer::Failed;
}

std::optional<std::string> DownloadPhoto(ClubPoster& poster, std::string_view nick) {
  if (nick.empty()) return std::nullopt;
  auto photo = poster.Get(kPhotoFolderPath + PathSegment(nick) + ".jpg");
  if (!photo || !IsJpeg(*photo)) return std::nullopt;
  return photo;
}

}  // namespace mt
