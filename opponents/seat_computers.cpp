/*
 * Builds one computer player per seat: an expert for each seat set to Expert, and one classic
 * player shared by all the other seats.
 */
#include "opponents/seat_computers.h"

namespace mt {

SeatComputers::SeatComputers(const SeatStrengths& strengths, std::uint64_t gameSeed, int expertSamples) {
  for (int seat = 1; seat <= kSeats; ++seat)
    if (strengths[seat] == ComputerStrength::Expert)
      experts_[seat] = std::make_unique<ExpertComputer>(gameSeed, seat, expertSamples);
}

ComputerPlayer* SeatComputers::Of(int seat) {
  // A seat without an expert gets the shared classic player.
  if (experts_[seat]) return experts_[seat].get();
  return &classic_;
}

void SeatComputers::PlaceAt(Match& match) {
  for (int seat = 1; seat <= kSeats; ++seat) match.computers[seat] = Of(seat);
}

}  // namespace mt
