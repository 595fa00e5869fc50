#pragma once
// The language of the user interface and the texts read through it.
// Texts are UTF-8 and looked up at the moment of use.

#include <optional>
#include <string>
#include <string_view>

#include "lang/messages.h"  // generated: mt::msg::..., mt::word::...

namespace mt {

enum Language { ENG, RUS, DEU, FRA, SPA, CHI, ITA, CZE, JAP, KOR };

int CurrentLanguage();
// Out-of-range values are ignored: no valid state holds a language above 9.
void SetCurrentLanguage(int language);

std::string_view Text(Message message);
std::string_view TextIn(Message message, int language);
std::string_view Text(Word word);
std::string_view TextIn(Word word, int language);

// The club members header: mode 1 by score, 2 by rating.
std::string_view ClubHeaderText(int mode);

enum class FixedTitleId {
  AccountRating,
  AccountScore,
  WindowsScore,
  AndroidScore,
  OnlineTournament,
  LocalGamesWithPc,
  NetGames,
  WorldStats,
  WorldOnlineTournament,
  OnlineTopTen,
};
// The titles of the club's result tables, statistics and tournament, the
// same in every language.
std::string_view FixedTitle(FixedTitleId title);

// "Eng", "Rus", ... for per-language pictures; Japanese and Korean use "Eng".
std::string_view LanguageSuffix(int language);
// "ENG", "RUS", ...
std::string_view LanguageCode(int language);
// The language's own name for the language selector.
std::string_view LanguageName(int language);

std::string_view ProductTitle();
std::string_view ProductTitleCaps();
std::string_view ReleaseDateText();
std::string_view MonthName(int month);         // 1-12
std::string_view ZodiacName(int sign);         // 1 Aries .. 12 Pisces
std::string_view YearAnimalName(int animal);   // 1 Rat .. 12 Pig
// The label of a holiday category ("ENG", "RUS", "DEU", "FRA", "ISP", "USA",
// "PRA", "KAT"); empty for the categories without one.
std::string_view CategoryLabel(std::string_view category);
std::string_view AnniversarySuffix();
// A card in words for a screen reader: "seven of hearts", "Pik-Dame". `order`
// 1 two .. 13 ace; `suit` 1 hearts, 2 diamonds, 3 clubs, 4 spades. Empty
// outside them.
std::string CardWords(int order, int suit);

// The language stored as the first character of the options file's general
// flags line: '0'-'9'; anything else (or no file) leaves English.
int LanguageFromOptionsFlag(std::optional<char> flag);
// True when a player list file of the expected shape (17 lines of 59, 26 and
// 28 characters) has a 17th line that begins with '1'.
bool PlayerListStartsRussian(std::string_view fileBytes);
// The language the program starts in.
int StartupLanguage(std::optional<char> optionsFlag, std::optional<std::string_view> playerListFile);

}  // namespace mt
