#pragma once
// What the tournament's top ten window shows, without drawing: the ten
// best by a kind and the member's own place by the same kind.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "club/tournament_requests.h"

namespace mt {

// The member's value of `kind`: his score, rating or deals.
double OwnValueOf(const TZorClient& own, TournamentKind kind);

struct TourTopView {
  bool connected = false;  // false: "No Connect" in the list's place
  std::vector<TourTopLine> lines;
  // The member's place; nothing when it could not be read.
  std::optional<std::int64_t> place;
};

// The top ten by `kind`, without entries whose nick is "#", and the place
// of the member's own value.
TourTopView ReadTourTopView(ClubPoster& poster, TournamentKind kind, const TZorClient& own);

// A line's value as the club's pages write it: a rating with three
// decimals after a ',', the score and the deals as they are.
std::string TourValueText(TournamentKind kind, const std::string& value);

// The picture of a place among the ten ("GPlace01" ... "GPlace10"), laid
// over the medal; empty for any other place.
std::string PlacePictureName(std::int64_t place);

}  // namespace mt
