#pragma once
// The one record of the deal in progress. Arrays are indexed from 1 as the
// rules count seats and slots; index 0 is never used. Seats 1-3 play; the
// fourth row exists for the hidden fourth seat and stays empty.

#include <array>
#include <cstdint>

#include "core/card.h"

namespace mt {

inline constexpr int kSeats = 3;
inline constexpr int kSeatRows = 4;
inline constexpr int kHandSlots = 4;
inline constexpr int kTableSlots = 8;
inline constexpr int kPlaySlot = 9;
inline constexpr std::uint8_t kNoValue = 99;  // values of an empty hand slot
inline constexpr int kDealFinished = 5;       // SeatToMove once the deal is over

// Per-seat numbers, index 1-3 (4 for the hidden seat).
using SeatPoints = std::array<int, kSeatRows + 1>;

// A set of table slot numbers 1-9.
class SlotSet {
 public:
  bool Has(int slot) const { return bits_ >> slot & 1u; }
  void Add(int slot) { bits_ |= 1u << slot; }
  void Remove(int slot) { bits_ &= ~(1u << slot); }
  void Toggle(int slot) { bits_ ^= 1u << slot; }
  void Clear() { bits_ = 0; }
  bool IsEmpty() const { return bits_ == 0; }
  // Slots 1-8 as a mask with bit 0 for slot 1.
  unsigned TableMask() const { return bits_ >> 1 & 0xFFu; }
  static SlotSet FromTableMask(unsigned mask) {
    SlotSet s;
    s.bits_ = (mask & 0xFFu) << 1;
    return s;
  }
  bool operator==(const SlotSet&) const = default;

 private:
  std::uint16_t bits_ = 0;
};

struct DealState {
  std::array<Card, kDeckSize + 1> Deck{};
  std::array<std::uint8_t, kDeckSize + 1> DeckOrder{};
  std::array<std::uint8_t, kDeckSize + 1> DeckValue{};
  int NextCard = 1;
  int DeckLeft = 0;

  std::array<std::array<Card, kHandSlots + 1>, kSeatRows + 1> Hands{};
  std::array<std::array<std::uint8_t, kHandSlots + 1>, kSeatRows + 1> HandOrder{};
  std::array<std::array<std::uint8_t, kHandSlots + 1>, kSeatRows + 1> HandValue{};
  std::array<int, kSeatRows + 1> HandCount{};

  std::array<Card, kPlaySlot + 1> Table{};
  std::array<std::uint8_t, kPlaySlot + 1> TableOrder{};
  std::array<std::uint8_t, kPlaySlot + 1> TableValue{};
  SlotSet Selection;

  std::array<int, kSeatRows + 1> CapturedCards{};
  std::array<int, kSeatRows + 1> CapturedClubs{};
  std::array<int, kSeatRows + 1> CapturedSpecials{};
  int LastCapturer = 0;

  int SeatToMove = 0;
  int FirstSeat = 0;
  int Phase = 0;  // 1 waits for "To Begin", 2 play is running
  bool GameRunning = false;
  bool DealOver = false;
  int ChosenHandCard = 0;
  bool ChosenCanCapture = false;
  int PanelMode = 1;  // 1 game totals, 2 this deal's captures

  std::array<std::int32_t, kSeatRows + 1> SeatTotals{};
  std::int32_t Balance = 0;
  std::int32_t ScoreBase = 0;
  std::int32_t Score = 0;
  std::int32_t DealNumber = 0;
  int DealsThisGame = 0;

  std::array<std::int32_t, kPlaySlot + 1> SlotX{};
  std::array<std::int32_t, kPlaySlot + 1> SlotY{};

  // The rule the deck was dealt under. Switching the option during a deal
  // changes nothing until the next shuffle.
  bool FiguresHavePoints = false;
};

// True when one of table slots 1-8 is free; the play slot does not count.
bool HasFreeSlot(const DealState& deal);
int FirstFreeSlot(const DealState& deal);  // 1-8, 0 when the table is full
bool HandContains(const DealState& deal, int seat, Card card);
int HandIndexOf(const DealState& deal, int seat, Card card);  // 0 when absent
bool AllHandsEmpty(const DealState& deal);

// Empties a hand: every slot "##" with values 99, count 0.
void ClearHand(DealState& deal, int seat);
void ClearTable(DealState& deal);

// Where a table slot's card cell lies on the table picture, in pixels.
struct SlotGeometry {
  double scale = 1.0;  // the window's Scale
  int cardWidth = 69;
  int cardHeight = 94;
};
// The slot whose card cell contains the point (highest slot on overlap), or 0.
int SlotAt(const DealState& deal, int x, int y, const SlotGeometry& geometry);

}  // namespace mt
