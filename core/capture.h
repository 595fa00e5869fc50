#pragma once
// Which captures are legal and what they are worth.

#include <array>

#include "core/card.h"
#include "core/deal_state.h"

namespace mt {

// Entry 1 is the capturing card, entries 2-9 the captured table cards or
// "##" with value 0. Positions among entries 2-9 carry no meaning.
struct CaptureSet {
  std::array<Card, 10> cards{};
  std::array<int, 10> values{};
};

inline constexpr double kIllegal = -1.0;

// The worth of a capture of `cards` cards (the capturing one included) with
// `clubs` clubs, taking the two of clubs and/or the ten of diamonds. The
// terms are added in a fixed order (cards, clubs, two of clubs, ten of
// diamonds), so captures alike in these four numbers are exactly equal.
double CaptureWorth(int cards, int clubs, bool twoOfClubs, bool tenOfDiamonds);

// The capture's worth, or kIllegal (-1.0) when it is not a legal capture.
double EvaluateCapture(const CaptureSet& set, bool figuresHavePoints);

// `capturing` (with its capture value) against the cards of table slots 1-8
// in `taken`; an empty slot among them stays "##".
CaptureSet CaptureSetOf(const DealState& deal, Card capturing, std::uint8_t value, SlotSet taken);
// The capture under way: slot 9's card against the selected slots 1-8.
CaptureSet SelectionCaptureSet(const DealState& deal);

// The seat's hand slots whose card has at least one legal capture against
// table slots 1-8 (bit h for hand slot h).
unsigned CapturableHandSlots(const DealState& deal, int seat);
inline bool CanCapture(const DealState& deal, int seat, int handSlot) {
  return CapturableHandSlots(deal, seat) >> handSlot & 1u;
}

}  // namespace mt
