#pragma once
// This machine's session in a game between machines: the host's or a
// client's, with what the table hands to either.

#include <memory>
#include <string_view>

#include "netplay/net_session.h"

namespace mt::net {

class MachineSession {
 public:
  void Host(Match& match, Wire& wire, SessionEvents& events, std::string_view name);
  void Join(Match& match, Wire& wire, SessionEvents& events, std::string_view name);

  HostSession* HostPart() const { return host_.get(); }
  ClientSession* ClientPart() const { return client_.get(); }
  WireListener& Listener() const { return *session_; }
  // The seat this machine plays: the host's, or the one the host gave.
  int OwnSeat() const;
  std::size_t Waiting() const { return session_ ? session_->Waiting() : 0; }

  // The game begins with the table as it is (`deals`: the host's number).
  void BeginGame(int deals);
  void SendMove(const MoveRecord& move);
  void SendDeal(const DealState& deal);
  void SendChat(std::string_view text);
  void Drain();

 private:
  std::unique_ptr<HostSession> host_;
  std::unique_ptr<ClientSession> client_;
  SessionBase* session_ = nullptr;
};

}  // namespace mt::net
