#pragma once
// A received deal laid into this machine's deal state.

#include <string>

#include "core/match.h"
#include "netplay/deal_record.h"

namespace mt::net {

// Takes the record's deck, order and capture values and rule, empties every
// hand and gives the opening hands to the local seats the way the dealing
// machine gave them. The caller then starts the deal (StartDeal with
// continueGame true on the local network), which lays the table from the
// deck. A record with a fault leaves the deal untouched and its fault is
// returned; an empty result means the deal was laid.
std::string ApplyDealRecord(DealState& deal, const DealRecord& record, const GameKind& kind);

}  // namespace mt::net
