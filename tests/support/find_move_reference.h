#pragma once
// The move search written the plain way: the subset table built anew at
// every call and every subset evaluated as a capture set from scratch. The
// tests hold the fast search to it; the benchmark measures against it.

#include "opponents/find_move.h"

namespace mt::test {

MoveSearch FindMoveReference(const HandCards& hand, const HandValues& handValues,
                             const TableCards& table, const TableValues& tableValues,
                             bool figuresHavePoints);

}  // namespace mt::test
