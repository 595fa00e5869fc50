/*
 * Builds a deal's deck, opening hands and refills, keeping each card's order value and capture
 * value beside it in parallel arrays, and picks the seat that opens. ApplyClassicRule must follow
 * ShuffleDeck and come before any dealing, since hands copy DeckValue as it stands.
 */
#include "core/dealing.h"

namespace mt {
namespace {

void PutInHand(DealState& deal, int seat, int slot, int deckIndex) {
  deal.Hands[seat][slot] = deal.Deck[deckIndex];
  deal.HandOrder[seat][slot] = deal.DeckOrder[deckIndex];
  deal.HandValue[seat][slot] = deal.DeckValue[deckIndex];
}

// The local seat that receives opening block b (deck cards 4b-3 .. 4b).
int SeatOfOpeningBlock(int block, const GameKind& kind) {
  // Tournament seat t receives block t and sits at global position t - 1:
  // its own seat is local 3, the next one local 1.
  if (kind.TourGame) return LocalSeatOf(block - 1, kind.TourSeat);
  // In a local game the own participant is 1, so LocalSeatOf(b, 1) is b.
  return LocalSeatOf(block, OwnParticipant(kind));
}

}  // namespace

void ShuffleDeck(DealState& deal, DealRandom& random) {
  // taken marks the card numbers already placed; a draw that hits one is repeated, so each card
  // lands at exactly one position.
  bool taken[kDeckSize + 1] = {};
  for (int position = 1; position <= kDeckSize; ++position) {
    int number;
    do number = random.Below(kDeckSize) + 1;
    while (taken[number]);
    taken[number] = true;
    const Card card = CardFromNumber(number);
    deal.Deck[position] = card;
    deal.DeckOrder[position] = static_cast<std::uint8_t>(OrderValue(card));
    deal.DeckValue[position] = static_cast<std::uint8_t>(FaceValue(card));
  }
}

void ApplyClassicRule(DealState& deal) {
  for (int position = 1; position <= kDeckSize; ++position)
    if (IsFigure(deal.Deck[position])) deal.DeckValue[position] = 0;
}

void DealOpeningHands(DealState& deal, const GameKind& kind) {
  for (int block = 1; block <= kSeats; ++block) {
    const int seat = SeatOfOpeningBlock(block, kind);
    // Block 2 takes deck positions 5-8; NextCard and DeckLeft are left as they are.
    for (int slot = 1; slot <= kHandSlots; ++slot) PutInHand(deal, seat, slot, 4 * (block - 1) + slot);
    deal.HandCount[seat] = kHandSlots;
  }
}

void RefillHands(Match& match) {
  DealState& deal = match.deal;
  TableEffects& fx = match.fx();
  const int own = OwnParticipant(match.kind);
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    // With NextCard at 13, positions 1, 2 and 3 get cards 13, 14 and 15, and the next slot round
    // starts at 16.
    for (int position = 1; position <= kSeats; ++position) {
      const int seat = LocalSeatOf(position, own);
      --deal.DeckLeft;
      fx.RepaintDeck();
      if (match.options.FlyCards) fx.FlyToHand(seat, deal.HandCount[seat] + 1);
      PutInHand(deal, seat, deal.HandCount[seat] + 1, deal.NextCard);
      ++deal.NextCard;
      ++deal.HandCount[seat];
      fx.RepaintHand(seat);
      fx.PlaySound(sound::kCard, true);
    }
  }
  if (deal.NextCard > kDeckSize) fx.PlaySound(sound::kDeckEmpty, false);
}

int FirstSeatOfDeal(const DealState& deal, const GameKind& kind) {
  if (kind.IsLocal()) {
    // DealNumber 4 gives seat 1; DealNumber 6 leaves remainder 0 and gives seat 3.
    const int rest = deal.DealNumber % kSeats;
    return rest == 0 ? kSeats : rest;
  }
  // Network and tournament games rotate by the deals of this game: its second deal opens at global
  // position 2.
  const int position = (deal.DealsThisGame - 1) % kSeats + 1;
  return LocalSeatOf(position, OwnParticipant(kind));
}

}  // namespace mt
