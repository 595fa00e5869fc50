// countrygen: compiles the club's country list with Debian's country names
// (iso-codes) into the C++ tables of the six regions at build time.
//   countrygen LIST ISO_3166-1.json OUT_SOURCE RUS.mo DEU.mo FRA.mo SPA.mo CHI.mo ITA.mo CZE.mo JAP.mo KOR.mo
// The catalogues are iso-codes' translations of the country names, one per
// language after English, in the program's language order. LIST's format is
// described at its top.
// The English name is iso-codes' common name, else its name; another
// language takes the first of the common name, the name and the official name
// that its catalogue translates, unless the list gives it. An unknown or
// repeated country, a country without a name in some language, a key that is
// repeated, too long or not printable ASCII, and a region whose rows do not
// add up all stop the build.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kLanguages = 10;
constexpr std::array<const char*, kLanguages> kLanguageCodes = {"ENG", "RUS", "DEU", "FRA", "SPA",
                                                                "CHI", "ITA", "CZE", "JAP", "KOR"};
constexpr int kRegions = 6;
constexpr std::size_t kKeyLength = 15;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  std::cerr << where << ": " << what << "\n";
  std::exit(1);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "cannot be read");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct IsoCountry {
  // The English names to try, in order: common name, name, official name.
  std::vector<std::string> names;
};

std::map<std::string, IsoCountry> ReadIsoCodes(const std::string& path) {
  const auto json = nlohmann::json::parse(ReadFile(path), nullptr, false);
  if (json.is_discarded() || !json.contains("3166-1") || !json["3166-1"].is_array())
    Fail(path, "is not iso-codes' list of countries");
  std::map<std::string, IsoCountry> countries;
  for (const auto& entry : json["3166-1"]) {
    IsoCountry country;
    for (const char* field : {"common_name", "name", "official_name"})
      if (entry.contains(field) && entry[field].is_string()) country.names.push_back(entry[field].get<std::string>());
    if (!entry.contains("alpha_2") || !entry["alpha_2"].is_string() || country.names.empty())
      Fail(path, "a country without its code or name");
    countries[entry["alpha_2"].get<std::string>()] = country;
  }
  return countries;
}

// A compiled gettext catalogue: each original text with its translation.
std::map<std::string, std::string> ReadCatalogue(const std::string& path) {
  const std::string bytes = ReadFile(path);
  const auto word = [&](std::size_t at, bool swapped) {
    if (at > bytes.size() || bytes.size() - at < 4) Fail(path, "is cut short");
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]));
      value |= byte << (swapped ? 8 * (3 - i) : 8 * i);
    }
    return static_cast<std::size_t>(value);
  };
  const std::size_t magic = word(0, false);
  if (magic != 0x950412de && magic != 0xde120495) Fail(path, "is not a compiled catalogue");
  const bool swapped = magic == 0xde120495;
  const auto text = [&](std::size_t table, std::size_t index) {
    const std::size_t length = word(table + 8 * index, swapped);
    const std::size_t offset = word(table + 8 * index + 4, swapped);
    if (offset > bytes.size() || bytes.size() - offset < length) Fail(path, "has a text outside the file");
    const std::string whole = bytes.substr(offset, length);
    return whole.substr(0, whole.find('\0'));  // the singular of a plural entry
  };
  const std::size_t count = word(8, swapped);
  const std::size_t originals = word(12, swapped);
  const std::size_t translations = word(16, swapped);
  std::map<std::string, std::string> catalogue;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string original = text(originals, i);
    const std::string translation = text(translations, i);
    if (!original.empty() && !translation.empty()) catalogue[original] = translation;
  }
  return catalogue;
}

// The text with the accents of Latin-1 letters dropped; nothing when a
// character is left that is not ASCII.
std::optional<std::string> FoldToAscii(const std::string& text) {
  // U+00C0 to U+00FF; '?' for those without a plain letter.
  static const std::string kLatin1 = "AAAAAA?CEEEEIIIIDNOOOOO?OUUUUY??aaaaaa?ceeeeiiiidnooooo?ouuuuy?y";
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    if (c != 0xC3 || i + 1 == text.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(text[++i]);
    if (next < 0x80 || next > 0xBF || kLatin1[next - 0x80] == '?') return std::nullopt;
    out += kLatin1[next - 0x80];
  }
  return out;
}

std::optional<std::string> KeyOf(const std::string& englishName) {
  auto key = FoldToAscii(englishName);
  if (!key) return std::nullopt;
  for (char& c : *key)
    if (c == ' ') c = '_';
  if (key->size() > kKeyLength) key->resize(kKeyLength);
  while (!key->empty() && key->back() == '_') key->pop_back();
  return key;
}

// The club's records are blank-separated, '$' and '*' frame them.
bool IsUsableKey(const std::string& key) {
  if (key.empty() || key.size() > kKeyLength) return false;
  for (const char c : key)
    if (c <= ' ' || c > '~' || c == '$' || c == '*') return false;
  return true;
}

struct Row {
  std::string key;
  std::string iso;
  std::array<std::string, kLanguages> names;
};

struct Region {
  std::size_t size = 0;
  std::vector<Row> rows;
};

// The fields of a line before its comment.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) {
    if (!field.empty() && field[0] == '#') break;
    if (!field.empty()) fields.push_back(field);
  }
  return fields;
}

class ListReader {
 public:
  ListReader(std::map<std::string, IsoCountry> iso, std::vector<std::map<std::string, std::string>> catalogues)
      : iso_(std::move(iso)), catalogues_(std::move(catalogues)) {}

  std::vector<Region> Read(const std::string& path) {
    std::istringstream in(ReadFile(path));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string where = path + ":" + std::to_string(number);
      const auto fields = Fields(line);
      if (fields.empty()) continue;
      if (fields[0] == "unknown")
        Unknown(fields, where);
      else if (fields[0] == "region")
        StartRegion(fields, where);
      else
        AddCountry(fields, where);
    }
    if (regions_.size() != kRegions) Fail(path, "needs all six regions");
    for (std::size_t r = 0; r < regions_.size(); ++r)
      if (regions_[r].rows.size() != regions_[r].size)
        Fail(path, "region " + std::to_string(r + 1) + " has " + std::to_string(regions_[r].rows.size()) +
                       " rows instead of " + std::to_string(regions_[r].size));
    return regions_;
  }

 private:
  void Unknown(const std::vector<std::string>& fields, const std::string& where) {
    if (!unknown_.key.empty()) Fail(where, "the unknown country is given twice");
    if (fields.size() != kLanguages + 1) Fail(where, "the unknown country needs ten names");
    std::copy(fields.begin() + 1, fields.end(), unknown_.names.begin());
    unknown_.key = fields[1];
    if (!IsUsableKey(unknown_.key)) Fail(where, "the English name of the unknown country is not a key");
    keys_.insert(unknown_.key);
  }

  void StartRegion(const std::vector<std::string>& fields, const std::string& where) {
    if (unknown_.key.empty()) Fail(where, "the unknown country comes before the regions");
    if (fields.size() != 3 || fields[1] != std::to_string(regions_.size() + 1))
      Fail(where, "expected region " + std::to_string(regions_.size() + 1) + " and its number of rows");
    Region region;
    try {
      region.size = std::stoul(fields[2]);
    } catch (const std::exception&) {
      Fail(where, "the number of rows is not a number");
    }
    region.rows.push_back(unknown_);
    regions_.push_back(region);
  }

  void AddCountry(const std::vector<std::string>& fields, const std::string& where) {
    if (regions_.empty()) Fail(where, "a country before the first region");
    const std::string& iso = fields[0];
    const auto found = iso_.find(iso);
    if (found == iso_.end()) Fail(where, "iso-codes has no country " + iso);
    if (!isos_.insert(iso).second) Fail(where, iso + " is listed twice");
    Row row;
    row.iso = iso;
    std::map<std::string, std::string> given;
    for (std::size_t i = 1; i < fields.size(); ++i) {
      const auto equals = fields[i].find('=');
      if (equals == std::string::npos || equals + 1 == fields[i].size()) Fail(where, "expected NAME=VALUE: " + fields[i]);
      if (!given.emplace(fields[i].substr(0, equals), fields[i].substr(equals + 1)).second)
        Fail(where, fields[i].substr(0, equals) + " is given twice");
    }
    const std::vector<std::string>& english = found->second.names;
    for (int lang = 0; lang < kLanguages; ++lang) {
      const auto it = given.find(kLanguageCodes[lang]);
      if (it != given.end()) {
        row.names[lang] = it->second;
        given.erase(it);
      } else if (lang == 0) {
        row.names[lang] = english.front();
      } else {
        row.names[lang] = Translate(english, catalogues_[lang - 1]);
        if (row.names[lang].empty()) Fail(where, iso + " has no name in " + kLanguageCodes[lang] + "; give one");
      }
    }
    if (const auto key = given.find("key"); key != given.end()) {
      row.key = key->second;
      given.erase(key);
    } else {
      const auto derived = KeyOf(row.names[0]);
      if (!derived) Fail(where, "the English name of " + iso + " is not plain Latin; give its key");
      row.key = *derived;
    }
    if (!given.empty()) Fail(where, "unknown field " + given.begin()->first);
    if (!IsUsableKey(row.key)) Fail(where, "the key \"" + row.key + "\" is not 1-15 printable characters without blanks");
    if (!keys_.insert(row.key).second) Fail(where, "the key \"" + row.key + "\" is taken; give another");
    regions_.back().rows.push_back(row);
  }

  static std::string Translate(const std::vector<std::string>& english,
                               const std::map<std::string, std::string>& catalogue) {
    for (const std::string& name : english)
      if (const auto it = catalogue.find(name); it != catalogue.end()) return it->second;
    return {};
  }

  std::map<std::string, IsoCountry> iso_;
  std::vector<std::map<std::string, std::string>> catalogues_;
  Row unknown_;
  std::vector<Region> regions_;
  std::set<std::string> isos_;
  std::set<std::string> keys_;
};

std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 + kLanguages) {
    std::cerr << "usage: countrygen LIST ISO_3166-1.json OUT_SOURCE RUS.mo DEU.mo FRA.mo SPA.mo CHI.mo ITA.mo CZE.mo "
                 "JAP.mo KOR.mo\n";
    return 2;
  }
  std::vector<std::map<std::string, std::string>> catalogues;
  for (int i = 4; i < argc; ++i) catalogues.push_back(ReadCatalogue(argv[i]));
  ListReader reader(ReadIsoCodes(argv[2]), std::move(catalogues));
  const std::vector<Region> regions = reader.Read(argv[1]);

  std::ofstream out(argv[3], std::ios::binary);
  out << "// Generated by countrygen from club/countries.tsv and iso-codes. Do not edit.\n"
         "#include \"club/country_tables.h\"\n\nnamespace mt::detail {\nnamespace {\n\n";
  for (std::size_t r = 0; r < regions.size(); ++r) {
    out << "constexpr Country kRegion" << r + 1 << "[] = {\n";
    for (const Row& row : regions[r].rows) {
      out << "    {" << Literal(row.key) << ", " << Literal(row.iso) << ", {";
      for (int lang = 0; lang < kLanguages; ++lang) out << (lang ? ", " : "") << Literal(row.names[lang]);
      out << "}},\n";
    }
    out << "};\n\n";
  }
  out << "}  // namespace\n\nconst std::array<std::span<const Country>, 6> kCountryTables = {\n"
         "    kRegion1, kRegion2, kRegion3, kRegion4, kRegion5, kRegion6};\n\n}  // namespace mt::detail\n";
  return out ? 0 : 1;
}
