#include "tools/match/net_participant.h"

#include <cstdio>

#include "core/start_deal.h"
#include "core/turn.h"
#include "netplay/seat_numbers.h"

namespace mt {
namespace {

// Each pass of a step moves the game on; a deal takes a few hundred.
constexpr int kMostPassesPerStep = 100000;

}  // namespace

NetParticipant::NetParticipant(Role role, net::Wire& wire, const NetPlayOptions& options)
    : role_(role), options_(options), random_(options.seed), computers_(options.strengths, options.seed) {
  computers_.PlaceAt(match_);
  match_.random = &random_;
  match_.effects = this;
  match_.options.FiguresHavePoints = options.figuresHavePoints;
  // No window: nothing flies and the computer does not pause.
  match_.options.FlyCards = false;
  match_.player.name = options.name;
  if (role == Role::Host)
    session_.Host(match_, wire, *this, options.name);
  else
    session_.Join(match_, wire, *this, options.name);
}

net::WireListener& NetParticipant::Listener() { return session_.Listener(); }

bool NetParticipant::CanStart() const {
  return session_.HostPart() && !started_ && session_.HostPart()->Table().CanStart();
}

int NetParticipant::SeatedClients() const {
  return session_.HostPart() ? session_.HostPart()->Table().TakenSeats() : 0;
}

void NetParticipant::RejoinTimeUp(int seat) {
  if (session_.HostPart()) session_.HostPart()->RejoinTimeUp(seat);
}

void NetParticipant::StartGame() {
  if (started_) return;
  started_ = true;
  session_.BeginGame(options_.deals);
  StartDeal(match_, false);
  Step();
}

int NetParticipant::OwnSeat() const { return session_.OwnSeat(); }

void NetParticipant::Step() {
  for (int pass = 0; pass < kMostPassesPerStep && !finished_; ++pass) {
    const std::uint64_t before = changes_;
    StepOnce();
    if (changes_ == before) return;
  }
}

void NetParticipant::StepOnce() {
  session_.Drain();
  if (finished_ || !started_ || match_.busy) return;
  const DealState& deal = match_.deal;
  const DealButtons& buttons = match_.buttons;
  if (deal.Phase == DealPhase::WaitsForBegin && buttons.actionEnabled && buttons.action == ActionCaption::ToBegin)
    PressAction(match_);
  Tick(match_);
  PlayerTurn(match_);
  if (session_.HostPart() && deal.DealOver) {
    if (buttons.actionEnabled && buttons.action == ActionCaption::NextGame) {
      PressAction(match_);
    } else if (buttons.scoreEnabled) {
      // The game is played: the host leaves, and the clients see it end.
      session_.HostPart()->Close();
      Finish({});
    }
  }
}

void NetParticipant::Finish(std::string failure) {
  if (finished_) return;
  finished_ = true;
  failure_ = std::move(failure);
}

PerSeat<SeatTally> NetParticipant::SeatsInSeatOrder() const {
  PerSeat<SeatTally> seats{};
  for (int seat = 1; seat <= kSeats; ++seat) seats[seat] = tally_.seats[net::LocalSeat(seat, OwnSeat())];
  return seats;
}

std::string NetParticipant::ClosingLine() const {
  const PerSeat<SeatTally> seats = SeatsInSeatOrder();
  char line[160];
  std::snprintf(line, sizeof line, "deals=%d points=%ld/%ld/%ld blocked=%d", tally_.deals, seats[1].points,
                seats[2].points, seats[3].points, tally_.blocked);
  return line;
}

void NetParticipant::SendMove(const MoveRecord& move) {
  ++changes_;
  session_.SendMove(move);
}

void NetParticipant::SendDeal(const DealState& deal) {
  ++changes_;
  session_.SendDeal(deal);
}

void NetParticipant::ShowNoMove(int) {
  ++changes_;
  ++tally_.blocked;
}

void NetParticipant::DealScored(const SeatPoints& points) {
  ++changes_;
  ++tally_.deals;
  const DealState& deal = match_.deal;
  for (int seat = 1; seat <= kSeats; ++seat) {
    SeatTally& t = tally_.seats[seat];
    t.points += points[seat];
    t.cards += deal.CapturedCards[seat];
    t.clubs += deal.CapturedClubs[seat];
    t.specials += deal.CapturedSpecials[seat];
  }
}

void NetParticipant::TableChanged() {
  if (session_.HostPart()) log_.push_back("clients: " + std::to_string(SeatedClients()));
  // A client's game begins once the host has taken it; it waits for the deal.
  const net::ClientSession* client = session_.ClientPart();
  if (client && client->Accepted() && !started_) StartGame();
  if (client && client->ConnectFailed()) Finish("there are no accessible games");
}

void NetParticipant::ChatArrived(const net::ChatLine& line) {
  log_.push_back("chat " + std::to_string(line.seat) + ": " + line.text);
}

void NetParticipant::SeatAway(int seat) {
  away_.push_back(seat);
  log_.push_back("seat " + std::to_string(seat) + " dropped, waiting for it");
}

void NetParticipant::SeatBack(int seat) {
  std::erase(away_, seat);
  log_.push_back("seat " + std::to_string(seat) + " is back");
}

void NetParticipant::GameBroken(const net::Breakage& breakage) { Finish(breakage.why); }

void NetParticipant::HostClosed() { Finish({}); }

}  // namespace mt
