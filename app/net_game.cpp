/*
 * Connects the window's match to another machine. NetGame creates a TCP host wire or client wire
 * first, then starts the matching part of the session with itself as both the wire's listener and
 * the session's event sink. It forwards session events to whichever hooks are set. Queries answer
 * from the host part when there is one, and otherwise from the client part. Each seat whose player
 * drops gets a rejoin timer, kept by seat, that tells the host session when the wait is over.
 */
#include "app/net_game.h"

namespace mt {

NetGame::NetGame(Match& match, NetGameHooks hooks) : match_(match), hooks_(std::move(hooks)) {}

// Destruction leaves the game, so a client tells its host and a host closes its session.
NetGame::~NetGame() { Leave(); }

bool NetGame::Host(quint16 port, const std::string& name, std::string* error) {
  hostWire_ = std::make_unique<net::TcpHostWire>(*this);
  session_.Host(match_, *hostWire_, *this, name);
  // The session is already hosting before the port is tried; Listen's result is Host's result.
  return hostWire_->Listen(port, error);
}

void NetGame::Join(const QString& address, quint16 port, const std::string& name) {
  clientWire_ = std::make_unique<net::TcpClientWire>(*this);
  session_.Join(match_, *clientWire_, *this, name);
  clientWire_->Connect(address, port, net::kConnectTimeoutMs);
}

int NetGame::Clients() const {
  if (const net::HostSession* host = session_.HostPart()) return host->Table().TakenSeats();
  // A client counts one seat once the host has accepted it, and zero before.
  return Accepted() ? 1 : 0;
}

bool NetGame::CanStart() const {
  if (const net::HostSession* host = session_.HostPart()) return host->Table().CanStart();
  return Accepted();
}

bool NetGame::Accepted() const { return session_.ClientPart() && session_.ClientPart()->Accepted(); }

bool NetGame::ConnectFailed() const { return session_.ClientPart() && session_.ClientPart()->ConnectFailed(); }

bool NetGame::SeatIsAway(int seat) const {
  return session_.HostPart() && session_.HostPart()->Table().Hold(seat) == net::SeatHold::Away;
}

void NetGame::Leave() {
  // The rejoin timers are dropped first, before either session part is closed.
  rejoin_.clear();
  if (net::HostSession* host = session_.HostPart()) {
    host->Close();
    hostWire_->StopListening();
  }
  if (net::ClientSession* client = session_.ClientPart()) client->Leave();
}

void NetGame::TableChanged() {
  if (hooks_.tableChanged) hooks_.tableChanged();
}

void NetGame::ChatArrived(const net::ChatLine& line) {
  if (hooks_.chat) hooks_.chat(line);
}

void NetGame::SeatAway(int seat) {
  auto timer = std::make_unique<ClockTimer>([this, seat] { session_.HostPart()->RejoinTimeUp(seat); }, true);
  timer->Start(net::kRejoinWaitMs);
  // If the same seat is reported away again, assigning into the map destroys the earlier timer, so
  // the wait starts over.
  rejoin_[seat] = std::move(timer);
  if (hooks_.seatAway) hooks_.seatAway(seat, true);
}

void NetGame::SeatBack(int seat) {
  rejoin_.erase(seat);
  if (hooks_.seatAway) hooks_.seatAway(seat, false);
}

void NetGame::GameBroken(const net::Breakage& breakage) {
  // The waiting seats' timers stay until the game is left: one of them may
  // be what broke it, and is still running.
  if (hostWire_) hostWire_->StopListening();
  if (hooks_.broken) hooks_.broken(breakage);
}

void NetGame::HostClosed() {
  if (hooks_.hostClosed) hooks_.hostClosed();
}

}  // namespace mt
