#pragma once
// Whole deals between three computer seats, played through the same tick,
// clicks and buttons as the window: seats 1 and 2 are moved by the tick,
// seat 3 clicks its way through the computer's own choice.

#include <array>
#include <cstdint>
#include <vector>

#include "core/match.h"
#include "opponents/seat_computers.h"

namespace mt {

struct MatchPlayOptions {
  int deals = 1000;
  std::uint64_t seed = 1;
  bool figuresHavePoints = false;
  SeatStrengths strengths{};  // every seat classic unless set
  int expertSamples = kExpertSamples;
};

struct SeatTally {
  long points = 0;
  long cards = 0;
  long clubs = 0;
  long specials = 0;
};

struct MatchTally {
  int deals = 0;
  int blocked = 0;  // deals that ended with "No move"
  PerSeat<SeatTally> seats{};
  std::vector<SeatPoints> dealPoints;  // each deal's points, in the order played
  std::vector<double> expertMoveMs;    // the time of every expert seat's move
};

// Seat 3's move made with clicks: choose, put, mark and take, or choose and
// lay, as the match's computer player for seat 3 plans it (the classic one
// when it has none). Does nothing when seat 3 is not to move or has no move.
void PlayerTurn(Match& match);

// Plays one deal from "To Begin" to its score. Returns false if the deal did
// not end within a generous bound of steps (a fault in the rules).
bool PlayDeal(Match& match);

MatchTally PlayDeals(const MatchPlayOptions& options);

}  // namespace mt
