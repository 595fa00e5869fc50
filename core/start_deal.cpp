#include "core/start_deal.h"

#include "core/dealing.h"

namespace mt {
namespace {

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool OpensWithToBegin(const Match& match) {
  const GameKind& kind = match.kind;
  const int first = match.deal.FirstSeat;
  if (kind.TourGame) return kind.TourSeat == 1;
  // The seat that opens says "To Begin" where it is played: here, or by the
  // host's computer.
  const SeatControl opener = match.ControlOf(first);
  if (kind.NetGame) return opener == SeatControl::Player || opener == SeatControl::Computer;
  return true;
}

}  // namespace

void StartDeal(Match& match, bool continueGame) {
  DealState& deal = match.deal;
  GameKind& kind = match.kind;
  TableEffects& fx = match.fx();
  const bool clientWaits = kind.IsClient() && !continueGame;

  if (!kind.TourGame) kind.TourSeat = 0;
  fx.PrepareTable(continueGame);

  if (!continueGame) {
    AssignSeats(match);
    for (int seat = 1; seat <= kSeats; ++seat) deal.SeatTotals[seat] = 0;
    deal.DealsThisGame = 0;
    deal.Balance = 0;
    deal.Score = 0;
    deal.ScoreBase = match.player.score;
    deal.DealNumber = match.player.dealsPlayed;
  }

  // A client counts its first deal when it starts waiting for it.
  if (kind.IsClient() && continueGame && match.clientAwaitsFirstDeal) {
    match.clientAwaitsFirstDeal = false;
  } else {
    ++deal.DealsThisGame;
    ++deal.DealNumber;
    match.clientAwaitsFirstDeal = clientWaits;
  }

  if (kind.IsLocal()) {
    kind.Role = NetRole::None;
    match.SeatNames[1] = "PC";
    match.SeatNames[2] = "PC";
    match.SeatNames[kPlayerSeat] = WithoutTrailingBlanks(match.player.name);
  }

  const bool deals = kind.IsLocal() || kind.IsHost();
  if (deals || clientWaits)
    for (int seat = 1; seat <= kSeats; ++seat) ClearHand(deal, seat);
  if (deals) {
    ShuffleDeck(deal, *match.random);
    deal.FiguresHavePoints = match.options.FiguresHavePoints;
    if (!deal.FiguresHavePoints) ApplyClassicRule(deal);
    DealOpeningHands(deal, kind);
    if (kind.IsHost()) fx.SendDeal(deal);
  }

  deal.ChosenHandCard = 0;
  deal.PanelMode = PanelContent::GameTotals;
  for (int seat = 1; seat <= kSeats; ++seat) {
    deal.CapturedCards[seat] = 0;
    deal.CapturedClubs[seat] = 0;
    deal.CapturedSpecials[seat] = 0;
  }
  deal.LastCapturer = 0;
  deal.DeckLeft = 36;
  ClearTable(deal);
  // A waiting client has no deck yet: its table stays empty until the deal arrives.
  if (!clientWaits) {
    for (int slot = 1; slot <= 4; ++slot) {
      deal.Table[slot] = deal.Deck[12 + slot];
      deal.TableOrder[slot] = deal.DeckOrder[12 + slot];
      deal.TableValue[slot] = deal.DeckValue[12 + slot];
    }
  }
  deal.NextCard = 17;
  deal.DealOver = false;

  deal.FirstSeat = FirstSeatOfDeal(deal, kind);
  deal.SeatToMove = deal.FirstSeat;
  // A waiting client has no deal to begin until the host's arrives.
  deal.Phase = clientWaits ? DealPhase::None : DealPhase::WaitsForBegin;
  deal.GameRunning = true;

  match.buttons = DealButtons{ActionCaption::ToBegin, OpensWithToBegin(match), ScoreCaption::ExitToMenu,
                              false};
  fx.ButtonsChanged();
  fx.SetTickRunning(false);

  if (clientWaits) {
    fx.ShowWaitingForHost();
    return;
  }
  fx.TableLaidOut();
  fx.PlaySound(sound::kShuffle, false);
}

}  // namespace mt
