#include "records/top_ten_places.h"

#include <string_view>

#include "util/cp1251.h"

namespace mt {
namespace {

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::optional<TopTenPlaces> ReadTopTen(const std::string& path) {
  const std::optional<PlayerList> list = ReadPlayerListFile(path);
  if (!list) return std::nullopt;
  TopTenPlaces places;
  for (int p = 0; p < kTopTenLines; ++p) {
    const std::string_view line = list->topTen[static_cast<std::size_t>(p)];
    places[static_cast<std::size_t>(p)] = {Cp1251ToUtf8(Trimmed(line.substr(0, 20))),
                                           Cp1251ToUtf8(Trimmed(line.substr(20, 6)))};
  }
  return places;
}

}  // namespace mt
