#include "netplay/machine_session.h"

#include "netplay/seat_numbers.h"

namespace mt::net {

void MachineSession::Host(Match& match, Wire& wire, SessionEvents& events, std::string_view name) {
  host_ = std::make_unique<HostSession>(match, wire, events, name);
  session_ = host_.get();
}

void MachineSession::Join(Match& match, Wire& wire, SessionEvents& events, std::string_view name) {
  client_ = std::make_unique<ClientSession>(match, wire, events, name);
  session_ = client_.get();
}

int MachineSession::OwnSeat() const { return client_ ? client_->Seat() : kHostSeat; }

void MachineSession::BeginGame(int deals) {
  if (host_) host_->BeginGame(deals);
  if (client_) client_->BeginGame();
}

void MachineSession::SendMove(const MoveRecord& move) {
  if (host_) host_->SendMove(move);
  if (client_) client_->SendMove(move);
}

void MachineSession::SendDeal(const DealState& deal) {
  if (host_) host_->SendDeal(deal);
}

void MachineSession::SendChat(std::string_view text) {
  if (host_) host_->SendChat(text);
  if (client_) client_->SendChat(text);
}

void MachineSession::Drain() {
  if (session_) session_->Drain();
}

}  // namespace mt::net
