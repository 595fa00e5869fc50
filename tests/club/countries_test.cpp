// The club's country tables as the build makes them from the country list and
// Debian's names: their shape, the rows other parts rely on, the keys the
// club's records carry, and the codes members send.

#include "club/countries.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mt {
namespace {

TEST(CountryTables, HaveTheirSizesAndTheUnknownCountryFirst) {
  const std::vector<std::pair<Region, std::size_t>> sizes = {
      {Region::Europe, 49},       {Region::Asia, 52},    {Region::NorthAmerica, 36},
      {Region::SouthAmerica, 15}, {Region::Oceania, 24}, {Region::Africa, 55}};
  for (const auto& [region, size] : sizes) {
    const auto table = CountryTable(region);
    ASSERT_EQ(table.size(), size) << static_cast<int>(region);
    EXPECT_EQ(table[0].key, "Unknown");
    EXPECT_EQ(table[0].iso, "");
    EXPECT_EQ(table[0].names[0], "Unknown");
    EXPECT_EQ(table[0].names[1], "Неизвестная");
  }
}

// A new account starts in Russia; the options window's language list takes
// its flags from fixed rows.
TEST(CountryTables, KeepTheRowsOthersRelyOn) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"1-001", "RU"}, {"1-048", "GB"}, {"1-016", "DE"}, {"1-015", "FR"}, {"1-043", "ES"}, {"1-024", "IT"},
      {"1-010", "CZ"}, {"2-010", "CN"}, {"2-020", "JP"}, {"2-040", "KR"}};
  for (const auto& [code, iso] : rows) EXPECT_EQ(CountryAt(ParseCountryCode(code)).iso, iso) << code;
  EXPECT_EQ(CountryAt(ParseCountryCode("1-001")).key, "Russia");
}

TEST(CountryTables, KnowCountriesByTheClubsKeys) {
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"Russia", "RU"},         {"United_Kingdom", "GB"},  {"Bosnia_Herz.", "BA"}, {"UAE", "AE"},
      {"Antigua-Barbuda", "AG"}, {"Cote_Divoire", "CI"},   {"Turkiye", "TR"},      {"British_Indian", "IO"},
      {"Br._Virgin_Isl.", "VG"}, {"US_Virgin_Isl.", "VI"}, {"South_Korea", "KR"}};
  for (const auto& [key, iso] : keys) {
    const auto place = FindCountryKey(key);
    ASSERT_TRUE(place.has_value()) << key;
    EXPECT_EQ(CountryAt(*place).iso, iso) << key;
  }
}

TEST(CountryTables, GiveEveryCountryAUsableKeyOfItsOwn) {
  std::set<std::string_view> keys;
  std::set<std::string_view> isos;
  for (const Region region : kRegions) {
    const auto table = CountryTable(region);
    for (std::size_t row = 1; row < table.size(); ++row) {
      const Country& country = table[row];
      const std::string code = CountryCode({region, static_cast<int>(row)});
      EXPECT_TRUE(keys.insert(country.key).second) << code << " repeats the key " << country.key;
      EXPECT_TRUE(isos.insert(country.iso).second) << code << " repeats " << country.iso;
      EXPECT_NE(country.key, "Unknown") << code;
      EXPECT_GE(country.key.size(), 1u) << code;
      EXPECT_LE(country.key.size(), 15u) << code << " " << country.key;
      for (const char c : country.key)
        EXPECT_TRUE(c > ' ' && c <= '~' && c != '$' && c != '*') << code << " " << country.key;
      ASSERT_EQ(country.iso.size(), 2u) << code;
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(country.iso[0])) &&
                  std::isupper(static_cast<unsigned char>(country.iso[1])))
          << code;
    }
  }
  EXPECT_EQ(keys.size(), 48u + 51 + 35 + 14 + 23 + 54);
}

bool HasCyrillic(std::string_view utf8) {
  for (std::size_t i = 0; i + 1 < utf8.size(); ++i)
    if (utf8[i] == '\xD0' || utf8[i] == '\xD1') return true;
  return false;
}

TEST(CountryTables, NameEveryCountryInEveryLanguage) {
  for (const Region region : kRegions) {
    const auto table = CountryTable(region);
    for (std::size_t row = 0; row < table.size(); ++row) {
      const std::string code = CountryCode({region, static_cast<int>(row)});
      for (int language = 0; language < 10; ++language)
        EXPECT_FALSE(table[row].names[static_cast<std::size_t>(language)].empty()) << code << " " << language;
      EXPECT_TRUE(HasCyrillic(table[row].names[1])) << code << " " << table[row].names[1];
    }
  }
}

// One country through every language shows that each catalogue fills its
// own column; Türkiye's names are the list's where the catalogues lack them.
TEST(CountryTables, TakeEachLanguagesNameFromItsCatalogue) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> names = {
      {"2-020", {"Japan", "Япония", "Japan", "Japon", "Japón", "日本", "Giappone", "Japonsko", "日本", "일본"}},
      {"1-046", {"Türkiye", "Турция", "Türkei", "Turquie", "Turquía", "土耳其", "Turchia", "Turecko", "トルコ", "튀르키예"}},
  };
  for (const auto& [code, expected] : names) {
    const Country& country = CountryAt(ParseCountryCode(code));
    for (int language = 0; language < 10; ++language)
      EXPECT_EQ(CountryName(country, language), expected[static_cast<std::size_t>(language)]) << code << " " << language;
  }
}

TEST(CountryName, FallsBackToEnglishOutsideTheLanguages) {
  const Country& russia = CountryAt({Region::Europe, 1});
  for (const int language : {-1, 10, 99}) EXPECT_EQ(CountryName(russia, language), russia.names[0]) << language;
}

TEST(ParseCountryCode, ReadsTheRegionAndRow) {
  const std::vector<std::pair<std::string, CountryPlace>> codes = {
      {"1-000", {Region::Europe, 0}},      {"1-001", {Region::Europe, 1}},  {"1-048", {Region::Europe, 48}},
      {"2-051", {Region::Asia, 51}},       {"3-035", {Region::NorthAmerica, 35}},
      {"4-014", {Region::SouthAmerica, 14}}, {"5-023", {Region::Oceania, 23}}, {"6-054", {Region::Africa, 54}},
      {"6-000", {Region::Africa, 0}}};
  for (const auto& [code, place] : codes) EXPECT_EQ(ParseCountryCode(code), place) << code;
}

TEST(ParseCountryCode, GivesTheUnknownCountryForAnythingElse) {
  for (const char* code : {"", "9-001", "1-999", "1-", "x-001", "1-0001", "0-001", "7-001", "1_001", "1-0a1",
                           " 1-001", "1-001 ", "1-049", "2-052", "3-036", "4-015", "5-024", "6-055", "-1-01", "1--01"}) {
    EXPECT_EQ(ParseCountryCode(code), CountryPlace{}) << '"' << code << '"';
    EXPECT_EQ(CountryAt(ParseCountryCode(code)).key, "Unknown") << '"' << code << '"';
  }
}

TEST(CountryCode, WritesEveryPlaceSoThatItReadsBack) {
  for (const Region region : kRegions)
    for (int row = 0; row < static_cast<int>(CountryTable(region).size()); ++row)
      EXPECT_EQ(ParseCountryCode(CountryCode({region, row})), (CountryPlace{region, row})) << CountryCode({region, row});
  EXPECT_EQ(CountryCode({Region::Oceania, 7}), "5-007");
}

TEST(CountryCode, WritesRowZeroForARowOutsideItsTable) {
  for (const CountryPlace place : {CountryPlace{Region::Asia, 52}, CountryPlace{Region::Asia, -1},
                                   CountryPlace{Region::SouthAmerica, 1000}}) {
    EXPECT_EQ(CountryCode(place), std::to_string(static_cast<int>(place.region)) + "-000") << place.row;
    EXPECT_EQ(CountryAt(place).key, "Unknown") << place.row;
  }
}

TEST(FindCountryKey, FindsEveryCountryByItsKeyAndNothingElse) {
  for (const Region region : kRegions) {
    const auto table = CountryTable(region);
    for (int row = 1; row < static_cast<int>(table.size()); ++row)
      EXPECT_EQ(FindCountryKey(table[static_cast<std::size_t>(row)].key), (CountryPlace{region, row}));
  }
  EXPECT_EQ(FindCountryKey("Unknown"), (CountryPlace{Region::Europe, 0}));
  for (const char* key : {"", "russia", "Russia ", "Atlantis", "Russian_Federat"})
    EXPECT_FALSE(FindCountryKey(key).has_value()) << key;
}

}  // namespace
}  // namespace mt
