#pragma once
// The club game's settlement, as plain arithmetic. A game is charged when it
// starts, as if it ended at its worst balance, so that leaving a game never
// pays; its end takes the charge back and counts the real balance. The
// rating is Kon/20 plus the balance per deal; a cycle is 20 deals.

#include <string>

#include "server/club_store.h"

namespace mt::club {

inline constexpr long long kDealsPerGame = 2;
inline constexpr long long kDealsPerCycle = 20;
// A game's balance lies in this range; the charge is the worst it can be
// counted as.
inline constexpr long long kLeastBalance = -10;
inline constexpr long long kMostBalance = 20;
inline constexpr long long kCharge = -20;
inline constexpr double kRatingLimit = 99.99;

// The results once a game has started: Kon + 2 and the charged rating; the
// cycle stays, so that an abandoned game keeps it.
GameResults Charged(const GameResults& before);

struct Settled {
  GameResults results;
  bool cycleDone = false;
  long long cycleScore = 0;  // the completed cycle's, when it completed
};
// The results of a charged game's end with `balance`.
Settled Settle(const GameResults& charged, long long balance);

// The Zors a completed cycle's place in the club's table earns.
long long RewardForPlace(long long place);

// "$Kon Best Rating Sessions KonL Score R1 R2 Place Reward Zors$", UTF-8.
std::string EndAnswer(const GameResults& results, long long place, long long reward, long long zors);

}  // namespace mt::club
