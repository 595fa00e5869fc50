#pragma once
// The club game of a member who plays for the club's rating: its start, which
// the server charges in advance, its end, which the server settles, and the
// member's row in the main menu's club list. Texts are code page 1251 bytes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "club/results_requests.h"

namespace mt {

// A club game under way: the server's name for it, and the member's results
// as they were before it (the standing the game starts from).
struct ClubGameStart {
  std::int64_t gameId = 0;
  TZorGame results;
  bool operator==(const ClubGameStart&) const = default;
};

// Reads the member's results, then starts the game, trying the start three
// times. `failed` is told after each failure how long to wait before the
// next try (2000 ms, then 3000 ms, then 0: no more tries); a failed read is
// told 0 at once.
std::optional<ClubGameStart> BeginClubGame(ClubPoster& poster, std::string_view nick, std::string_view pw,
                                           const std::function<void(int waitMs)>& failed);

// The Zors a place in the account table earns: 25 for the first, 10 for the
// other nine, none below.
std::int64_t PlaceReward(std::int64_t place);

// The member's row in the club list, not yet shortened: the nick filled to
// 20, then in mode 1 the deals of the current cycle (right-aligned to 3) and
// the cycle's score (to 6) after four blanks each, in mode 2 the deals
// played (to 7) and the rating rounded to an integer (to 6) after two
// blanks each.
std::string AccountClubRow(std::string_view nick, const TZorGame& results, int mode);

}  // namespace mt
