#include "club/world_tables.h"

#include "club/account_pages.h"
#include "club/results_requests.h"
#include "club/tour_top_ten.h"
#include "records/top_ten_places.h"
#include "util/cp1251.h"

namespace mt {
namespace {

std::string PlaceText(std::int64_t place) {
  std::string text = std::to_string(place);
  text += '.';
  return text;
}

bool Drawn(std::string_view nick) { return nick != "#"; }

std::vector<WorldLine> RecordLines(const std::vector<TZorRecord>& records, const WorldReader* reader) {
  std::vector<WorldLine> lines;
  for (const TZorRecord& record : records) {
    if (!Drawn(record.nick)) continue;
    const bool own = reader && record.nick == reader->nick && record.city == reader->city;
    lines.push_back({PlaceText(record.place), record.country, Cp1251ToUtf8(record.nick), Cp1251ToUtf8(record.city),
                     std::to_string(record.score), own});
  }
  return lines;
}

int TableGid(WorldTable table) {
  switch (table) {
    case WorldTable::AccountScore: return kAccountTable;
    case WorldTable::AndroidScore: return kAndroidTable;
    default: return kWindowsTable;
  }
}

WorldTableView ReadScoreTable(ClubPoster& poster, std::string_view script, WorldTable table,
                              const WorldReader* reader) {
  WorldTableView view;
  const int gid = TableGid(table);
  const std::optional<std::vector<TZorRecord>> list = ReadScoreList(poster, script, gid);
  if (!list) return view;
  view.connected = true;
  view.lines = RecordLines(*list, nullptr);
  view.games = ReadScoreCount(poster, script, gid);
  if (reader) {
    if (const auto around = ReadNeighbourhood(poster, script, gid, reader->nick, reader->city))
      view.around = RecordLines(*around, reader);
  }
  return view;
}

WorldTableView ReadAccountRating(ClubPoster& poster) {
  WorldTableView view;
  const std::optional<std::vector<TZorTop10>> topTen = ReadTopTen(poster);
  if (!topTen) return view;
  view.connected = true;
  for (const TZorTop10& line : *topTen) {
    if (line.nick.empty() || !Drawn(line.nick)) continue;
    view.lines.push_back({PlaceText(static_cast<std::int64_t>(view.lines.size()) + 1), line.country,
                          Cp1251ToUtf8(line.nick), Cp1251ToUtf8(line.city), ClubRatingText(line.rating), false});
  }
  return view;
}

WorldTableView ReadTournament(ClubPoster& poster, TournamentKind kind) {
  WorldTableView view;
  const std::optional<std::vector<TourTopLine>> topTen = ReadTournamentTopTen(poster, kind);
  if (!topTen) return view;
  view.connected = true;
  for (const TourTopLine& line : *topTen)
    if (Drawn(line.nick))
      view.lines.push_back({PlaceText(line.place), line.country, Cp1251ToUtf8(line.nick), Cp1251ToUtf8(line.city),
                            TourValueText(kind, line.value), false});
  return view;
}

WorldTableView ReadLocal(const std::string& path) {
  WorldTableView view;
  view.connected = true;
  const std::optional<TopTenPlaces> places = ReadTopTen(path);
  if (!places) return view;
  for (std::size_t p = 0; p < places->size(); ++p)
    view.lines.push_back({PlaceText(static_cast<std::int64_t>(p) + 1), "", (*places)[p].name, "", (*places)[p].score,
                          false});
  return view;
}

}  // namespace

WorldTable OpeningWorldTable(int lastChosen) {
  return lastChosen >= 2 && lastChosen <= 4 ? static_cast<WorldTable>(lastChosen) : WorldTable::WindowsScore;
}

std::string_view WorldTableTitle(WorldTable table) {
  switch (table) {
    case WorldTable::AccountRating: return FixedTitle(FixedTitleId::AccountRating);
    case WorldTable::AccountScore: return FixedTitle(FixedTitleId::AccountScore);
    case WorldTable::WindowsScore: return FixedTitle(FixedTitleId::WindowsScore);
    case WorldTable::AndroidScore: return FixedTitle(FixedTitleId::AndroidScore);
    case WorldTable::Tournament: return FixedTitle(FixedTitleId::OnlineTournament);
    case WorldTable::LocalWithPc: return FixedTitle(FixedTitleId::LocalGamesWithPc);
    case WorldTable::LocalNet: return FixedTitle(FixedTitleId::NetGames);
  }
  return {};
}

Message ValueHeadOf(WorldTable table, TournamentKind kind) {
  if (table == WorldTable::AccountRating) return msg::RatingClub;
  if (table != WorldTable::Tournament) return msg::Score;
  switch (kind) {
    case TournamentKind::Rating: return msg::RatingClub2;
    case TournamentKind::Deals: return msg::GamesClub;
    case TournamentKind::Score: break;
  }
  return msg::ScoreClub;
}

WorldTableView ReadWorldTable(ClubPoster& poster, std::string_view script, WorldTable table, TournamentKind kind,
                              const std::optional<WorldReader>& member, const WorldReader& passport,
                              const std::string& programFolder) {
  switch (table) {
    case WorldTable::AccountRating: return ReadAccountRating(poster);
    case WorldTable::AccountScore: return ReadScoreTable(poster, script, table, member ? &*member : nullptr);
    case WorldTable::WindowsScore:
    case WorldTable::AndroidScore: return ReadScoreTable(poster, script, table, &passport);
    case WorldTable::Tournament: return ReadTournament(poster, kind);
    case WorldTable::LocalWithPc: return ReadLocal(programFolder + kLocalPlayerListName);
    case WorldTable::LocalNet: return ReadLocal(programFolder + kNetworkPlayerListName);
  }
  return {};
}

}  // namespace mt
