#include "opponents/find_move.h"

#include <algorithm>
#include <bit>

#include "core/capture.h"

namespace mt {
namespace {

constexpr int kSubsets = 255;
constexpr int kMaxSum = 8 * 13;

// The 255 non-empty subsets of slots 1-8 (bit 0 = slot 1) in the order the
// search meets them: by size, then lexicographically by slot numbers.
const std::array<std::uint8_t, kSubsets>& SubsetOrder() {
  static const auto order = [] {
    std::array<std::uint8_t, kSubsets> masks{};
    for (int m = 1; m <= kSubsets; ++m) masks[m - 1] = static_cast<std::uint8_t>(m);
    auto lexKey = [](unsigned m) {
      // Lower slots first: reversing the bits makes a smaller lowest slot
      // compare greater, so a descending sort of the reversed mask is lexicographic.
      unsigned r = 0;
      for (int i = 0; i < 8; ++i)
        if (m >> i & 1u) r |= 1u << (7 - i);
      return r;
    };
    std::sort(masks.begin(), masks.end(), [&](unsigned a, unsigned b) {
      const int pa = std::popcount(a), pb = std::popcount(b);
      if (pa != pb) return pa < pb;
      return lexKey(a) > lexKey(b);
    });
    return masks;
  }();
  return order;
}

// Worth of every capture shape, computed once with the same additions as
// EvaluateCapture so that comparisons come out exactly alike.
struct WorthTable {
  double w[10][10][4];
  WorthTable() {
    for (int n = 0; n < 10; ++n)
      for (int c = 0; c < 10; ++c)
        for (int s = 0; s < 4; ++s) w[n][c][s] = CaptureWorth(n, c, s & 1, s & 2);
  }
};
const WorthTable& Worths() {
  static const WorthTable table;
  return table;
}

int SpecialBits(Card card) { return (card == kTwoOfClubs ? 1 : 0) | (card == kTenOfDiamonds ? 2 : 0); }

struct Best {
  double worth = -2.0;
  unsigned set = 0;
  void Offer(double w, unsigned s) {
    if (w > worth) {
      worth = w;
      set = s;
    }
  }
};

}  // namespace

MoveSearch FindMove(const HandCards& hand, const HandValues& handValues, const TableCards& table,
                    const TableValues& tableValues, bool figuresHavePoints) {
  const auto& worth = Worths().w;
  MoveSearch result;

  unsigned occupied = 0;
  for (int slot = 1; slot <= kTableSlots; ++slot)
    if (!table[slot].IsEmpty()) occupied |= 1u << (slot - 1);
  if (!occupied) return result;

  // Sum, cards, clubs and special cards of every subset of the occupied
  // slots, each built from the subset without its lowest slot.
  std::uint16_t sum[256];
  std::uint8_t count[256], clubs[256], specials[256];
  sum[0] = count[0] = clubs[0] = specials[0] = 0;
  for (unsigned m = occupied & (0u - occupied); m; m = (m - occupied) & occupied) {
    const int low = std::countr_zero(m);
    const unsigned rest = m & (m - 1);
    const Card card = table[low + 1];
    sum[m] = static_cast<std::uint16_t>(sum[rest] + tableValues[low + 1]);
    count[m] = static_cast<std::uint8_t>(count[rest] + 1);
    clubs[m] = static_cast<std::uint8_t>(clubs[rest] + IsClub(card));
    specials[m] = static_cast<std::uint8_t>(specials[rest] | SpecialBits(card));
  }

  Best best[kHandSlots + 1];
  int handClub[kHandSlots + 1] = {}, handSpecial[kHandSlots + 1] = {};
  unsigned wantsSum[kMaxSum + 1] = {};
  bool bySum = false;

  for (int t = 1; t <= kHandSlots; ++t) {
    const Card card = hand[t];
    if (card.IsEmpty()) continue;
    handClub[t] = IsClub(card);
    handSpecial[t] = SpecialBits(card);
    if (!figuresHavePoints && card.denom == kJack) {
      // Any set is legal and a larger one is always worth more: the whole table.
      best[t].Offer(worth[count[occupied] + 1][clubs[occupied] + handClub[t]]
                         [specials[occupied] | handSpecial[t]],
                    occupied);
    } else if (!figuresHavePoints && (card.denom == kQueen || card.denom == kKing)) {
      for (int slot = 1; slot <= kTableSlots; ++slot) {
        const Card other = table[slot];
        if (other.IsEmpty() || other.denom != card.denom || tableValues[slot] != handValues[t])
          continue;
        best[t].Offer(worth[2][IsClub(other) + handClub[t]][SpecialBits(other) | handSpecial[t]],
                      1u << (slot - 1));
      }
    } else if (handValues[t] <= kMaxSum) {
      wantsSum[handValues[t]] |= 1u << t;
      bySum = true;
    }
  }

  if (bySum) {
    for (const unsigned m : SubsetOrder()) {
      if ((m & ~occupied) || sum[m] > kMaxSum) continue;
      for (unsigned want = wantsSum[sum[m]]; want; want &= want - 1) {
        const int t = std::countr_zero(want);
        best[t].Offer(worth[count[m] + 1][clubs[m] + handClub[t]][specials[m] | handSpecial[t]], m);
      }
    }
  }

  double top = -2.0;
  for (int t = 1; t <= kHandSlots; ++t) {
    if (best[t].worth > 0.0) result.capturable |= 1u << t;
    if (best[t].worth > top) {
      top = best[t].worth;
      result.handSlot = t;
    }
  }
  if (top >= 0.0) {
    result.takeSet = SlotSet::FromTableMask(best[result.handSlot].set);
  } else {
    result.handSlot = 0;
  }
  return result;
}

MoveSearch FindMoveFor(const DealState& deal, int seat) {
  return FindMove(deal.Hands[seat], deal.HandValue[seat], deal.Table, deal.TableValue,
                  deal.FiguresHavePoints);
}

}  // namespace mt
