#include "club/results_requests.h"

#include "club/results_answers.h"

namespace mt {
namespace {

std::string Number(std::int64_t value) { return std::to_string(value); }

std::string Game(std::string_view name) { return kGameKey + std::string(name); }

// Every record the scripts send back ends in '*', and so does the last
// field of a write.
std::string Closed(std::string_view value) { return std::string(value) + '*'; }

}  // namespace

ClubFields ScoreListForm(int table) { return {{"gid", Number(table)}}; }

ClubFields StatsForm() { return ScoreListForm(kGameCode); }

ClubFields StartForm(bool unique) {
  return {{"gid", Number(kGameCode)}, {"stat1", "1"}, {"stat2", unique ? "1" : "0"}};
}

ClubFields GameLineForm(const std::array<std::int64_t, 12>& line) {
  ClubFields fields{{"gid", Number(kGameCode)}};
  for (std::size_t k = 0; k < line.size(); ++k) {
    std::string name(1, 'R');
    name += Number(static_cast<std::int64_t>(k + 1));
    fields.emplace_back(std::move(name), Number(line[k]));
  }
  return fields;
}

std::optional<std::vector<TZorRecord>> ReadScoreList(ClubPoster& poster, std::string_view script, int table) {
  const auto answer = poster.Post(script, ScoreListForm(table));
  if (!answer) return std::nullopt;
  return ParseScoreList(*answer, table);
}

std::optional<std::int64_t> ReadScoreCount(ClubPoster& poster, std::string_view script, int table) {
  const auto answer = poster.Post(script, {{"rgid", Number(table)}});
  return answer ? LastNumber(*answer) : std::nullopt;
}

std::optional<std::vector<TZorRecord>> ReadNeighbourhood(ClubPoster& poster, std::string_view script, int table,
                                                         std::string_view nick, std::string_view city) {
  const auto answer =
      poster.Post(script, {{"gid", Number(table)}, {"nick", std::string(nick)}, {"city", std::string(city)}});
  if (!answer) return std::nullopt;
  return ParseScoreList(*answer, table);
}

std::optional<std::int64_t> WriteScore(ClubPoster& poster, std::string_view script, int table,
                                       const PassportEntry& who, std::int64_t score, std::string_view gameToken) {
  const auto answer = poster.Post(script, {{"gid", Number(table)},
                                           {"nick", who.nick},
                                           {"city", who.city},
                                           {"country", who.countryCode},
                                           {"score", Number(score)},
                                           {"R7", std::string(1, who.sex)},
                                           {"R8", kRecordVersion},
                                           {"R9", "#"},
                                           {"R10", Closed("#")},
                                           {"game", std::string(gameToken)}});
  return answer ? LastNumber(*answer) : std::nullopt;
}

std::optional<std::int64_t> SendChatMessage(ClubPoster& poster, std::string_view script, const PassportEntry& who,
                                            std::string_view member, std::string_view pw, std::string_view stamp,
                                            std::string_view text) {
  // The server numbers the message; the number sent is only a guess of it.
  const auto answer = poster.Post(script, {{"gid", Number(kChatTable)},
                                           {"nick", who.nick},
                                           {"city", who.city},
                                           {"country", who.countryCode},
                                           {"score", "0"},
                                           {"R7", std::string(1, who.sex)},
                                           {"R8", kRecordVersion},
                                           {"R9", std::string(stamp)},
                                           {"R10", Closed(text)},
                                           {"member", std::string(member)},
                                           {"pw", std::string(pw)}});
  return answer ? LastNumber(*answer) : std::nullopt;
}

std::optional<TZorStat> ReadStats(ClubPoster& poster, std::string_view script) {
  const auto answer = poster.Post(script, StatsForm());
  return answer ? ParseStats(*answer) : std::nullopt;
}

bool CountStart(ClubPoster& poster, std::string_view script, bool unique) {
  const auto answer = poster.Post(script, StartForm(unique));
  return answer && ParseCounted(*answer);
}

bool SendLike(ClubPoster& poster, std::string_view script, std::string_view nick, std::string_view member,
              std::string_view pw) {
  const auto answer = poster.Post(script, {{"gid", Number(kGameCode)},
                                           {"stat3", "1"},
                                           {"stat4", std::string(nick)},
                                           {"member", std::string(member)},
                                           {"pw", std::string(pw)}});
  return answer && ParseCounted(*answer);
}

bool SendGameLine(ClubPoster& poster, std::string_view script, const std::array<std::int64_t, 12>& line) {
  const auto answer = poster.Post(script, GameLineForm(line));
  return answer && ParseCounted(*answer);
}

std::optional<std::int64_t> StartClubGame(ClubPoster& poster, std::string_view nick, std::string_view pw) {
  const auto answer =
      poster.Post(kAccountScriptPath, {{"nick", std::string(nick)}, {"pw", std::string(pw)}, {Game("start"), "0"}});
  if (!answer) return std::nullopt;
  const auto id = LastNumber(*answer);
  if (!id || *id <= 0) return std::nullopt;
  return id;
}

std::optional<ClubGameEnd> EndClubGame(ClubPoster& poster, std::string_view nick, std::string_view pw,
                                       std::int64_t gameId, std::int64_t balance) {
  const auto answer = poster.Post(kAccountScriptPath, {{"nick", std::string(nick)},
                                                       {"pw", std::string(pw)},
                                                       {Game("end"), Number(gameId)},
                                                       {Game("balance"), Number(balance)}});
  return answer ? ParseClubGameEnd(*answer) : std::nullopt;
}

}  // namespace mt
