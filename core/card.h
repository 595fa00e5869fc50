#pragma once
// Card codes: two single-byte characters in code page 1251, a denomination
// followed by a suit. "##" marks an empty place in every card array.

#include <string>
#include <string_view>

namespace mt {

inline constexpr char kTen = '1';
inline constexpr char kJack = '\xC2';   // В
inline constexpr char kQueen = '\xC4';  // Д
inline constexpr char kKing = '\xCA';   // К
inline constexpr char kAce = '\xD2';    // Т

inline constexpr char kHearts = '\xF7';    // ч
inline constexpr char kDiamonds = '\xE1';  // б
inline constexpr char kClubs = '\xEA';     // к
inline constexpr char kSpades = '\xEF';    // п

struct Card {
  char denom = '#';
  char suit = '#';

  bool IsEmpty() const { return denom == '#' && suit == '#'; }
  bool operator==(const Card&) const = default;
};

inline constexpr Card kNoCard{'#', '#'};
inline constexpr Card kTwoOfClubs{'2', kClubs};
inline constexpr Card kTenOfDiamonds{kTen, kDiamonds};
inline constexpr int kDeckSize = 52;

// Reads a card from its two code page 1251 bytes; anything that is not a card
// of the deck gives kNoCard.
Card CardFromCode(std::string_view code);
std::string CardCode(Card card);

// 1 for a two up to 13 for an ace; 0 for anything else.
int OrderValue(Card card);
// 1 hearts, 2 diamonds, 3 clubs, 4 spades; 0 for anything else.
int SuitIndex(Card card);
// The capture value with "Figures has points" on: 2-10, jack 11, queen 12,
// king 13, ace 1. The classic rule zeroes the figures after the shuffle.
int FaceValue(Card card);

// Shuffle numbering: 4 x (order value - 1) + suit index, 1 to 52.
Card CardFromNumber(int number);
int CardNumber(Card card);

inline bool IsClub(Card card) { return card.suit == kClubs; }
inline bool IsSpecial(Card card) { return card == kTwoOfClubs || card == kTenOfDiamonds; }
inline bool IsFigure(Card card) {
  return card.denom == kJack || card.denom == kQueen || card.denom == kKing;
}
// The card's value in sums under the deal's rule: the figures count 0
// unless "Figures has points".
inline int CaptureValue(Card card, bool figuresHavePoints) {
  return IsFigure(card) && !figuresHavePoints ? 0 : FaceValue(card);
}

// Resource name of the card's voice, e.g. "Kr2JVoiceEng" for the jack of clubs.
std::string VoiceName(Card card, std::string_view languageSuffix);

}  // namespace mt
