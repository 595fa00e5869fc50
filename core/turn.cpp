#include "core/turn.h"

#include "core/capture.h"
#include "core/checked.h"
#include "core/dealing.h"
#include "core/end_deal.h"
#include "core/legality.h"
#include "core/moves.h"
#include "core/start_deal.h"

namespace mt {
namespace {

bool PlayerToMove(const Match& match) {
  const DealState& deal = match.deal;
  return !match.ownMovesFromHost && deal.GameRunning && deal.SeatToMove == kPlayerSeat && deal.Phase == DealPhase::Playing;
}

bool Announces(const GameKind& kind) { return kind.NetGame || kind.TourGame; }

bool CanLayOrPlay(const DealState& deal, int slot) {
  return deal.ChosenHandCard != 0 && IsLegalPut(deal, deal.ChosenHandCard, slot);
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

void SettleBody(Match& match) {
  DealState& deal = match.deal;
  auto handsAndPlaySlotEmpty = [&] {
    return AllHandsEmpty(deal) && deal.Table[kPlaySlot].IsEmpty() && !deal.DealOver;
  };
  if (handsAndPlaySlotEmpty()) {
    if (deal.NextCard <= kDeckSize) RefillHands(match);
    if (deal.NextCard > kDeckSize && handsAndPlaySlotEmpty()) SweepAndEnd(match);
  }

  // Every machine finds a blocked seat itself, whoever plays it.
  const int seat = deal.SeatToMove;
  if (IsSeat(seat) && !HasFreeSlot(deal) && deal.Table[kPlaySlot].IsEmpty() && deal.HandCount[seat] > 0 &&
      CapturableHandSlots(deal, seat) == 0)
    EndDeal(match, seat, true);
}

bool PlayRuns(const Match& match) {
  const DealState& deal = match.deal;
  return deal.GameRunning && deal.Phase == DealPhase::Playing && !match.busy;
}

}  // namespace

void Tick(Match& match) {
  if (!PlayRuns(match)) return;
  const MoveUnderWay underWay(match);
  DealState& deal = match.deal;
  const int toMove = deal.SeatToMove;
  if (IsSeat(toMove) && match.ControlOf(toMove) == SeatControl::Computer && deal.HandCount[toMove] > 0)
    ComputerMove(match, toMove);
  else
    SettleBody(match);
}

void SettleDeal(Match& match) {
  if (!PlayRuns(match)) return;
  const MoveUnderWay underWay(match);
  SettleBody(match);
}

void ComputerMove(Match& match, int seat) {
  DealState& deal = match.deal;
  TableEffects& fx = match.fx();
  ComputerPlayer* computer = match.seats[seat].computer;
  if (!Checked(computer != nullptr, "a computer seat without a computer player")) return;
  TurnPlan plan = computer->PlanTurn(deal, seat);
  // A plan that breaks the rules is the computer player's fault; it must
  // never reach the deal.
  if (plan.captureHandSlot > 0 &&
      !Checked(IsLegalCapture(deal, plan.captureHandSlot, plan.takeSet), "the computer's capture is legal"))
    plan.captureHandSlot = 0;
  if (plan.captureHandSlot > 0) {
    PlayCard(match, seat, plan.captureHandSlot, kPlaySlot, true);
    deal.Selection.Clear();
    for (int slot = 1; slot <= kPlaySlot; ++slot) {
      if (!plan.takeSet.Has(slot) && slot != kPlaySlot) continue;
      if (match.kind.IsHost()) fx.SendMove({MoveRecord::Kind::Mark, 0, slot});
      deal.Selection.Add(slot);
      fx.MarkSlot(slot, true);
    }
    fx.RepaintTable();
    fx.Wait(kComputerPauseMs);
    if (match.kind.IsHost()) fx.SendMove({MoveRecord::Kind::Take, 0, 0});
    TakeSelection(match, seat);
  } else if (HasFreeSlot(deal)) {
    const int slot = FirstFreeSlot(deal);
    if (!Checked(IsLegalPut(deal, plan.layHandSlot, slot), "the computer lays a card it holds"))
      plan.layHandSlot = 1;
    PlayCard(match, seat, plan.layHandSlot, slot, true);
  } else if (deal.SeatToMove == seat && deal.HandCount[seat] > 0) {
    EndDeal(match, seat, true);
  }
}

bool CanClickHandCard(const Match& match, int handSlot) {
  const DealState& deal = match.deal;
  return PlayerToMove(match) && deal.Table[kPlaySlot].IsEmpty() && handSlot >= 1 &&
         handSlot <= deal.HandCount[kPlayerSeat] &&
         (deal.ChosenHandCard == 0 || deal.ChosenHandCard == handSlot);
}

ClickResult ClickHandCard(Match& match, int handSlot) {
  if (!CanClickHandCard(match, handSlot)) return ClickResult::Ignored;
  DealState& deal = match.deal;
  deal.ChosenHandCard = deal.ChosenHandCard == handSlot ? 0 : handSlot;
  match.fx().CloseHint();
  match.fx().RepaintHand(kPlayerSeat);
  return deal.ChosenHandCard == 0 ? ClickResult::Unchosen : ClickResult::Chosen;
}

bool CanClickTableSlot(const Match& match, int slot) {
  const DealState& deal = match.deal;
  return PlayerToMove(match) && (CanLayOrPlay(deal, slot) || IsLegalMark(deal, slot));
}

ClickResult ClickTableSlot(Match& match, int slot) {
  DealState& deal = match.deal;
  if (!PlayerToMove(match)) return ClickResult::Ignored;
  const MoveUnderWay underWay(match);
  if (CanLayOrPlay(deal, slot)) {
    match.fx().CloseHint();
    PlayCard(match, kPlayerSeat, deal.ChosenHandCard, slot, true);
    return slot == kPlaySlot ? ClickResult::Played : ClickResult::Laid;
  }
  if (IsLegalMark(deal, slot)) {
    if (Announces(match.kind)) match.fx().SendMove({MoveRecord::Kind::Mark, 0, slot});
    match.fx().CloseHint();
    ToggleTableCard(match, slot);
    return ClickResult::Marked;
  }
  return ClickResult::Ignored;
}

void BeginPlay(Match& match, bool announce) {
  match.deal.Phase = DealPhase::Playing;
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
  if (!deal.GameRunning || !match.buttons.actionEnabled || match.ownMovesFromHost) return ActionResult::Ignored;
  const MoveUnderWay underWay(match);
  match.fx().CloseHint();
  if (IsLegalBegin(deal)) {
    BeginPlay(match, true);
    return ActionResult::Began;
  }
  if (PlayerToMove(match) && IsLegalTake(deal)) {
    match.buttons.actionEnabled = false;
    match.fx().ButtonsChanged();
    if (Announces(match.kind)) match.fx().SendMove({MoveRecord::Kind::Take, 0, 0});
    TakeSelection(match, kPlayerSeat);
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
  match.deal.PanelMode = match.deal.PanelMode == PanelContent::GameTotals ? PanelContent::DealCaptures
                                                                          : PanelContent::GameTotals;
  match.fx().RepaintPanels();
}

}  // namespace mt
