#pragma once
// The window's seat at a tournament table: the connection to the table's
// game server, opened by the lobby once the club gave a seat, and the move
// clock the window ticks every second.

#include <functional>
#include <memory>

#include "club/tour_table_link.h"
#include "core/match.h"
#include "netplay/move_clock.h"
#include "netplay/online_table.h"
#include "netplay/tcp_wire.h"

namespace mt {

struct TourGameHooks {
  // The first deal arrived: the window sets the game up before it is laid.
  std::function<void()> gameBegins;
  std::function<void()> dealt;
  std::function<void(const net::ChatLine&)> chat;
  std::function<void()> gameOver;
  // Tournament seat numbers.
  std::function<void(int seat)> seatLeft;
  std::function<void(int seat)> seatTimedOut;
  // The connection ended during the game, or failed before it.
  std::function<void()> lost;
  std::function<void()> failed;
};

class TourGame : public TourTableLink, public net::OnlineTableEvents, public net::WireListener {
 public:
  TourGame(Match& match, TourGameHooks hooks);
  ~TourGame() override;

  // TourTableLink
  void Open(const SeatTicket& ticket) override;
  void Leave() override;

  const SeatTicket& Ticket() const { return ticket_; }
  // Nothing before Open.
  net::OnlineTableSession* Session() { return session_.get(); }
  net::MoveClock& Clock() { return clock_; }
  // Restarts the clock when moves were applied since the last look.
  void FollowMoves();

  // WireListener
  void Connected(int connection) override { session_->Connected(connection); }
  void Received(int connection, std::string_view bytes) override { session_->Received(connection, bytes); }
  void Disconnected(int connection) override { session_->Disconnected(connection); }

  // OnlineTableEvents
  void GameBegins() override;
  void Dealt() override;
  void ChatArrived(const net::ChatLine& line) override;
  void GameOverArrived() override;
  void SeatLeft(int seat) override;
  void SeatTimedOut(int seat) override;
  void ConnectionLost() override;
  void ConnectionFailed() override;

 private:
  Match& match_;
  TourGameHooks hooks_;
  SeatTicket ticket_;
  std::unique_ptr<net::TcpClientWire> wire_;
  std::unique_ptr<net::OnlineTableSession> session_;
  net::MoveClock clock_;
};

}  // namespace mt
