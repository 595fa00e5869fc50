#pragma once
// A sealed player list whose top ten is known: place k (from 1) is "Top01"
// with 1000 down to "Top10" with 100, place 2 a Cyrillic name.

#include <string>

#include "records/player_list.h"
#include "records/standing.h"

namespace mt::test {

inline std::string TopTenEntry(const std::string& name, int score) {
  std::string entry = name;
  entry.resize(20, ' ');
  const std::string digits = std::to_string(score);
  entry.append(6 - digits.size(), ' ');
  entry += digits;
  return entry;
}

// In code page 1251.
inline std::string TopTenPlaceName(int k) {
  if (k == 2) return "\xC2\xE5\xF0\xE0";  // "Вера"
  std::string name("Top");
  if (k < 10) name += '0';
  name += std::to_string(k);
  return name;
}

inline int TopTenPlaceScore(int k) { return 1100 - 100 * k; }

inline std::string SampleListBytes() {
  PlayerList list;
  for (std::string& member : list.members) member = EmptyMemberLine();
  for (int k = 1; k <= kTopTenLines; ++k)
    list.topTen[static_cast<std::size_t>(k - 1)] = TopTenEntry(TopTenPlaceName(k), TopTenPlaceScore(k));
  list.signature = "\xA7}list of the local club....";
  list.check = "0MT-35lnx0" + std::string(18, '0');
  SealPlayerList(list);
  return ComposePlayerList(list);
}

}  // namespace mt::test
