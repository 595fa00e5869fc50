#include "server/records_script.h"

#include <algorithm>

#include "club/results_requests.h"
#include "server/answers.h"
#include "server/chat_filter.h"
#include "server/club_text.h"
#include "server/member_checks.h"

namespace mt::club {
namespace {

// A cycle is 20 deals, and a deal moves the balance by -5 to +10.
constexpr long long kLeastScore = -100;
constexpr long long kMostScore = 200;
constexpr std::size_t kMostRecordText = 40;
constexpr std::size_t kMostStamp = 40;
constexpr std::size_t kMostChatText = 80;

std::optional<int> Table(std::string_view text) {
  const std::optional<long long> gid = WholeNumber(text, 0, kAccountTable);
  if (!gid || (*gid != kWindowsTable && *gid != kAndroidTable && *gid != kAccountTable && *gid != kChatTable))
    return std::nullopt;
  return static_cast<int>(*gid);
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// "d-nnn": the region's digit and the country's index in it.
bool CountryCode(std::string_view code) {
  return code.size() == 5 && Digit(code[0]) && code[1] == '-' && Digit(code[2]) && Digit(code[3]) && Digit(code[4]);
}

// A write's token; an empty one is none.
bool GameToken(std::string_view token) {
  return token.size() >= 8 && token.size() <= 64 && std::all_of(token.begin(), token.end(), [](char c) {
           return Digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
         });
}

// R10 comes with the '*' that closed it in the old answers.
std::string WithoutClosingStar(std::string text) {
  if (!text.empty() && text.back() == '*') text.pop_back();
  return text;
}

// Who a record is written as, checked, and the program's version (R8).
std::optional<ScoreRecord> Passport(const FormFields& form, int gid) {
  const std::string nick = form.Value("nick"), city = form.Value("city"), country = form.Value("country"),
                    sex = form.Value("R7"), version = form.Value("R8");
  if (!ValidPassportNick(nick) || !ValidPassportCity(city) || !CountryCode(country) || (sex != "M" && sex != "W") ||
      version.size() > kMostRecordText)
    return std::nullopt;
  ScoreRecord r;
  r.gid = gid;
  r.nick = Stored(nick);
  r.city = Stored(city);
  r.country = country;
  r.r07 = sex;
  r.r08 = Stored(version);
  return r;
}

std::string WriteScore(const FormFields& form, ScriptContext& c, int gid) {
  std::optional<ScoreRecord> r = Passport(form, gid);
  const std::optional<long long> score = WholeNumber(form.Value("score"), kLeastScore, kMostScore);
  const std::string r09 = form.Value("R9"), r10 = WithoutClosingStar(form.Value("R10")), game = form.Value("game");
  if (!r || !score || r09.size() > kMostRecordText || r10.size() > kMostRecordText ||
      (!game.empty() && !GameToken(game)))
    return std::string(kFail);
  r->score = *score;
  r->r09 = Stored(r09);
  r->r10 = Stored(r10);
  const std::optional<long long> place = c.store.WriteScore(*r, game);
  return place ? NumberAnswer(*place) : std::string(kFail);
}

std::string WriteChat(const FormFields& form, ScriptContext& c) {
  const std::string member = form.Value("member");
  if (!Authenticated(member, form.Value("pw"), c)) return std::string(kNo);
  std::optional<ScoreRecord> r = Passport(form, kChatTable);
  const std::string stamp = form.Value("R9"), text = WithoutClosingStar(form.Value("R10"));
  if (!r || stamp.size() > kMostStamp || text.empty() || text.size() > kMostChatText) return std::string(kFail);
  r->r09 = Stored(ChatStamp(stamp));
  r->r10 = Stored(ChatText(text));
  const std::optional<long long> number = c.store.WriteChat(*r, member);
  return number ? NumberAnswer(*number) : std::string(kFail);
}

std::string Listed(const std::optional<std::vector<ScoreRecord>>& records) {
  if (!records) return std::string(kFail);
  std::vector<std::vector<std::string>> lines;
  for (const ScoreRecord& r : *records)
    lines.push_back({std::to_string(r.place), std::to_string(r.gid), std::to_string(r.score), Sent(r.nick),
                     Sent(r.country), Sent(r.city), Sent(r.r07), Sent(r.r08), Sent(r.r09), Sent(r.r10)});
  return RecordList(lines);
}

}  // namespace

std::string AnswerRecords(const FormFields& form, ScriptContext& c) {
  if (form.Has("rgid")) {
    const std::optional<int> gid = Table(form.Value("rgid"));
    const long long count = gid ? c.store.ScoreCount(*gid) : -1;
    return count < 0 ? std::string(kFail) : NumberAnswer(count);
  }
  const std::optional<int> gid = Table(form.Value("gid"));
  if (!gid) return std::string(kFail);
  if (form.Has("score")) {
    if (*gid == kAccountTable) return std::string(kFail);
    return *gid == kChatTable ? WriteChat(form, c) : WriteScore(form, c, *gid);
  }
  if (form.Has("nick"))
    return Listed(c.store.ScoresAround(*gid, Stored(form.Value("nick")), Stored(form.Value("city"))));
  return Listed(c.store.TopScores(*gid));
}

}  // namespace mt::club
