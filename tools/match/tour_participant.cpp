#include "tools/match/tour_participant.h"

#include "core/turn.h"
#include "netplay/seat_numbers.h"

namespace mt {
namespace {

// Each pass of a step moves the game on; a deal takes a few hundred.
constexpr int kMostPassesPerStep = 100000;

}  // namespace

TourParticipant::TourParticipant(net::Wire& wire, int seat, const std::string& token, const std::string& nick)
    : session_(match_, wire, *this, seat, token), nick_(nick) {
  match_.computers.fill(&computer_);
  match_.random = &random_;
  match_.effects = this;
  match_.options.FlyCards = false;
}

void TourParticipant::Step() {
  for (int pass = 0; pass < kMostPassesPerStep && !finished_; ++pass) {
    const std::uint64_t before = changes_;
    StepOnce();
    if (changes_ == before) return;
  }
}

void TourParticipant::StepOnce() {
  session_.Drain();
  if (finished_ || !session_.GameBegun() || match_.busy) return;
  const DealState& deal = match_.deal;
  const DealButtons& buttons = match_.buttons;
  if (deal.Phase == DealPhase::WaitsForBegin && buttons.actionEnabled && buttons.action == ActionCaption::ToBegin)
    PressAction(match_);
  Tick(match_);
  PlayerTurn(match_);
  // Seat 1 alone may end the game at once; it tells the server its results.
  if (deal.DealOver && buttons.scoreEnabled && session_.Seat() == 1 &&
      session_.State() == net::TableLinkState::Connected) {
    session_.SendResults(net::ResultsOfTotals(deal.SeatTotals, session_.Seat()));
    Finish({});
  }
}

void TourParticipant::Finish(std::string failure) {
  if (finished_) return;
  finished_ = true;
  failure_ = std::move(failure);
}

std::string TourParticipant::ClosingLine() const {
  const net::OnlineResults results = net::ResultsOfTotals(match_.deal.SeatTotals, session_.Seat());
  std::string line = "points=";
  for (int seat = 1; seat <= kSeats; ++seat)
    line += std::to_string(points_[net::LocalSeat(seat, session_.Seat())]) + (seat < kSeats ? "/" : "");
  line += " results=";
  for (std::size_t i = 0; i < results.size(); ++i)
    line += std::to_string(results[i]) + (i + 1 < results.size() ? "/" : "");
  return line;
}

void TourParticipant::SendMove(const MoveRecord& move) {
  ++changes_;
  session_.SendMove(move);
}

void TourParticipant::DealScored(const SeatPoints& points) {
  ++changes_;
  for (int seat = 1; seat <= kSeats; ++seat) points_[seat] += points[seat];
}

void TourParticipant::GameBegins() {
  ++changes_;
  match_.player.name = nick_;
}

void TourParticipant::GameOverArrived() {
  ++changes_;
  Finish({});
}

void TourParticipant::SeatLeft(int seat) { Finish("player of seat " + std::to_string(seat) + " interrupted the game"); }

void TourParticipant::SeatTimedOut(int seat) { Finish("player of seat " + std::to_string(seat) + " time is up"); }

void TourParticipant::ConnectionLost() { Finish(WithFault("lost connection with the server")); }

void TourParticipant::ConnectionFailed() { Finish(WithFault("server connection error")); }

std::string TourParticipant::WithFault(std::string what) const {
  if (!session_.Fault().empty()) what += ": " + session_.Fault();
  return what;
}

}  // namespace mt
