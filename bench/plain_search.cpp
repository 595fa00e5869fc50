// The move search of the baseline: the plain search in place of the fast one.

#include "opponents/find_move.h"
#include "tests/support/find_move_reference.h"

namespace mt {

MoveSearch FindMove(const HandCards& hand, const HandValues& handValues, const TableCards& table,
                    const TableValues& tableValues, bool figuresHavePoints) {
  return test::FindMoveReference(hand, handValues, table, tableValues, figuresHavePoints);
}

MoveSearch FindMoveFor(const DealState& deal, int seat) {
  return FindMove(deal.Hands[seat], deal.HandValue[seat], deal.Table, deal.TableValue,
                  deal.FiguresHavePoints);
}

}  // namespace mt
