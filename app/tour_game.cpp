#include "app/tour_game.h"

namespace mt {

TourGame::TourGame(Match& match, TourGameHooks hooks) : match_(match), hooks_(std::move(hooks)) {}

TourGame::~TourGame() { Leave(); }

void TourGame::Open(const SeatTicket& ticket) {
  Leave();
  ticket_ = ticket;
  wire_ = std::make_unique<net::TcpClientWire>(*this);
  session_ = std::make_unique<net::OnlineTableSession>(match_, *wire_, *this, ticket.seat, ticket.token);
  wire_->Connect(QString::fromStdString(ticket.address), static_cast<quint16>(ticket.port), net::kConnectTimeoutMs);
}

void TourGame::Leave() {
  clock_.Stop();
  if (session_) session_->Leave();
}

void TourGame::FollowMoves() {
  if (session_ && session_->TakeMovesApplied() > 0 && session_->State() == net::TableLinkState::Connected)
    clock_.Restart();
}

void TourGame::GameBegins() {
  if (hooks_.gameBegins) hooks_.gameBegins();
}

void TourGame::Dealt() {
  FollowMoves();
  if (hooks_.dealt) hooks_.dealt();
}

void TourGame::ChatArrived(const net::ChatLine& line) {
  if (hooks_.chat) hooks_.chat(line);
}

void TourGame::GameOverArrived() {
  clock_.Stop();
  if (hooks_.gameOver) hooks_.gameOver();
}

void TourGame::SeatLeft(int seat) {
  clock_.Stop();
  if (hooks_.seatLeft) hooks_.seatLeft(seat);
}

void TourGame::SeatTimedOut(int seat) {
  clock_.Stop();
  if (hooks_.seatTimedOut) hooks_.seatTimedOut(seat);
}

void TourGame::ConnectionLost() {
  clock_.Stop();
  if (hooks_.lost) hooks_.lost();
}

void TourGame::ConnectionFailed() {
  if (hooks_.failed) hooks_.failed();
}

}  // namespace mt
