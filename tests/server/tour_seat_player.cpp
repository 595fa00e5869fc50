#include "tests/server/tour_seat_player.h"

#include "core/received_move.h"
#include "core/start_deal.h"
#include "core/turn.h"
#include "netplay/apply_deal.h"
#include "netplay/seat_numbers.h"
#include "tools/match/match_play.h"

namespace mt::club::test {

TourSeatPlayer::TourSeatPlayer(int seat) : seat_(seat) {
  match_.kind.TourGame = true;
  match_.kind.TourSeat = seat;
  match_.options.FlyCards = false;
  match_.effects = this;
}

void TourSeatPlayer::Take(net::RecordKind kind, std::string_view bytes) {
  switch (kind) {
    case net::RecordKind::Deal: {
      const net::Decoded<net::DealRecord> deal = net::DecodeOnlineDeal(bytes);
      if (!deal) {
        fault_ = deal.error;
        return;
      }
      net::ApplyDealRecord(match_.deal, *deal, match_.kind);
      StartDeal(match_, false);
      dealt_ = true;
      return;
    }
    case net::RecordKind::Move: {
      const net::Decoded<net::SeatMove> move = net::DecodeOnlineMove(bytes);
      if (!move) {
        fault_ = move.error;
        return;
      }
      // What the program's tick does before and after a record it applies.
      SettleDeal(match_);
      if (ReceiveMove(match_, move->move) == Receipt::Applied) ++moves_;
      SettleDeal(match_);
      return;
    }
    case net::RecordKind::Chat:
      if (const net::Decoded<net::ChatLine> line = net::DecodeOnlineChat(bytes)) chat_.push_back(*line);
      return;
    case net::RecordKind::GameOver:
      gameOver_ = true;
      return;
    case net::RecordKind::Abort:
      abortedSeat_ = net::DecodeSeatNotice(kind, bytes).value.value_or(-1);
      return;
    case net::RecordKind::TimeUp:
      timedOutSeat_ = net::DecodeSeatNotice(kind, bytes).value.value_or(-1);
      return;
    default:
      fault_ = "a record the server does not send";
  }
}

std::vector<std::string> TourSeatPlayer::Play() {
  if (!dealt_ || Ended()) return {};
  if (match_.deal.Phase == DealPhase::WaitsForBegin && match_.buttons.actionEnabled) PressAction(match_);
  Tick(match_);
  PlayerTurn(match_);
  // The move may have ended the deal or emptied the hands.
  Tick(match_);
  return std::exchange(outbox_, {});
}

std::optional<std::string> TourSeatPlayer::ResultsRecord() const {
  if (seat_ != 1 || !scored_) return std::nullopt;
  return net::EncodeResults(Results(), seat_);
}

net::OnlineResults TourSeatPlayer::Results() const {
  net::OnlineResults results{};
  for (int seat = 1; seat <= kSeats; ++seat) {
    const int own = points_[net::LocalSeat(seat, seat_)];
    const int next = points_[net::LocalSeat(seat % kSeats + 1, seat_)];
    const int after = points_[net::LocalSeat((seat + 1) % kSeats + 1, seat_)];
    results[static_cast<std::size_t>(seat - 1)] = 2 * own - next - after;
  }
  return results;
}

void TourSeatPlayer::SendMove(const MoveRecord& move) {
  ++moves_;
  outbox_.push_back(*net::EncodeOnlineMove({move, seat_}));
}

void TourSeatPlayer::MoveRefused(const MoveRecord&) { fault_ = "the core refused a relayed move"; }

void TourSeatPlayer::DealScored(const SeatPoints& points) {
  points_ = points;
  scored_ = true;
}

}  // namespace mt::club::test
