#include "club/club_game.h"

#include <cmath>
#include <cstdio>

namespace mt {

std::optional<ClubGameStart> BeginClubGame(ClubPoster& poster, std::string_view nick, std::string_view pw,
                                           const std::function<void(int waitMs)>& failed) {
  const auto results = ReadOwnResults(poster, nick, pw);
  if (!results) {
    failed(0);
    return std::nullopt;
  }
  for (const int waitMs : {2000, 3000, 0}) {
    if (const auto id = StartClubGame(poster, nick, pw)) return ClubGameStart{*id, *results};
    failed(waitMs);
  }
  return std::nullopt;
}

std::int64_t PlaceReward(std::int64_t place) {
  if (place == 1) return 25;
  return place >= 2 && place <= 10 ? 10 : 0;
}

std::string AccountClubRow(std::string_view nick, const TZorGame& results, int mode) {
  std::string row(nick.substr(0, 20));
  row.resize(20, ' ');
  char figures[48];
  if (mode == 2)
    std::snprintf(figures, sizeof figures, "  %7lld  %6lld", static_cast<long long>(results.kon),
                  static_cast<long long>(std::nearbyint(results.rating)));
  else
    std::snprintf(figures, sizeof figures, "    %3lld    %6lld", static_cast<long long>(results.konL),
                  static_cast<long long>(results.score));
  row += figures;
  return row;
}

}  // namespace mt
