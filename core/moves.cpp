/*
 * Carries out a deal's card moves. A capture is PlayCard into the play slot, then marks through
 * ToggleTableCard, then TakeSelection; the turn passes on a lay or a take, but never on the put
 * that starts a capture. Each operation changes the deal before it asks the effects to show it.
 */
#include "core/moves.h"

#include "core/capture.h"

namespace mt {
namespace {

void UpdateTakeButton(Match& match) {
  if (match.deal.SeatToMove != kPlayerSeat) return;
  match.buttons.actionEnabled =
      EvaluateCapture(SelectionCaptureSet(match.deal), match.deal.FiguresHavePoints) > 0.0;
  match.fx().ButtonsChanged();
}

}  // namespace

void PlayCard(Match& match, int seat, int handSlot, int tableSlot, bool announce) {
  DealState& deal = match.deal;
  TableEffects& fx = match.fx();
  // The record goes out before the deal changes, and only in games with peers.
  if (announce && (match.kind.NetGame || match.kind.TourGame))
    fx.SendMove({MoveRecord::Kind::Put, handSlot, tableSlot});

  const Card card = deal.Hands[seat][handSlot];
  // The hand count is taken before the card leaves, so the flight starts where the card was shown.
  const HandPlace from{handSlot, deal.HandCount[seat]};
  deal.Table[tableSlot] = card;
  deal.TableOrder[tableSlot] = deal.HandOrder[seat][handSlot];
  deal.TableValue[tableSlot] = deal.HandValue[seat][handSlot];

  // Closes the gap: playing slot 2 of a four-card hand moves slots 3 and 4 to 2 and 3, and slot 4
  // is cleared below.
  for (int slot = handSlot; slot < kHandSlots; ++slot) {
    deal.Hands[seat][slot] = deal.Hands[seat][slot + 1];
    deal.HandOrder[seat][slot] = deal.HandOrder[seat][slot + 1];
    deal.HandValue[seat][slot] = deal.HandValue[seat][slot + 1];
  }
  deal.Hands[seat][kHandSlots] = kNoCard;
  deal.HandOrder[seat][kHandSlots] = kNoValue;
  deal.HandValue[seat][kHandSlots] = kNoValue;
  --deal.HandCount[seat];
  // Cleared before the hand is repainted, so that no card is shown chosen.
  deal.ChosenHandCard = 0;

  fx.RepaintHand(seat);
  if (match.options.FlyCards) fx.FlyToTable(seat, from, tableSlot, card);
  fx.RepaintTable();
  fx.CardPlayed(seat, tableSlot, card);
  fx.PlaySound(sound::kCard, true);
  // A capture keeps the same seat to move until TakeSelection.
  if (tableSlot != kPlaySlot) {
    deal.SeatToMove = NextSeat(seat);
    fx.RepaintPanels();
  }
  deal.Selection.Clear();
  // For a seat built by clicks the play slot starts selected, so IsLegalMark refuses to mark it
  // again; a computer seat's selection starts empty.
  if (tableSlot == kPlaySlot && CaptureBuiltByClicks(match.ControlOf(seat))) {
    deal.Selection.Add(kPlaySlot);
    fx.MarkSlot(kPlaySlot, true);
  }
}

void ToggleTableCard(Match& match, int slot) {
  DealState& deal = match.deal;
  deal.Selection.Toggle(slot);
  match.fx().MarkSlot(slot, deal.Selection.Has(slot));
  UpdateTakeButton(match);
}

void TakeSelection(Match& match, int seat) {
  DealState& deal = match.deal;
  TableEffects& fx = match.fx();
  TakenCards taken;
  for (int slot = 1; slot <= kPlaySlot; ++slot) {
    const Card card = deal.Table[slot];
    // The play slot's card is taken whether it is selected or not; a selected slot without a card
    // is skipped.
    const bool selected = deal.Selection.Has(slot) || (slot == kPlaySlot && !card.IsEmpty());
    if (!selected || card.IsEmpty()) continue;
    ++deal.CapturedCards[seat];
    deal.CapturedClubs[seat] += IsClub(card);
    deal.CapturedSpecials[seat] += IsSpecial(card);
    taken.fromSlots[taken.count] = slot;
    taken.cards[taken.count++] = card;
    deal.Table[slot] = kNoCard;
    deal.TableOrder[slot] = 0;
    deal.TableValue[slot] = 0;
  }
  if (match.options.FlyCards && taken.count > 0) fx.FlyOff(seat, taken);
  fx.RepaintTable();
  fx.RepaintPanel(seat);
  deal.Selection.Clear();
  deal.SeatToMove = NextSeat(seat);
  fx.RepaintPanels();
  deal.LastCapturer = seat;
}

}  // namespace mt
