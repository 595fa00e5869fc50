#pragma once
// The one record of the deal in progress. Arrays are indexed from 1 as the
// rules count seats and slots; index 0 is never used. Seats 1-3 play; the
// fourth row exists for the hidden fourth seat and stays empty.

#include <array>
#include <cstdint>

#include "core/card.h"
#include "core/indexed_array.h"

namespace mt {

inline constexpr int kSeats = 3;
inline constexpr int kSeatRows = 4;
// The player at this machine always sits at the bottom of the table.
inline constexpr int kPlayerSeat = 3;
inline constexpr int kHandSlots = 4;
inline constexpr int kTableSlots = 8;
inline constexpr int kPlaySlot = 9;
inline constexpr std::uint8_t kNoValue = 99;  // values of an empty hand slot
inline constexpr int kDealFinished = 5;       // SeatToMove once the deal is over

// Per-seat arrays, seats 1-3 and the hidden fourth.
template <typename T>
using PerSeat = IndexedArray<T, 1, kSeatRows>;
using SeatPoints = PerSeat<int>;
template <typename T>
using PerHandSlot = IndexedArray<T, 1, kHandSlots>;
template <typename T>
using PerTableSlot = IndexedArray<T, 1, kPlaySlot>;  // table slots 1-8 and the play slot
template <typename T>
using PerDeckPosition = IndexedArray<T, 1, kDeckSize>;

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
    s.bits_ = static_cast<std::uint16_t>((mask & 0xFFu) << 1);
    return s;
  }
  bool operator==(const SlotSet&) const = default;

 private:
  std::uint16_t bits_ = 0;
};

enum class DealPhase : std::uint8_t {
  None = 0,            // no deal laid out yet
  WaitsForBegin = 1,   // laid out, waiting for "To Begin"
  Playing = 2,         // play is running
};

// What the seat panels show.
enum class PanelContent : std::uint8_t {
  GameTotals = 1,    // each seat's points over the game
  DealCaptures = 2,  // cards:clubs:special cards captured in this deal
};

struct DealState {
  PerDeckPosition<Card> Deck{};
  PerDeckPosition<std::uint8_t> DeckOrder{};
  PerDeckPosition<std::uint8_t> DeckValue{};
  int NextCard = 1;
  int DeckLeft = 0;

  PerSeat<PerHandSlot<Card>> Hands{};
  PerSeat<PerHandSlot<std::uint8_t>> HandOrder{};
  PerSeat<PerHandSlot<std::uint8_t>> HandValue{};
  PerSeat<int> HandCount{};

  PerTableSlot<Card> Table{};
  PerTableSlot<std::uint8_t> TableOrder{};
  PerTableSlot<std::uint8_t> TableValue{};
  SlotSet Selection;

  PerSeat<int> CapturedCards{};
  PerSeat<int> CapturedClubs{};
  PerSeat<int> CapturedSpecials{};
  int LastCapturer = 0;

  int SeatToMove = 0;
  int FirstSeat = 0;
  DealPhase Phase = DealPhase::None;
  bool GameRunning = false;
  bool DealOver = false;
  int ChosenHandCard = 0;
  PanelContent PanelMode = PanelContent::GameTotals;

  PerSeat<std::int32_t> SeatTotals{};
  std::int32_t Balance = 0;
  std::int32_t ScoreBase = 0;
  std::int32_t Score = 0;
  std::int32_t DealNumber = 0;
  int DealsThisGame = 0;

  // The rule the deck was dealt under. Switching the option during a deal
  // changes nothing until the next shuffle.
  bool FiguresHavePoints = false;

  bool operator==(const DealState&) const = default;
};

inline bool IsSeat(int seat) { return seat >= 1 && seat <= kSeats; }
inline bool IsTableSlot(int slot) { return slot >= 1 && slot <= kTableSlots; }

// True when one of table slots 1-8 is free; the play slot does not count.
bool HasFreeSlot(const DealState& deal);
int FirstFreeSlot(const DealState& deal);  // 1-8, 0 when the table is full
bool HandContains(const DealState& deal, int seat, Card card);
int HandIndexOf(const DealState& deal, int seat, Card card);  // 0 when absent
bool AllHandsEmpty(const DealState& deal);

// Empties a hand: every slot "##" with values 99, count 0.
void ClearHand(DealState& deal, int seat);
void ClearTable(DealState& deal);

}  // namespace mt
