#include "club/tour_top_ten.h"

#include "club/account_pages.h"


namespace mt {

double OwnValueOf(const TZorClient& own, TournamentKind kind) {
  switch (kind) {
    case TournamentKind::Rating: return own.rating;
    case TournamentKind::Deals: return static_cast<double>(own.kon);
    case TournamentKind::Score: break;
  }
  return static_cast<double>(own.score);
}

TourTopView ReadTourTopView(ClubPoster& poster, TournamentKind kind, const TZorClient& own) {
  TourTopView view;
  if (std::optional<std::vector<TourTopLine>> lines = ReadTournamentTopTen(poster, kind)) {
    view.connected = true;
    std::erase_if(*lines, [](const TourTopLine& line) { return line.nick == "#"; });
    view.lines = std::move(*lines);
  }
  view.place = ReadTourPlace(poster, kind, OwnValueOf(own, kind));
  return view;
}

std::string TourValueText(TournamentKind kind, const std::string& value) {
  if (kind != TournamentKind::Rating) return value;
  return ClubRatingText(RealNumber(value).value_or(0));
}

std::string PlacePictureName(std::int64_t place) {
  if (place < 1 || place > 10) return {};
  std::string name = place < 10 ? "GPlace0" : "GPlace";
  name += std::to_string(place);
  return name;
}

}  // namespace mt
