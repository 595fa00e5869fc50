#include "lang/language.h"

#include <array>
#include <vector>

#include "lang/text_tables.h"

namespace mt {
namespace {

int current = ENG;

constexpr std::array<std::string_view, kLanguages> kSuffixes = {"Eng", "Rus", "Deu", "Fra", "Spa",
                                                                "Chi", "Ita", "Cze", "Eng", "Eng"};
constexpr std::array<std::string_view, kLanguages> kCodes = {"ENG", "RUS", "DEU", "FRA", "SPA",
                                                             "CHI", "ITA", "CZE", "JAP", "KOR"};
constexpr std::array<std::string_view, kLanguages> kNames = {
    "English", "Русский", "Deutsche", "Français", "Español", "中文", "Italiano", "Čeština", "日本", "한국인"};
constexpr std::array<std::string_view, 8> kCategories = {"ENG", "RUS", "DEU", "FRA",
                                                         "ISP", "USA", "PRA", "KAT"};

int Valid(int language) { return language >= 0 && language < kLanguages ? language : ENG; }

// Entries of a word table in a row, from its first one.
std::string_view Nth(Word first, int n, int count) {
  if (n < 1 || n > count) return {};
  return Text(Word{first.index + n - 1});
}

}  // namespace

int CurrentLanguage() { return current; }

void SetCurrentLanguage(int language) {
  if (language >= 0 && language < kLanguages) current = language;
}

std::string_view TextIn(Message message, int language) { return kMessageTexts[message.index][Valid(language)]; }
std::string_view Text(Message message) { return TextIn(message, current); }
std::string_view TextIn(Word word, int language) { return kWordTexts[word.index][Valid(language)]; }
std::string_view Text(Word word) { return TextIn(word, current); }

std::string_view ClubHeaderText(int mode) {
  return Text(mode == 2 ? word::ClubHeaderRating : word::ClubHeaderScore);
}

std::string_view FixedTitle(FixedTitleId title) {
  switch (title) {
    case FixedTitleId::AccountRating: return "ACCOUNT. RATING. ALL GAMES";
    case FixedTitleId::AccountScore: return "ACCOUNT. SCORE. GAMES IN CYCLE";
    case FixedTitleId::WindowsScore: return "WINDOWS. SCORE. GAMES IN CYCLE";
    case FixedTitleId::AndroidScore: return "ANDROID. SCORE. GAMES IN CYCLE";
    case FixedTitleId::OnlineTournament: return "WINDOWS. ONLINE TOURNAMENT";
    case FixedTitleId::LocalGamesWithPc: return "WINDOWS. LOCAL GAMES WITH PC";
    case FixedTitleId::NetGames: return "WINDOWS. NET GAMES";
    case FixedTitleId::WorldStats: return "WORLD STATS";
    case FixedTitleId::WorldOnlineTournament: return "WORLD ONLINE TOURNAMENT";
    case FixedTitleId::OnlineTopTen: return "ONLINE TOP TEN";
  }
  return {};
}

std::string_view LanguageSuffix(int language) { return kSuffixes[Valid(language)]; }
std::string_view LanguageCode(int language) { return kCodes[Valid(language)]; }
std::string_view LanguageName(int language) { return kNames[Valid(language)]; }

std::string_view ProductTitle() { return Text(word::ProductTitle); }
std::string_view ProductTitleCaps() { return Text(word::ProductTitleCaps); }
std::string_view ReleaseDateText() { return Text(word::ReleaseDateText); }
std::string_view MonthName(int month) { return Nth(word::Month01, month, 12); }
std::string_view ZodiacName(int sign) { return Nth(word::Zodiac01, sign, 12); }
std::string_view YearAnimalName(int animal) { return Nth(word::YearAnimal01, animal, 12); }
std::string_view AnniversarySuffix() { return Text(word::AnniversarySuffix); }

std::string CardWords(int order, int suit) {
  if (order < 1 || order > 13 || suit < 1 || suit > 4) return {};
  const std::string_view pattern = Text(word::CardWords);
  std::string words;
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    if (pattern[k] == '%' && k + 1 < pattern.size() && (pattern[k + 1] == '1' || pattern[k + 1] == '2')) {
      words += pattern[k + 1] == '1' ? Nth(word::Rank01, order, 13) : Nth(word::Suit01, suit, 4);
      ++k;
    } else {
      words += pattern[k];
    }
  }
  return words;
}

std::string_view CategoryLabel(std::string_view category) {
  for (size_t i = 0; i < kCategories.size(); ++i)
    if (kCategories[i] == category) return Nth(word::CategoryENG, static_cast<int>(i) + 1, 8);
  return {};
}

int LanguageFromOptionsFlag(std::optional<char> flag) {
  return flag && *flag >= '0' && *flag <= '9' ? *flag - '0' : ENG;
}

bool PlayerListStartsRussian(std::string_view file) {
  std::vector<std::string_view> lines;
  while (!file.empty()) {
    const size_t end = file.find('\n');
    std::string_view line = file.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    file.remove_prefix(end + 1);
  }
  if (lines.size() != 17) return false;
  for (int i = 0; i < 17; ++i) {
    const size_t expected = i < 5 ? 59 : i < 15 ? 26 : 28;
    if (lines[i].size() != expected) return false;
  }
  return lines[16].front() == '1';
}

int StartupLanguage(std::optional<char> optionsFlag, std::optional<std::string_view> playerListFile) {
  if (playerListFile && PlayerListStartsRussian(*playerListFile)) return RUS;
  return LanguageFromOptionsFlag(optionsFlag);
}

}  // namespace mt
