#pragma once
// The requests of the club's tournament table script.

#include <optional>
#include <vector>

#include "club/results_requests.h"

namespace mt {

inline constexpr char kTablesScriptPath[] = "club/tables";

// What the tournament's top ten is ordered by.
enum class TournamentKind { Score, Rating, Deals };

// The kind's letter on the wire: "s", "r", "k".
char KindLetter(TournamentKind kind);

// Up to ten lines "$Place Nick City Country R07 Score*" of the tournament's
// top ten by `kind`; a line without a whole place and score, or with fewer
// fields, is left out. Nothing when there was no answer or the answer was a
// refusal; an empty answer is an empty top ten.
std::optional<std::vector<TZorRecord>> ReadTournamentTopTen(ClubPoster& poster, TournamentKind kind);

}  // namespace mt
