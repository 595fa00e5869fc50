#include "server/tour_replay.h"

#include "core/dealing.h"
#include "core/received_move.h"
#include "core/start_deal.h"
#include "core/turn.h"
#include "netplay/apply_deal.h"
#include "netplay/seat_numbers.h"
#include "server/tour_results.h"

namespace mt::club {
namespace {

// Seen from tournament seat 3, a tournament table's local seats are its
// tournament seats, so the replay needs no mapping.
constexpr int kReplaySeat = 3;

}  // namespace

void TourReplay::Scores::DealScored(const SeatPoints& dealPoints) {
  points = dealPoints;
  scored = true;
}

TourReplay::TourReplay() {
  match_.kind.TourGame = true;
  match_.kind.TourSeat = kReplaySeat;
  match_.options.FlyCards = false;
  match_.effects = &scores_;
}

std::string TourReplay::Deal(DealRandom& random) {
  DealState shuffled;
  ShuffleDeck(shuffled, random);
  ApplyClassicRule(shuffled);
  const net::DealRecord record = net::DealRecordOf(shuffled);
  // Laid out as a client lays out the record it receives.
  match_.deal = DealState{};
  match_.player = PlayerStanding{};
  scores_ = Scores{};
  net::ApplyDealRecord(match_.deal, record, match_.kind);
  StartDeal(match_, false);
  // Every seat is a person elsewhere, whose moves arrive as records.
  for (int seat = 1; seat <= kSeats; ++seat) match_.seats[seat] = {SeatControl::RemotePerson, nullptr};
  return net::EncodeOnlineDeal(record);
}

int TourReplay::SenderOfNextMove() const { return net::SenderOfNextMove(match_); }

bool TourReplay::Apply(const MoveRecord& move) {
  // The sender's tick refilled, swept or ended a blocked deal before its
  // move; the replay does the same before it judges the move and after it.
  SettleDeal(match_);
  // The core lets a put or a take start the play as well, but only seat 1's
  // begin does at a tournament table: anything else before it would move
  // the cards of a seat that has not had its turn.
  const bool begins = match_.deal.Phase == DealPhase::WaitsForBegin;
  if (SenderOfNextMove() == 0 || begins != (move.kind == MoveRecord::Kind::Begin) ||
      ReceiveMove(match_, move) != Receipt::Applied)
    return false;
  SettleDeal(match_);
  return true;
}

net::OnlineResults TourReplay::Results() const { return ResultsOf(scores_.points); }

}  // namespace mt::club
