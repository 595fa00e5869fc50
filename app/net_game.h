#pragma once
// The window's game between machines: the sockets, this machine's session
// and the seats that wait for their players to come back.

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/match.h"
#include "netplay/machine_session.h"
#include "netplay/tcp_wire.h"
#include "platform/clock.h"

namespace mt {

struct NetGameHooks {
  std::function<void()> tableChanged;
  std::function<void(const net::ChatLine&)> chat;
  // A seat's player dropped (away) or came back.
  std::function<void(int seat, bool away)> seatAway;
  std::function<void(const net::Breakage&)> broken;
  std::function<void()> hostClosed;
};

// The wires hand their news to the window's game, which passes it on to the
// session: the session needs its wire made first, the wire its listener.
class NetGame : public net::SessionEvents, public net::WireListener {
 public:
  NetGame(Match& match, NetGameHooks hooks);
  ~NetGame() override;

  // Listens for clients; false with the reason when the port cannot be had.
  bool Host(quint16 port, const std::string& name, std::string* error);
  void Join(const QString& address, quint16 port, const std::string& name);

  bool IsHost() const { return session_.HostPart() != nullptr; }
  // Host: clients seated. Client: 1 once the host took it in.
  int Clients() const;
  bool CanStart() const;
  bool Accepted() const;
  bool ConnectFailed() const;
  // Host: the seat's player dropped and may come back.
  bool SeatIsAway(int seat) const;
  net::MachineSession& Session() { return session_; }

  // This machine leaves: a client tells its host, the host closes everything.
  void Leave();

  // WireListener
  void Connected(int connection) override { session_.Listener().Connected(connection); }
  void Received(int connection, std::string_view bytes) override { session_.Listener().Received(connection, bytes); }
  void Disconnected(int connection) override { session_.Listener().Disconnected(connection); }

  // SessionEvents
  void TableChanged() override;
  void ChatArrived(const net::ChatLine& line) override;
  void SeatAway(int seat) override;
  void SeatBack(int seat) override;
  void GameBroken(const net::Breakage& breakage) override;
  void HostClosed() override;

 private:
  Match& match_;
  NetGameHooks hooks_;
  net::MachineSession session_;
  std::unique_ptr<net::TcpHostWire> hostWire_;
  std::unique_ptr<net::TcpClientWire> clientWire_;
  std::map<int, std::unique_ptr<ClockTimer>> rejoin_;
};

}  // namespace mt
