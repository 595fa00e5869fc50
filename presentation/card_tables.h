#pragma once
// The decks, back styles and table backgrounds the player can choose, and
// where their pictures live. Shared by the loader and the artwork generator.

#include <array>
#include <string_view>

namespace mt {

inline constexpr int kDecks = 48;
inline constexpr int kBackStyles = 13;

struct DeckInfo {
  std::string_view code;        // of its jacks, queens and kings; "" for the built-in deck
  std::string_view numberCode;  // of its number cards 2-10 (and suit signs)
  std::string_view aceCode;     // of its aces
  std::string_view library;     // "" for the program's own resources
  bool wide;                    // drawn in a 71 : 96 cell, else 61 : 96
};

struct BackStyleInfo {
  std::string_view code;  // "" for the built-in style
  int backs;              // 7 or 10
};

inline constexpr std::string_view kCardsA = "ZorCards06A.dll";
inline constexpr std::string_view kCardsB = "ZorCards06B.dll";
inline constexpr std::string_view kCardsC = "ZorCards06C.dll";
inline constexpr std::string_view kBackgroundsLibrary = "ZorBackG03.dll";
inline constexpr std::string_view kSkinLibrary = "ZorCGraph1.dll";
inline constexpr std::string_view kVoiceLibrary = "ZorCVoice3.dll";

inline constexpr std::array<DeckInfo, kDecks> kDeckTable = {{
    {"", "", "", "", true},
    {"Med", "Med", "Med", kCardsA, true},
    {"Mod", "Mod", "Mod", kCardsA, true},
    {"Anc", "Anc", "Anc", kCardsA, true},
    {"Bar", "Bar", "Bar", kCardsA, true},
    {"Cel", "Cel", "Cel", kCardsA, true},
    {"Cor", "Mod", "Cor", kCardsA, true},
    {"Cro", "Mod", "Mod", kCardsA, true},
    {"Eng", "Eng", "Eng", kCardsA, true},
    {"Fra", "Fra", "Fra", kCardsA, true},
    {"His", "Mod", "Mod", kCardsA, true},
    {"Nat", "Nat", "Nat", kCardsA, true},
    {"Old", "Old", "Old", kCardsA, true},
    {"Par", "Mod", "Mod", kCardsA, true},
    {"Roy", "Roy", "Roy", kCardsA, true},
    {"Sha", "Sha", "Sha", kCardsA, true},
    {"Big", "Big", "Big", kCardsA, true},
    {"004", "004", "004", kCardsA, true},
    {"Lon", "Lon", "Lon", kCardsA, true},
    {"Cl2", "Sea", "Sea", kCardsA, true},
    {"Hea", "Sea", "Sea", kCardsA, true},
    {"Sea", "Sea", "Sea", kCardsA, true},
    {"Rhi", "Rhi", "Rhi", kCardsA, true},
    {"Me2", "Me2", "Me2", kCardsA, true},
    {"Doo", "Doo", "Doo", kCardsA, true},
    {"Boy", "Rhi", "Boy", kCardsA, true},
    {"Epi", "Epi", "Epi", kCardsA, true},
    {"USR", "Big", "USR", kCardsA, true},
    {"Pla", "Pla", "Pla", kCardsA, false},
    {"SkN", "SkN", "SkN", kCardsA, false},
    {"SkT", "SkT", "SkT", kCardsA, false},
    {"SkF", "SkF", "SkF", kCardsA, false},
    {"Bel", "Bel", "Bel", kCardsB, false},
    {"Dia", "Dia", "Dia", kCardsB, false},
    {"Kny", "Kny", "Kny", kCardsB, false},
    {"Pas", "Pas", "Pas", kCardsB, false},
    {"Rus", "Rus", "Rus", kCardsB, false},
    {"Sla", "Sla", "Sla", kCardsB, false},
    {"May", "May", "May", kCardsB, false},
    {"Lub", "Lub", "Lub", kCardsB, false},
    {"Fra", "Fra", "Fra", kCardsC, true},
    {"Mus", "Mus", "Mus", kCardsC, false},
    {"BS1", "BS1", "BS1", kCardsC, false},
    {"BS2", "BS2", "BS2", kCardsC, false},
    {"BS3", "BS3", "BS3", kCardsC, false},
    {"Chi", "Chi", "Chi", kCardsC, true},
    {"BIt", "BIt", "BIt", kCardsC, false},
    {"Cze", "Cze", "Cze", kCardsC, false},
}};

// Deck 11 shows the suit signs of "Mod"; every other deck those of its number cards.
inline std::string_view SuitSignCode(int deck) { return deck == 11 ? "Mod" : kDeckTable[deck].numberCode; }

inline constexpr std::array<BackStyleInfo, kBackStyles> kBackStyleTable = {{
    {"", 7}, {"Cl1", 7}, {"Cl2", 7}, {"Car", 7}, {"Cro", 7}, {"Che", 7}, {"Dia", 7},
    {"Kni", 7}, {"Ani", 10}, {"Flo", 10}, {"Pla", 10}, {"Oth", 10}, {"Rus", 7},
}};

// Back numbers 1-10 by name: "Ob01Mo" ... "Ob10XX".
inline constexpr std::array<std::string_view, 10> kBackNames = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr",
                                                               "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};

// Table background colours 0-6 by code.
inline constexpr std::array<std::string_view, 7> kBackgroundColourCodes = {"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};
inline constexpr int kBackgroundKinds = 10;

// Suit prefixes (hearts, diamonds, clubs, spades) and suit sign names.
inline constexpr std::array<std::string_view, 4> kSuitPrefixes = {"Ch", "Bu", "Kr", "Pi"};
inline constexpr std::array<std::string_view, 4> kSuitSignNames = {"Cher", "Bubi", "Kres", "Piki"};
// Denomination parts in order value order: 2 ... 10, jack, queen, king, ace.
inline constexpr std::array<std::string_view, 13> kDenomParts = {"02", "03", "04", "05", "06", "07", "08",
                                                                "09", "10", "2J", "3Q", "4K", "5A"};

}  // namespace mt
