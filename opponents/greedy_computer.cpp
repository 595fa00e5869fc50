/*
 * Plans a computer turn: the capture that FindMoveFor rates best when one exists, otherwise laying
 * the card that ChooseCardToLay prefers.
 */
#include "opponents/greedy_computer.h"

#include "opponents/find_move.h"

namespace mt {

TurnPlan GreedyComputer::PlanTurn(const DealState& deal, int seat) {
  const MoveSearch move = FindMoveFor(deal, seat);
  if (move.handSlot > 0) return {move.handSlot, move.takeSet, 0};
  return {0, {}, ChooseCardToLay(deal.Hands[seat], deal.FiguresHavePoints)};
}

}  // namespace mt
