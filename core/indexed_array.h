#pragma once
// Arrays indexed the way the rules count: seats 1-3, hand slots 1-4, table
// slots 1-9, deck positions 1-52. Entry 0 exists so that the layout stays
// that of the counted array, but it is never a valid index: the checked
// build stops at any index outside First..Last, so that an off-by-one shows
// where it happens.

#include <array>
#include <cstddef>

#include "core/checked.h"

namespace mt {

template <typename T, int First, int Last>
struct IndexedArray {
  static_assert(First >= 0 && First <= Last);
  std::array<T, Last + 1> items{};

  T& operator[](int index) {
    Check(index);
    return items[static_cast<std::size_t>(index)];
  }
  const T& operator[](int index) const {
    Check(index);
    return items[static_cast<std::size_t>(index)];
  }
  void fill(const T& value) { items.fill(value); }
  bool operator==(const IndexedArray&) const = default;

 private:
  static void Check([[maybe_unused]] int index) {
#ifdef MT_CHECKED
    if (index < First || index > Last) {
      std::fprintf(stderr, "index %d outside %d..%d\n", index, First, Last);
      CheckFailed("an index outside the range the rules count");
    }
#endif
  }
};

}  // namespace mt
