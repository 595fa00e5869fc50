#include "server/stats_script.h"

#include <algorithm>
#include <array>

#include "club/results_requests.h"
#include "server/answers.h"
#include "server/club_text.h"
#include "server/member_checks.h"

namespace mt::club {
namespace {

constexpr std::string_view kDone = "$ok#";
constexpr long long kMostGames = 100000;

std::string Done(bool ok) { return std::string(ok ? kDone : kFail); }

// R1-R12 of a finished game's line, when every one is a plausible number.
std::optional<std::array<long long, 12>> GameLine(const FormFields& form) {
  std::array<long long, 12> r{};
  for (std::size_t i = 0; i < r.size(); ++i) {
    std::string name(1, 'R');
    name += std::to_string(i + 1);
    const std::optional<long long> v = WholeNumber(form.Value(name), 0, 10 * kMostGames);
    if (!v) return std::nullopt;
    r[i] = *v;
  }
  const bool plausible = r[0] <= kMostGames && r[1] <= 1 && r[2] <= 10 * r[0] && r[3] <= 5 * r[0] &&
                         (r[4] == 0 || r[4] == 2) && r[5] <= 1 &&
                         std::all_of(r.begin() + 6, r.end(), [](long long v) { return v == 0; });
  if (!plausible) return std::nullopt;
  return r;
}

std::string Like(const FormFields& form, ScriptContext& c) {
  const std::string member = form.Value("member");
  if (!Authenticated(member, form.Value("pw"), c)) return std::string(kNo);
  const std::string shown = form.Value("stat4");
  if (!ValidPassportNick(shown)) return std::string(kFail);
  return Done(c.store.CountLike(member, Stored(shown)));
}

std::string Read(ScriptContext& c) {
  const std::optional<GameStats> s = c.store.Stats();
  if (!s) return std::string(kFail);
  std::vector<std::string> fields{std::to_string(s->starts), std::to_string(s->uniqueStarts),
                                  std::to_string(s->likes), Sent(s->lastLike)};
  for (const long long sum : s->sums) fields.push_back(std::to_string(sum));
  // X7-X12 sum fields that are always 0; StatY and StatZ say nothing yet.
  fields.insert(fields.end(), 6, "0");
  fields.push_back("0");
  fields.push_back("#");
  return RecordList({fields});
}

}  // namespace

std::string AnswerStats(const FormFields& form, ScriptContext& c) {
  if (WholeNumber(form.Value("gid"), kGameCode, kGameCode) != kGameCode) return std::string(kFail);
  if (form.Has("stat1")) return Done(c.store.CountStart(form.Value("stat2") == "1"));
  if (form.Has("stat3")) return Like(form, c);
  if (form.Has("R1")) {
    const std::optional<std::array<long long, 12>> line = GameLine(form);
    if (!line) return std::string(kFail);
    return Done(c.store.AddGameLine({(*line)[0], (*line)[1], (*line)[2], (*line)[3], (*line)[4], (*line)[5]}));
  }
  return Read(c);
}

}  // namespace mt::club
