/*
 * Searches for a move by brute force. Each hand card is tried with every non-empty subset of the
 * table slots, and subsets that touch an empty slot are skipped. Each remaining set is scored from
 * scratch with EvaluateCapture, and the best score for that card is kept. The hand slot with the
 * highest best score becomes the move, and every slot with a positive best score is flagged as
 * capturable.
 */
#include "tests/support/find_move_reference.h"

#include <vector>

#include "core/capture.h"

namespace mt::test {
namespace {

// Subsets of {1..8} of size k in lexicographic order.
void Combinations(int k, int from, std::vector<int>& current, std::vector<std::vector<int>>& out) {
  // The base of the recursion: a subset of the requested size is complete and stored.
  if (static_cast<int>(current.size()) == k) {
    out.push_back(current);
    return;
  }
  for (int slot = from; slot <= kTableSlots; ++slot) {
    current.push_back(slot);
    Combinations(k, slot + 1, current, out);
    current.pop_back();
  }
}

}  // namespace

MoveSearch FindMoveReference(const HandCards& hand, const HandValues& handValues,
                             const TableCards& table, const TableValues& tableValues,
                             bool figuresHavePoints) {
  std::vector<std::vector<int>> subsets;
  for (int k = 1; k <= kTableSlots; ++k) {
    std::vector<int> current;
    Combinations(k, 1, current, subsets);
  }

  double best[kHandSlots + 1];
  std::vector<int> bestSet[kHandSlots + 1];
  // -2.0 is the starting score; a subset replaces it only by scoring strictly higher, and empty
  // hand slots keep it.
  for (int t = 1; t <= kHandSlots; ++t) best[t] = -2.0;
  for (int t = 1; t <= kHandSlots; ++t) {
    if (hand[t].IsEmpty()) continue;
    double w = -2.0;
    std::vector<int> s;
    for (const auto& subset : subsets) {
      CaptureSet set;
      set.cards.fill(kNoCard);
      set.cards[1] = hand[t];
      set.values[1] = handValues[t];
      bool skip = false;
      int entry = 2;
      for (int slot : subset) {
        if (table[slot].IsEmpty()) skip = true;
        set.cards[entry] = table[slot];
        set.values[entry] = tableValues[slot];
        ++entry;
      }
      if (skip) continue;
      const double worth = EvaluateCapture(set, figuresHavePoints);
      // Because the comparison is strict, ties keep the earlier subset: smaller sets come first,
      // then lexicographic order.
      if (worth > w) {
        w = worth;
        s = subset;
      }
    }
    best[t] = w;
    bestSet[t] = s;
  }

  MoveSearch result;
  double top = -2.0;
  int chosen = 0;
  for (int t = 1; t <= kHandSlots; ++t) {
    // Bit t marks hand slot t; bit 0 is never set.
    if (best[t] > 0.0) result.capturable |= 1u << t;
    if (best[t] > top) {
      top = best[t];
      chosen = t;
    }
  }
  // A best score of exactly 0 still makes a move, but that slot is not flagged as capturable.
  // Below 0, the result stays default.
  if (top >= 0.0) {
    result.handSlot = chosen;
    for (int slot : bestSet[chosen]) result.takeSet.Add(slot);
  }
  return result;
}

}  // namespace mt::test
