#pragma once
// Reading the answers of the records and statistics scripts and of the club
// game's end: bytes in, values out.

#include <optional>
#include <string_view>
#include <vector>

#include "club/results_requests.h"

namespace mt {

// Up to ten records "$Place GID Score Nick Country City R07 R08 R09 R10*" of
// `table` (field 2 is not read: the table is the one asked for). A record
// whose place or score is not a number is left out.
std::vector<TZorRecord> ParseScoreList(std::string_view answer, int table);

// "$Stat1 Stat2 Stat3 Stat4 X1 ... X12 StatY StatZ*": the first sixteen
// fields are needed, so a cut answer never shows as zeros.
std::optional<TZorStat> ParseStats(std::string_view answer);

// A start, a like: the text after the last '$', up to the next '#', begins
// with "ok".
bool ParseCounted(std::string_view answer);

// "$Kon Best Rating Sessions KonL Score R1 R2 Place Reward Zors$", all eleven.
std::optional<ClubGameEnd> ParseClubGameEnd(std::string_view answer);

}  // namespace mt
