#include "core/turn.h"

#include "core/dealing.h"
#include "core/end_deal.h"
#include "core/moves.h"
#include "core/start_deal.h"
#include "opponents/find_move.h"

namespace mt {
namespace {

bool PlayerToMove(const DealState& deal) {
  return deal.GameRunning && deal.SeatToMove == 3 && deal.Phase == 2;
}

bool Announces(const GameKind& kind) { return kind.NetGame || kind.TourGame; }

bool CanLayOrPlay(const DealState& deal, int slot) {
  return deal.ChosenHandCard != 0 && deal.HandCount[3] > 0 && slot >= 1 && slot <= kPlaySlot &&
         deal.Table[slot].IsEmpty() && deal.Table[kPlaySlot].IsEmpty() &&
         (slot != kPlaySlot || deal.ChosenCanCapture);
}

bool CanMark(const DealState& deal, int slot) {
  return !deal.Table[kPlaySlot].IsEmpty() && slot >= 1 && slot <= kTableSlots &&
         !deal.Table[slot].IsEmpty();
}

void SweepAndEnd(Match& match) {
  DealState& deal = match.deal;
  deal.Selection.Clear();
  for (int slot = 1; slot <= kTableSlots; ++slot)
    if (!deal.Table[slot].IsEmpty()) deal.Selection.Add(slot);
  // Nobody has captured only when nothing is left on the table to take.
  if (deal.LastCapturer != 0) TakeSelection(match, deal.LastCapturer);
  EndDeal(match, 1, false);
}

void TickBody(Match& match) {
  DealState& deal = match.deal;
  const GameKind& kind = match.kind;
  for (int seat = 1; seat <= 2; ++seat) {
    if (seat == 2 && kind.TourGame) break;
    if (deal.SeatToMove == seat && IsComputerSeat(kind, seat) && deal.HandCount[seat] > 0) {
      ComputerMove(match, seat);
      return;
    }
  }

  auto handsAndPlaySlotEmpty = [&] {
    return AllHandsEmpty(deal) && deal.Table[kPlaySlot].IsEmpty() && !deal.DealOver;
  };
  if (handsAndPlaySlotEmpty()) {
    if (deal.NextCard <= kDeckSize) RefillHands(match);
    if (deal.NextCard > kDeckSize && handsAndPlaySlotEmpty()) SweepAndEnd(match);
  }

  const int seat = deal.SeatToMove;
  if (seat >= 1 && seat <= kSeats && !HasFreeSlot(deal) && deal.Table[kPlaySlot].IsEmpty() &&
      deal.HandCount[seat] > 0 && FindMoveFor(deal, seat).handSlot == 0)
    EndDeal(match, seat, true);
}

}  // namespace

void Tick(Match& match) {
  const DealState& deal = match.deal;
  if (!deal.GameRunning || deal.Phase != 2 || match.busy) return;
  match.busy = true;
  TickBody(match);
  match.busy = false;
}

void ComputerMove(Match& match, int seat) {
  DealState& deal = match.deal;
  TableEffects& fx = match.fx();
  const MoveSearch move = FindMoveFor(deal, seat);
  if (move.handSlot > 0) {
    PlayCard(match, seat, move.handSlot, kPlaySlot, true);
    deal.Selection.Clear();
    for (int slot = 1; slot <= kPlaySlot; ++slot) {
      if (!move.takeSet.Has(slot) && slot != kPlaySlot) continue;
      if (match.kind.IsHost()) fx.SendMove({MoveRecord::Kind::Mark, 0, slot});
      deal.Selection.Add(slot);
      fx.MarkSlot(slot, true);
    }
    fx.RepaintTable();
    fx.Wait(kComputerPauseMs);
    if (match.kind.IsHost()) fx.SendMove({MoveRecord::Kind::Take, 0, 0});
    TakeSelection(match, seat);
  } else if (HasFreeSlot(deal)) {
    const int handSlot = ChooseCardToLay(deal.Hands[seat], deal.FiguresHavePoints);
    PlayCard(match, seat, handSlot, FirstFreeSlot(deal), true);
  } else if (deal.SeatToMove == seat && deal.HandCount[seat] > 0) {
    EndDeal(match, seat, true);
  }
}

bool CanClickHandCard(const Match& match, int handSlot) {
  const DealState& deal = match.deal;
  return PlayerToMove(deal) && deal.Table[kPlaySlot].IsEmpty() && handSlot >= 1 &&
         handSlot <= deal.HandCount[3] &&
         (deal.ChosenHandCard == 0 || deal.ChosenHandCard == handSlot);
}

ClickResult ClickHandCard(Match& match, int handSlot) {
  if (!CanClickHandCard(match, handSlot)) return ClickResult::Ignored;
  DealState& deal = match.deal;
  deal.ChosenHandCard = deal.ChosenHandCard == handSlot ? 0 : handSlot;
  match.fx().CloseHint();
  match.fx().RepaintHand(3);
  if (deal.ChosenHandCard == 0) return ClickResult::Unchosen;
  deal.ChosenCanCapture = FindMoveFor(deal, 3).CanCapture(handSlot);
  return ClickResult::Chosen;
}

bool CanClickTableSlot(const Match& match, int slot) {
  const DealState& deal = match.deal;
  return PlayerToMove(deal) && (CanLayOrPlay(deal, slot) || CanMark(deal, slot));
}

ClickResult ClickTableSlot(Match& match, int slot) {
  DealState& deal = match.deal;
  if (!PlayerToMove(deal)) return ClickResult::Ignored;
  if (CanLayOrPlay(deal, slot)) {
    match.fx().CloseHint();
    PlayCard(match, 3, deal.ChosenHandCard, slot, true);
    return slot == kPlaySlot ? ClickResult::Played : ClickResult::Laid;
  }
  if (CanMark(deal, slot)) {
    if (Announces(match.kind)) match.fx().SendMove({MoveRecord::Kind::Mark, 0, slot});
    match.fx().CloseHint();
    ToggleTableCard(match, slot);
    return ClickResult::Marked;
  }
  return ClickResult::Ignored;
}

void BeginPlay(Match& match, bool announce) {
  match.deal.Phase = 2;
  match.buttons.action = ActionCaption::Take;
  match.buttons.actionEnabled = false;
  match.buttons.score = ScoreCaption::Score;
  match.buttons.scoreEnabled = true;
  match.fx().ButtonsChanged();
  match.fx().SetTickRunning(true);
  if (announce && Announces(match.kind)) match.fx().SendMove({MoveRecord::Kind::Begin, 0, 0});
}

ActionResult PressAction(Match& match) {
  DealState& deal = match.deal;
  if (!deal.GameRunning || !match.buttons.actionEnabled) return ActionResult::Ignored;
  match.fx().CloseHint();
  if (deal.Phase == 1) {
    BeginPlay(match, true);
    return ActionResult::Began;
  }
  if (deal.SeatToMove == 3 && !deal.Table[kPlaySlot].IsEmpty()) {
    match.buttons.actionEnabled = false;
    match.fx().ButtonsChanged();
    if (Announces(match.kind)) match.fx().SendMove({MoveRecord::Kind::Take, 0, 0});
    TakeSelection(match, 3);
    return ActionResult::Took;
  }
  if (deal.SeatToMove == kDealFinished) {
    match.fx().SetTickRunning(false);
    StartDeal(match, true);
    return ActionResult::NextDeal;
  }
  return ActionResult::Ignored;
}

ScoreResult PressScore(Match& match) {
  if (!match.deal.GameRunning || !match.buttons.scoreEnabled) return ScoreResult::Ignored;
  if (match.deal.DealOver) return ScoreResult::ExitToMenu;
  TogglePanelMode(match);
  return ScoreResult::PanelsToggled;
}

void TogglePanelMode(Match& match) {
  if (!match.deal.GameRunning) return;
  match.deal.PanelMode = match.deal.PanelMode == 1 ? 2 : 1;
  match.fx().RepaintPanels();
}

}  // namespace mt
