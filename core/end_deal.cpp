/*
 * Scores a finished deal and decides what the table offers next. EndDeal marks the deal over, sets
 * the buttons from EndOfDealButtons, adds DealPoints to the running seat totals, derives the
 * player's balance and score, and ends with the verdict sound and DealScored.
 */
#include "core/end_deal.h"

#include <algorithm>

namespace mt {

SeatPoints DealPoints(const DealState& deal) {
  SeatPoints points{};
  const auto& cards = deal.CapturedCards;
  const int most = std::max({cards[1], cards[2], cards[3]});
  // Counts the seats that share the top: with piles of 20, 20 and 12, atTop is 2 and seats 1 and 2
  // get 1 point each.
  const int atTop = (cards[1] == most) + (cards[2] == most) + (cards[3] == most);
  const auto& clubs = deal.CapturedClubs;
  const int mostClubs = std::max({clubs[1], clubs[2], clubs[3]});
  const int atTopClubs = (clubs[1] == mostClubs) + (clubs[2] == mostClubs) + (clubs[3] == mostClubs);
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (cards[seat] == most) points[seat] += atTop == 1 ? 2 : atTop == 2 ? 1 : 0;
    if (clubs[seat] == mostClubs && atTopClubs == 1) points[seat] += 1;
    points[seat] += deal.CapturedSpecials[seat];
  }
  return points;
}

DealButtons EndOfDealButtons(const DealState& deal, const GameKind& kind) {
  DealButtons buttons{ActionCaption::NextGame, false, ScoreCaption::ExitToMenu, false};
  if (kind.TourGame) {
    buttons.scoreEnabled = kind.TourSeat == 1;
  } else {
    // The records do not tell a client how many deals the host plays: it may
    // leave after every second one, the length of a game set up in the window.
    const bool netGameOver = kind.IsHost() ? deal.DealsThisGame >= kind.NetDeals : deal.DealsThisGame % 2 == 0;
    // A local game goes on until the deal number completes a cycle, so deal 20 offers only the
    // score button.
    buttons.actionEnabled = (kind.IsLocal() && deal.DealNumber % kCycleLength != 0) ||
                            (kind.IsHost() && !netGameOver);
    buttons.scoreEnabled = kind.IsLocal() || (kind.NetGame && netGameOver);
  }
  if (kind.ClubAccountGame) {
    // Club account rules override both choices above: deals 2, 4 and so on close a match.
    const bool matchOver = deal.DealNumber % kClubMatchDeals == 0;
    buttons.actionEnabled = !matchOver;
    buttons.scoreEnabled = matchOver;
  }
  return buttons;
}

void EndDeal(Match& match, int seat, bool noMove) {
  DealState& deal = match.deal;
  TableEffects& fx = match.fx();
  // DealOver is set first, so every legality check refuses moves while the effects below run.
  deal.DealOver = true;
  match.buttons = EndOfDealButtons(deal, match.kind);
  fx.ButtonsChanged();

  if (noMove) {
    fx.ShowNoMove(seat);
    fx.PlaySound(sound::kNoMove, true);
  }

  const SeatPoints points = DealPoints(deal);
  for (int s = 1; s <= kSeats; ++s) deal.SeatTotals[s] += points[s];
  // With totals of 5 for seat 1, 3 for seat 2 and 6 for the player, the balance is 12 - 5 - 3 = 4.
  deal.Balance = 2 * deal.SeatTotals[kPlayerSeat] - deal.SeatTotals[1] - deal.SeatTotals[2];
  deal.Score = deal.ScoreBase + deal.Balance;
  fx.RepaintPanels();

  const int playerPoints = points[kPlayerSeat];
  // Only this deal's points pick the sound: 2 or more counts as a win even when they come from the
  // specials alone.
  const std::string_view verdict = playerPoints >= 2   ? sound::kDealWon
                                   : playerPoints == 1 ? sound::kDealDrawn
                                                    : sound::kDealLost;
  fx.PlaySound(verdict, false);
  deal.SeatToMove = kDealFinished;
  fx.DealScored(points);
}

}  // namespace mt
