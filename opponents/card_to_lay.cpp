#include <array>
#include <climits>

#include "opponents/find_move.h"

namespace mt {
namespace {

// Preference ranks by shuffle card number, built from the lists of codes in
// the order in which the computer lays cards away.
using Ranks = std::array<int, kDeckSize + 1>;

void Append(Ranks& ranks, int& next, char denom, const char* suits) {
  for (const char* s = suits; *s; ++s) ranks[CardNumber(Card{denom, *s})] = next++;
}

// "1п", "1ч", then 9 down to 2, each in the suit order spades, diamonds, hearts.
void AppendPlainCards(Ranks& ranks, int& next) {
  const char spadesHearts[] = {kSpades, kHearts, 0};
  const char spadesDiamondsHearts[] = {kSpades, kDiamonds, kHearts, 0};
  Append(ranks, next, kTen, spadesHearts);
  for (char d = '9'; d >= '2'; --d) Append(ranks, next, d, spadesDiamondsHearts);
}

// Clubs "1к", "9к" down to "3к".
void AppendClubs(Ranks& ranks, int& next) {
  const char clubs[] = {kClubs, 0};
  Append(ranks, next, kTen, clubs);
  for (char d = '9'; d >= '3'; --d) Append(ranks, next, d, clubs);
}

Ranks ClassicRanks() {
  Ranks ranks{};
  int next = 1;
  const char allSuits[] = {kSpades, kDiamonds, kHearts, kClubs, 0};
  AppendPlainCards(ranks, next);
  AppendClubs(ranks, next);
  Append(ranks, next, kAce, allSuits);
  Append(ranks, next, kKing, allSuits);
  Append(ranks, next, kQueen, allSuits);
  ranks[CardNumber(kTenOfDiamonds)] = next++;
  ranks[CardNumber(kTwoOfClubs)] = next++;
  Append(ranks, next, kJack, allSuits);
  return ranks;
}

Ranks FiguresRanks() {
  Ranks ranks{};
  int next = 1;
  const char plainSuits[] = {kSpades, kDiamonds, kHearts, 0};
  const char clubs[] = {kClubs, 0};
  const char allSuits[] = {kSpades, kDiamonds, kHearts, kClubs, 0};
  Append(ranks, next, kKing, plainSuits);
  Append(ranks, next, kQueen, plainSuits);
  Append(ranks, next, kJack, plainSuits);
  AppendPlainCards(ranks, next);
  Append(ranks, next, kKing, clubs);
  Append(ranks, next, kQueen, clubs);
  Append(ranks, next, kJack, clubs);
  AppendClubs(ranks, next);
  Append(ranks, next, kAce, allSuits);
  ranks[CardNumber(kTenOfDiamonds)] = next++;
  ranks[CardNumber(kTwoOfClubs)] = next++;
  return ranks;
}

}  // namespace

int ChooseCardToLay(const HandCards& hand, bool figuresHavePoints) {
  static const Ranks classic = ClassicRanks();
  static const Ranks figures = FiguresRanks();
  const Ranks& ranks = figuresHavePoints ? figures : classic;
  int chosen = 0;
  int bestRank = INT_MAX;
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    const int number = CardNumber(hand[slot]);
    if (number && ranks[number] < bestRank) {
      bestRank = ranks[number];
      chosen = slot;
    }
  }
  return chosen;
}

}  // namespace mt
