#include "core/capture.h"

#include <bitset>

namespace mt {

double CaptureWorth(int cards, int clubs, bool twoOfClubs, bool tenOfDiamonds) {
  double worth = 0.0;
  for (int i = 0; i < cards; ++i) worth += 0.08;
  for (int i = 0; i < clubs; ++i) worth += 0.04;
  if (twoOfClubs) worth += 1.0;
  if (tenOfDiamonds) worth += 1.0;
  return worth;
}

double EvaluateCapture(const CaptureSet& set, bool figuresHavePoints) {
  int sum = 0;
  int count = 0;
  Card lastTaken = kNoCard;
  int lastTakenValue = 0;
  for (int i = 2; i <= 9; ++i) {
    if (set.cards[i].IsEmpty()) continue;
    sum += set.values[i];
    ++count;
    lastTaken = set.cards[i];
    lastTakenValue = set.values[i];
  }

  int cards = 0;
  int clubs = 0;
  bool two = false;
  bool ten = false;
  for (int i = 1; i <= 9; ++i) {
    const Card c = set.cards[i];
    if (c.IsEmpty()) continue;
    ++cards;
    clubs += IsClub(c);
    two = two || c == kTwoOfClubs;
    ten = ten || c == kTenOfDiamonds;
  }
  const double worth = CaptureWorth(cards, clubs, two, ten);

  if (count < 1) return kIllegal;
  const Card capturing = set.cards[1];
  bool legal;
  if (!figuresHavePoints && capturing.denom == kJack) {
    legal = true;
  } else if (!figuresHavePoints && (capturing.denom == kQueen || capturing.denom == kKing)) {
    legal = count == 1 && lastTaken.denom == capturing.denom && lastTakenValue == set.values[1];
  } else {
    legal = sum == set.values[1];
  }
  return legal ? worth : kIllegal;
}

CaptureSet CaptureSetOf(const DealState& deal, Card capturing, std::uint8_t value, SlotSet taken) {
  CaptureSet set;
  set.cards.fill(kNoCard);
  set.cards[1] = capturing;
  set.values[1] = value;
  for (int slot = 1; slot <= kTableSlots; ++slot) {
    if (!taken.Has(slot)) continue;
    set.cards[slot + 1] = deal.Table[slot];
    set.values[slot + 1] = deal.TableValue[slot];
  }
  return set;
}

CaptureSet SelectionCaptureSet(const DealState& deal) {
  return CaptureSetOf(deal, deal.Table[kPlaySlot], deal.TableValue[kPlaySlot], deal.Selection);
}

unsigned CapturableHandSlots(const DealState& deal, int seat) {
  // Bit v: some non-empty set of table cards adds up to v. Values are bytes,
  // so eight of them never pass 8 x 255.
  std::bitset<kTableSlots * 255 + 1> sums;
  bool tableHasCards = false;
  for (int slot = 1; slot <= kTableSlots; ++slot) {
    if (deal.Table[slot].IsEmpty()) continue;
    const int value = deal.TableValue[slot];
    sums |= sums << value;
    sums.set(value);
    tableHasCards = true;
  }
  if (!tableHasCards) return 0;

  unsigned capturable = 0;
  for (int handSlot = 1; handSlot <= kHandSlots; ++handSlot) {
    const Card card = deal.Hands[seat][handSlot];
    if (card.IsEmpty()) continue;
    const int value = deal.HandValue[seat][handSlot];
    bool legal;
    if (!deal.FiguresHavePoints && card.denom == kJack) {
      legal = true;
    } else if (!deal.FiguresHavePoints && (card.denom == kQueen || card.denom == kKing)) {
      legal = false;
      for (int slot = 1; slot <= kTableSlots; ++slot)
        legal = legal || (deal.Table[slot].denom == card.denom && deal.TableValue[slot] == value);
    } else {
      legal = sums.test(static_cast<std::size_t>(value));
    }
    if (legal) capturable |= 1u << handSlot;
  }
  return capturable;
}

}  // namespace mt
