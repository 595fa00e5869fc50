#include "core/card.h"

#include <array>

namespace mt {
namespace {

// Denominations in order value order (index + 1 is the order value).
constexpr std::array<char, 13> kDenoms = {'2', '3', '4', '5', '6', '7', '8',
                                          '9', kTen, kJack, kQueen, kKing, kAce};
constexpr std::array<char, 4> kSuits = {kHearts, kDiamonds, kClubs, kSpades};
constexpr std::array<int, 13> kFaceValues = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1};
constexpr std::array<const char*, 13> kVoiceDenoms = {"02", "03", "04", "05", "06", "07", "08",
                                                      "09", "10", "2J", "3Q", "4K", "5A"};
constexpr std::array<const char*, 4> kVoiceSuits = {"Ch", "Bu", "Kr", "Pi"};

}  // namespace

int OrderValue(Card card) {
  for (int i = 0; i < 13; ++i)
    if (kDenoms[i] == card.denom) return SuitIndex(card) ? i + 1 : 0;
  return 0;
}

int SuitIndex(Card card) {
  for (int i = 0; i < 4; ++i)
    if (kSuits[i] == card.suit) return i + 1;
  return 0;
}

int FaceValue(Card card) {
  const int order = OrderValue(card);
  return order ? kFaceValues[order - 1] : 0;
}

Card CardFromNumber(int number) {
  if (number < 1 || number > kDeckSize) return kNoCard;
  return Card{kDenoms[(number - 1) / 4], kSuits[(number - 1) % 4]};
}

int CardNumber(Card card) {
  const int order = OrderValue(card);
  return order ? 4 * (order - 1) + SuitIndex(card) : 0;
}

Card CardFromCode(std::string_view code) {
  if (code.size() != 2) return kNoCard;
  const Card card{code[0], code[1]};
  return CardNumber(card) ? card : kNoCard;
}

std::string CardCode(Card card) { return std::string{card.denom, card.suit}; }

std::string VoiceName(Card card, std::string_view languageSuffix) {
  const int order = OrderValue(card);
  if (!order) return {};
  std::string name = kVoiceSuits[SuitIndex(card) - 1];
  name += kVoiceDenoms[order - 1];
  name += "Voice";
  name += languageSuffix;
  return name;
}

}  // namespace mt
