#pragma once
// The members at the tournament table a game starts at, in the order the
// table shows them, and the names of the files their pictures are kept in.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "club/tournament_requests.h"

namespace mt {

// The tournament seat shown at local seat `local` (1-3) to the member at
// tournament seat `own`: he himself is always local seat 3, the seat after
// his local seat 1.
int TourSeatAtLocal(int own, int local);

// The occupants of local seats 1-3 ([0] is local seat 1); nothing where the
// seat could not be read.
using TableClients = std::array<std::optional<TZorClient>, kTourSeats>;

// Reads seats 1-3 of `table` into local order for the member at `ownSeat`.
TableClients ReadTableClients(ClubPoster& poster, int table, int ownSeat);

// The file name a member's picture is kept under: the nick's letters and
// digits as they are, every other byte as '%' and its two hex digits, then
// ".jpg". A nick can name no other folder, no hidden file and nothing two
// nicks share. Nothing for a free seat, an empty nick or one too long for
// a file name.
std::optional<std::string> SeatPictureName(std::string_view nick);

}  // namespace mt
