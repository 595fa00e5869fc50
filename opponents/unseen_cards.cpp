/*
 * Reshuffles the cards a seat cannot see. It collects pointers to every other seat's hand slots
 * and every undealt deck position, shuffles the cards found there, and writes them back in place
 * with their order and capture values worked out again.
 */
#include "opponents/unseen_cards.h"

#include <utility>
#include <vector>

namespace mt {
namespace {

// A hidden place: a slot of another seat's hand, or an undealt deck position.
struct Place {
  Card* card;
  std::uint8_t* order;
  std::uint8_t* value;
};

}  // namespace

void RedealUnseen(DealState& deal, int seat, DealRandom& random) {
  std::vector<Place> places;
  for (int other = 1; other <= kSeats; ++other) {
    if (other == seat) continue;
    for (int slot = 1; slot <= deal.HandCount[other]; ++slot)
      places.push_back({&deal.Hands[other][slot], &deal.HandOrder[other][slot], &deal.HandValue[other][slot]});
  }
  // Positions from NextCard through kDeckSize are undealt. When NextCard is already past the deck,
  // no position is added.
  for (int position = deal.NextCard; position <= kDeckSize; ++position)
    places.push_back({&deal.Deck[position], &deal.DeckOrder[position], &deal.DeckValue[position]});

  std::vector<Card> cards;
  cards.reserve(places.size());
  for (const Place& place : places) cards.push_back(*place.card);
  // Shuffles from the back: each step swaps position i-1 with a position that Below picks among
  // the first i.
  for (std::size_t i = cards.size(); i > 1; --i)
    std::swap(cards[i - 1], cards[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
  // Order and capture values follow the card, not the place, so each place gets them anew. Every
  // place keeps one card, so the counts stay the same.
  for (std::size_t i = 0; i < places.size(); ++i) {
    *places[i].card = cards[i];
    *places[i].order = static_cast<std::uint8_t>(OrderValue(cards[i]));
    *places[i].value = static_cast<std::uint8_t>(CaptureValue(cards[i], deal.FiguresHavePoints));
  }
}

}  // namespace mt
