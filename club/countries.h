#pragma once
// The club's country tables: six regions, each a table whose row 0 is
// "Unknown". A member's country is stored and sent as a code "r-nnn" (region
// digit, '-', three-digit row) and as its key, the country's English name in
// at most 15 characters without blanks, since the club's records are
// blank-separated. The rows are made at build time from club/countries.tsv and
// Debian's country names.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mt {

enum class Region { Europe = 1, Asia, NorthAmerica, SouthAmerica, Oceania, Africa };
inline constexpr std::array<Region, 6> kRegions = {Region::Europe,       Region::Asia,    Region::NorthAmerica,
                                                   Region::SouthAmerica, Region::Oceania, Region::Africa};

struct Country {
  std::string_view key;                     // printable ASCII, no blank, '$' or '*'
  std::string_view iso;                     // ISO 3166-1 alpha-2; empty for row 0
  std::array<std::string_view, 10> names;   // UTF-8, by language index (lang/language.h)
};

struct CountryPlace {
  Region region = Region::Europe;
  int row = 0;
  bool operator==(const CountryPlace&) const = default;
};

// A region's rows, row 0 included.
std::span<const Country> CountryTable(Region region);

// Row 0 of the place's region when the row is outside its table.
const Country& CountryAt(CountryPlace place);

// The place a code names: exactly a region digit 1-6, '-' and three digits
// of a row within that region's table. Anything else names the unknown
// country, row 0 of Europe (every region's row 0 is the same).
CountryPlace ParseCountryCode(std::string_view code);
// "1-001"; the row of a place outside its table is written as 0.
std::string CountryCode(CountryPlace place);

// The country with this key; the unknown country's key gives Europe's row 0.
std::optional<CountryPlace> FindCountryKey(std::string_view key);
// The country with this ISO 3166-1 alpha-2 code; none for an empty code.
std::optional<CountryPlace> FindCountryIso(std::string_view iso);

// The country's name in a language; English for a language outside 0-9.
std::string_view CountryName(const Country& country, int language);

}  // namespace mt
