#include "club/countries.h"

#include <cstddef>

#include "club/country_tables.h"

namespace mt {
namespace {

constexpr int kLanguages = 10;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The place's row, or 0 when the row is outside its region's table.
std::size_t RowWithin(CountryPlace place) {
  const std::size_t rows = CountryTable(place.region).size();
  return place.row >= 0 && static_cast<std::size_t>(place.row) < rows ? static_cast<std::size_t>(place.row) : 0;
}

}  // namespace

std::span<const Country> CountryTable(Region region) {
  return detail::kCountryTables[static_cast<std::size_t>(static_cast<int>(region) - 1)];
}

const Country& CountryAt(CountryPlace place) { return CountryTable(place.region)[RowWithin(place)]; }

CountryPlace ParseCountryCode(std::string_view code) {
  if (code.size() != 5 || code[0] < '1' || code[0] > '6' || code[1] != '-' || !IsDigit(code[2]) ||
      !IsDigit(code[3]) || !IsDigit(code[4]))
    return {};
  const CountryPlace place{static_cast<Region>(code[0] - '0'),
                           (code[2] - '0') * 100 + (code[3] - '0') * 10 + (code[4] - '0')};
  if (static_cast<std::size_t>(place.row) >= CountryTable(place.region).size()) return {};
  return place;
}

std::string CountryCode(CountryPlace place) {
  const auto row = static_cast<int>(RowWithin(place));
  return {static_cast<char>('0' + static_cast<int>(place.region)), '-', static_cast<char>('0' + row / 100),
          static_cast<char>('0' + row / 10 % 10), static_cast<char>('0' + row % 10)};
}

namespace {

template <typename Wanted>
std::optional<CountryPlace> FindCountry(Wanted wanted) {
  for (const Region region : kRegions) {
    const std::span<const Country> table = CountryTable(region);
    for (std::size_t row = 0; row < table.size(); ++row)
      if (wanted(table[row])) return CountryPlace{region, static_cast<int>(row)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<CountryPlace> FindCountryKey(std::string_view key) {
  return FindCountry([key](const Country& country) { return country.key == key; });
}

std::optional<CountryPlace> FindCountryIso(std::string_view iso) {
  if (iso.empty()) return std::nullopt;
  return FindCountry([iso](const Country& country) { return country.iso == iso; });
}

std::string_view CountryName(const Country& country, int language) {
  return country.names[static_cast<std::size_t>(language >= 0 && language < kLanguages ? language : 0)];
}

}  // namespace mt
