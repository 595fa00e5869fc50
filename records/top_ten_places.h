#pragma once
// The local top ten of a player list file, as its windows show it.

#include <array>
#include <optional>
#include <string>

#include "records/player_list.h"

namespace mt {

// One place of the top ten, in UTF-8: columns 1-20 (the name) and 21-26
// (the score) of its line, without their filling blanks.
struct TopTenPlace {
  std::string name;
  std::string score;
  bool operator==(const TopTenPlace&) const = default;
};
using TopTenPlaces = std::array<TopTenPlace, kTopTenLines>;

// The places of a player list file; nothing when it cannot be read or is
// incorrect.
std::optional<TopTenPlaces> ReadTopTen(const std::string& path);

}  // namespace mt
