#pragma once
// The 8-byte move records of the local network: "hbegin#", "htake##",
// "hputs" + hand digit + slot digit, "hsell" + slot digit + "#", each
// followed by the sending machine's seat digit.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/table_effects.h"
#include "netplay/decoded.h"

namespace mt::net {

inline constexpr std::size_t kMoveLength = 8;

// A move and the seat digit it travels with. The digit steers relaying only:
// a receiver applies the move to its own seat to move, and whether the seat
// fits the connection it came on is for the caller to judge.
struct SeatMove {
  MoveRecord move;
  int seat = 0;
  bool operator==(const SeatMove&) const = default;
};

// Nothing when a field has no single digit on the wire: a seat outside 1-3,
// a hand card or slot outside 1-9. Begin and take carry no slots.
std::optional<std::string> EncodeMove(const SeatMove& move);
// Exactly eight bytes of one of the four moves; the digits are taken as they
// are, and whether the move is legal is the rules' question.
Decoded<SeatMove> DecodeMove(std::string_view bytes);

// The message proper of a move, without the seat: "hbegin#", "htake##",
// "hputs12", "hsell3#". The online records frame the same text.
std::optional<std::string> MoveText(const MoveRecord& move);
// Reads the seven bytes `MoveText` writes.
Decoded<MoveRecord> ParseMoveText(std::string_view text);

}  // namespace mt::net
