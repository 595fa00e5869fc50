#include "club/tournament_requests.h"

#include <string>

#include "club/record_fields.h"

namespace mt {

char KindLetter(TournamentKind kind) {
  switch (kind) {
    case TournamentKind::Rating: return 'r';
    case TournamentKind::Deals: return 'k';
    case TournamentKind::Score: break;
  }
  return 's';
}

std::optional<std::vector<TZorRecord>> ReadTournamentTopTen(ClubPoster& poster, TournamentKind kind) {
  std::string field("top10");
  field += KindLetter(kind);
  field += std::to_string(kGameCode);
  const std::optional<std::string> answer = poster.Post(kTablesScriptPath, {{field, "0"}, {"nick", "z"}});
  // An empty list is an empty answer; a refusal ("fail") is no list at all.
  if (!answer || (answer->find('$') == std::string::npos &&
                  answer->find_first_not_of(" \t\r\n") != std::string::npos))
    return std::nullopt;
  std::vector<TZorRecord> lines;
  for (const std::vector<std::string>& fields : ListRecords(*answer)) {
    TZorRecord line;
    line.gid = kGameCode;
    if (fields.size() < 6 || !TakeWhole(fields, 1, line.place) || !TakeWhole(fields, 6, line.score)) continue;
    TakeText(fields, 2, line.nick);
    TakeText(fields, 3, line.city);
    TakeText(fields, 4, line.country);
    TakeText(fields, 5, line.r07);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace mt
