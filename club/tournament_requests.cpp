#include "club/tournament_requests.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "club/record_fields.h"

namespace mt {
namespace {

std::string Game(std::string name) {
  name += std::to_string(kGameCode);
  return name;
}

std::string Numbered(std::string_view name, int number) {
  std::string field(name);
  field += std::to_string(number);
  return field;
}

// A refusal ("fail", "no") is a token; records and lists start with '$'.
bool HasRecords(std::string_view answer) { return answer.find('$') != std::string_view::npos; }

bool IsTokenCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The value of a top ten line: a whole number, or a real for the rating.
bool IsValueOf(TournamentKind kind, const std::string& text) {
  return kind == TournamentKind::Rating ? RealNumber(text).has_value() : WholeNumber(text).has_value();
}

// Nick Score Kon Rating Country City Sex IP from field `first` on.
bool TakeClient(const std::vector<std::string>& fields, std::size_t first, TZorClient& client) {
  TakeText(fields, first, client.nick);
  TakeText(fields, first + 4, client.country);
  TakeText(fields, first + 5, client.city);
  TakeFirstByte(fields, first + 6, client.sex);
  TakeText(fields, first + 7, client.ip);
  return TakeWhole(fields, first + 1, client.score) && TakeWhole(fields, first + 2, client.kon) &&
         TakeReal(fields, first + 3, client.rating);
}

}  // namespace

char KindLetter(TournamentKind kind) {
  switch (kind) {
    case TournamentKind::Rating: return 'r';
    case TournamentKind::Deals: return 'k';
    case TournamentKind::Score: break;
  }
  return 's';
}

std::optional<std::vector<TourTopLine>> ReadTournamentTopTen(ClubPoster& poster, TournamentKind kind) {
  std::string field("top10");
  field += KindLetter(kind);
  const std::optional<std::string> answer = poster.Post(kTablesScriptPath, {{Game(field), "0"}, {"nick", "z"}});
  // An empty list is an empty answer; a refusal ("fail") is no list at all.
  if (!answer || (!HasRecords(*answer) && answer->find_first_not_of(" \t\r\n") != std::string::npos))
    return std::nullopt;
  std::vector<TourTopLine> lines;
  for (const std::vector<std::string>& fields : ListRecords(*answer)) {
    TourTopLine line;
    if (fields.size() < 6 || !TakeWhole(fields, 1, line.place) || !IsValueOf(kind, fields[5])) continue;
    TakeText(fields, 2, line.nick);
    TakeText(fields, 3, line.city);
    TakeText(fields, 4, line.country);
    TakeFirstByte(fields, 5, line.sex);
    line.value = fields[5];
    lines.push_back(std::move(line));
  }
  return lines;
}

TZorClient ClearedClient(char sex) {
  TZorClient cleared;
  cleared.sex = sex;
  return cleared;
}

std::optional<TourTables> ReadTourTables(ClubPoster& poster) {
  const std::optional<std::string> answer =
      poster.Post(kTablesScriptPath, {{"readtable310", std::to_string(kGameCode)},
                                      {"gid", std::to_string(kGameCode)}});
  if (!answer) return std::nullopt;
  const std::vector<std::vector<std::string>> records = ListRecords(*answer);
  if (records.empty()) return std::nullopt;
  TourTables tables;
  const std::size_t count = std::min<std::size_t>(records.size(), kTourTables);
  for (std::size_t r = 0; r < count; ++r) {
    const std::vector<std::string>& fields = records[r];
    TZorTable3& table = tables[kTourTables - 1 - r];
    TakeText(fields, 2, table.ip);
    TakeText(fields, 4, table.free);
    TakeText(fields, 6, table.r2);
    if (!TakeWhole(fields, 3, table.port) || !TakeWhole(fields, 5, table.r1)) return std::nullopt;
    for (std::size_t s = 0; s < kTourSeats; ++s)
      if (!TakeClient(fields, 7 + 8 * s, table.seats[s])) return std::nullopt;
  }
  return tables;
}

std::optional<TourServerInfo> ReadServerInfo(ClubPoster& poster) {
  const std::optional<std::string> answer =
      poster.Post(kTablesScriptPath, {{"serverinforead", "0"}, {"gid", std::to_string(kGameCode)}});
  if (!answer) return std::nullopt;
  const auto record = FirstRecord(*answer);
  if (!record) return std::nullopt;
  const std::vector<std::string> fields = SplitFields(*record, ' ');
  TourServerInfo info;
  TakeFirstByte(fields, 1, info.status);
  TakeText(fields, 2, info.text);
  // The club sends nothing as "#".
  if (info.text == "#") info.text.clear();
  std::replace(info.text.begin(), info.text.end(), '_', ' ');
  return info;
}

SeatWriteAnswer WriteSeat(ClubPoster& poster, int table, int seat, SeatCan can, const TZorClient& client,
                          std::string_view nick, std::string_view pw) {
  const std::optional<std::string> answer =
      poster.Post(kTablesScriptPath, {{Numbered("client3on", seat), "0"},
                                      {"gid", std::to_string(kGameCode)},
                                      {"num", std::to_string(table)},
                                      {"can", std::to_string(static_cast<int>(can))},
                                      {Numbered("nick", seat), client.nick},
                                      {Numbered("score", seat), std::to_string(client.score)},
                                      {Numbered("kon", seat), std::to_string(client.kon)},
                                      {Numbered("rating", seat), WriteReal(client.rating)},
                                      {Numbered("country", seat), client.country},
                                      {Numbered("city", seat), client.city},
                                      {Numbered("sex", seat), std::string(1, client.sex)},
                                      {Numbered("ip", seat), client.ip},
                                      {"nick", std::string(nick)},
                                      {"pw", std::string(pw)}});
  if (!answer) return {};
  if (IsToken(*answer, "is")) return {SeatWrite::Taken, {}};
  if (IsToken(*answer, "ip")) return {SeatWrite::SameAddress, {}};
  if (can != SeatCan::Take) return {IsToken(*answer, "ok") ? SeatWrite::Done : SeatWrite::Failed, {}};
  // A seat without a token the connection can carry cannot be played.
  const auto record = FirstRecord(*answer);
  if (!record) return {};
  const std::vector<std::string> fields = SplitFields(*record, ' ');
  if (fields.size() != 2 || fields[0] != "ok" || fields[1].size() != kSeatTokenLength ||
      !std::all_of(fields[1].begin(), fields[1].end(), IsTokenCharacter))
    return {};
  return {SeatWrite::Done, fields[1]};
}

std::optional<TZorClient> ReadSeat(ClubPoster& poster, int table, int seat) {
  const std::optional<std::string> answer =
      poster.Post(kTablesScriptPath, {{Numbered("readclient", seat), "0"},
                                      {"gid", std::to_string(kGameCode)},
                                      {"num", std::to_string(table)}});
  if (!answer) return std::nullopt;
  const auto record = FirstRecord(*answer);
  if (!record) return std::nullopt;
  TZorClient client;
  if (!TakeClient(SplitFields(*record, ' '), 1, client)) return std::nullopt;
  return client;
}

std::optional<TourStanding> ReadOwnStanding(ClubPoster& poster, std::string_view nick) {
  const std::optional<std::string> answer =
      poster.Post(kTablesScriptPath, {{Game("readrating"), "0"}, {"nick", std::string(nick)}});
  if (!answer) return std::nullopt;
  const auto record = FirstRecord(*answer);
  if (!record) return std::nullopt;
  const std::vector<std::string> fields = SplitFields(*record, ' ');
  TourStanding standing;
  if (fields.size() < 3 || !TakeWhole(fields, 1, standing.score) || !TakeWhole(fields, 2, standing.kon) ||
      !TakeReal(fields, 3, standing.rating))
    return std::nullopt;
  // A score of -1 says that the member has no standing yet: he starts at 0,
  // and a game must not start him at -1.
  if (standing.score == -1) standing = {};
  return standing;
}

std::optional<std::int64_t> ReadTourPlace(ClubPoster& poster, TournamentKind kind, double value) {
  std::string command("place");
  command += KindLetter(kind);
  const char* field = kind == TournamentKind::Score ? "score1" : kind == TournamentKind::Rating ? "rating1" : "kon1";
  const std::optional<std::string> answer =
      poster.Post(kTablesScriptPath, {{Game(command), "0"}, {field, WriteReal(value)}});
  return answer ? LastNumber(*answer) : std::nullopt;
}

}  // namespace mt
