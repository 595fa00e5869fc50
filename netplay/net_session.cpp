#include "netplay/net_session.h"

#include "core/legality.h"
#include "core/received_move.h"
#include "core/start_deal.h"
#include "core/turn.h"
#include "netplay/apply_deal.h"
#include "netplay/deal_record.h"
#include "netplay/move_record.h"
#include "netplay/seat_numbers.h"

namespace mt::net {
namespace {

// A peer that keeps this many records waiting behind a move under way is
// flooding this machine.
constexpr std::size_t kMostWaiting = 16 * 1024;

std::string SeatText(int seat) { return "seat " + std::to_string(seat); }

std::string Trimmed(std::string name) {
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

void NameSeats(Match& match, const SeatNameList& names, int ownSeat) {
  for (int seat = 1; seat <= kSeats; ++seat)
    match.SeatNames[LocalSeat(seat, ownSeat)] = Trimmed(names[static_cast<std::size_t>(seat - 1)]);
}

std::string ChatRecord(int seat, std::string_view text) {
  return EncodeChat({seat, std::string(text.substr(0, kChatTextLength))}).value_or("");
}

}  // namespace

std::string SeatAwayLine(int seat) { return SeatText(seat) + " away..."; }
std::string SeatBackLine(int seat) { return SeatText(seat) + " is back"; }
std::string SeatRefusedLine(int seat) { return SeatText(seat) + " refused"; }
std::string SeatReturnsLine(int seat) { return SeatText(seat) + " returns"; }

bool IsHostNotice(std::string_view text) {
  for (int seat = 1; seat <= kSeats; ++seat)
    for (const std::string& notice :
         {SeatAwayLine(seat), SeatBackLine(seat), SeatRefusedLine(seat), SeatReturnsLine(seat)})
      if (text == notice) return true;
  return false;
}

// ---- what both ends share

void SessionBase::Take(int connection, RecordSplitter& splitter, std::string_view bytes) {
  if (broken_) return;
  if (!splitter.Feed(bytes)) {
    StreamFault(connection, splitter.Fault());
    return;
  }
  for (;;) {
    const Piece piece = splitter.Next();
    if (piece.status == Piece::Status::NeedMore) break;
    if (piece.status == Piece::Status::Fault || waiting_.size() >= kMostWaiting) {
      StreamFault(connection, piece.status == Piece::Status::Fault ? piece.error : "too many records waiting");
      return;
    }
    waiting_.push_back({connection, piece.kind, std::string(piece.bytes)});
  }
  Drain();
}

void SessionBase::Drain() {
  while (!broken_ && !match_.busy && !waiting_.empty() && Ready(waiting_.front())) {
    const Pending record = std::move(waiting_.front());
    waiting_.pop_front();
    Apply(record);
  }
  if (!broken_ && waiting_.empty()) Drained();
}

void SessionBase::Forget(int connection) {
  std::erase_if(waiting_, [connection](const Pending& p) { return p.connection == connection; });
}

// ---- the host

HostSession::HostSession(Match& match, Wire& wire, SessionEvents& events, std::string_view hostName)
    : SessionBase(match, wire, events), table_(hostName) {}

void HostSession::Connected(int connection) {
  if (!broken_) connections_.emplace(connection, RecordSplitter(Sender::Client));
}

void HostSession::Received(int connection, std::string_view bytes) {
  const auto found = connections_.find(connection);
  if (found != connections_.end()) Take(connection, found->second, bytes);
}

void HostSession::Disconnected(int connection) {
  connections_.erase(connection);
  Forget(connection);
  const int seat = table_.Leave(connection);
  if (seat == 0 || broken_) return;
  if (!table_.GameStarted()) {
    events_.TableChanged();
    return;
  }
  if (GameOver()) {
    table_.Free(seat);
    return;
  }
  SendToSeats(ChatRecord(kHostSeat, SeatAwayLine(seat)), seat);
  events_.SeatAway(seat);
}

void HostSession::StreamFault(int connection, const std::string& why) {
  const int seat = table_.SeatOf(connection);
  if (seat != 0 && table_.GameStarted()) {
    Break({Breakage::Cause::OutOfStep, seat, SeatText(seat) + " sent bytes that are no record: " + why});
    return;
  }
  // A stranger, or a client before the game: it goes, the table stays.
  wire_.Close(connection);
  Disconnected(connection);
}

void HostSession::Apply(const Pending& record) {
  const int seat = table_.SeatOf(record.connection);
  if (seat == 0) {
    if (record.kind == RecordKind::JoinRequest)
      Join(record.connection, record.bytes);
    else
      StreamFault(record.connection, "a record before the join request");
    return;
  }
  switch (record.kind) {
    case RecordKind::Chat:
      ApplyChat(seat, record.bytes);
      break;
    case RecordKind::Move:
      ApplyMove(seat, record.bytes);
      break;
    case RecordKind::Abort:
      // The client leaves for good, so that nobody waits for its return.
      if (table_.GameStarted() && !GameOver()) {
        Break({Breakage::Cause::Departure, seat, SeatText(seat) + " left the game"});
      } else {
        wire_.Close(record.connection);
        Disconnected(record.connection);
      }
      break;
    default:
      break;  // a second join request: the seat is taken already
  }
}

void HostSession::Join(int connection, std::string_view bytes) {
  const Decoded<JoinRequest> request = DecodeJoinRequest(bytes);
  const JoinAnswer answer =
      request ? table_.Join(connection, request->name) : JoinAnswer{JoinAnswer::Kind::Refused, 0, request.error};
  if (answer.kind == JoinAnswer::Kind::Refused) {
    wire_.Close(connection);
    connections_.erase(connection);
    Forget(connection);
    return;
  }
  const SeatNameList names = table_.Names();
  wire_.Send(connection, EncodeAcceptance({answer.seat, names}).value_or(""));
  const int otherSeat = answer.seat == 2 ? 3 : 2;
  if (answer.kind == JoinAnswer::Kind::Seated) {
    // With both seats taken, the client seated before learns who sits beside
    // it, and a new client in seat 2 that a client sits in seat 3 already.
    if (const int other = table_.ConnectionOf(otherSeat); other >= 0) {
      const std::string update = EncodeTableUpdate({names}).value_or("");
      wire_.Send(other, update);
      if (answer.seat == 2) wire_.Send(connection, update);
    }
    events_.TableChanged();
    return;
  }
  // The returning client holds its own moves from the first line to the
  // last: until then its seat's moves are the host's to replay.
  wire_.Send(connection, ChatRecord(kHostSeat, SeatReturnsLine(answer.seat)));
  for (const std::string& record : played_) wire_.Send(connection, record);
  SendToSeats(ChatRecord(kHostSeat, SeatBackLine(answer.seat)), 0);
  events_.SeatBack(answer.seat);
}

void HostSession::ApplyMove(int seat, std::string_view bytes) {
  const Decoded<SeatMove> received = DecodeMove(bytes);
  if (!received) {
    Break({Breakage::Cause::OutOfStep, seat, SeatText(seat) + " sent a move that cannot be read: " + received.error});
    return;
  }
  if (received->seat != seat) {
    Break({Breakage::Cause::OutOfStep, seat,
           SeatText(seat) + " sent a move in the name of " + SeatText(received->seat)});
    return;
  }
  SettleDeal(match_);
  const int sender = SenderOfNextMove(match_);
  if (sender != seat) {
    Break({Breakage::Cause::OutOfStep, seat,
           SeatText(seat) + (sender == 0 ? " moved while no deal is in play" : " moved in the turn of " + SeatText(sender))});
    return;
  }
  if (!IsLegalMove(match_.deal, received->move)) {
    Break({Breakage::Cause::OutOfStep, seat, SeatText(seat) + " made a move the rules do not allow"});
    return;
  }
  // Relayed before it is applied here, so that the others need not wait for
  // this machine's flights.
  const std::string relay = *EncodeMove({received->move, seat});
  SendToSeats(relay, seat);
  played_.push_back(relay);
  ReceiveMove(match_, received->move);
}

void HostSession::ApplyChat(int seat, std::string_view bytes) {
  Decoded<ChatLine> line = DecodeChat(bytes);
  if (!line) return;
  // The line goes on under the seat of its connection, whatever digit it bore.
  ChatLine shown = *line;
  shown.seat = seat;
  SendToSeats(EncodeChat(shown).value_or(""), seat);
  events_.ChatArrived(shown);
}

void HostSession::BeginGame(int deals) {
  table_.StartGame();
  GameKind& kind = match_.kind;
  kind = GameKind{};
  kind.NetGame = true;
  kind.Role = NetRole::Host;
  kind.LastClientIndex = table_.LastClientIndex();
  kind.NetDeals = deals;
  NameSeats(match_, table_.Names(), kHostSeat);
}

void HostSession::SendMove(const MoveRecord& move) {
  if (broken_ || !table_.GameStarted()) return;
  const std::optional<std::string> record = EncodeMove({move, kHostSeat});
  if (!record) return;
  SendToSeats(*record, 0);
  played_.push_back(*record);
}

void HostSession::SendDeal(const DealState& deal) {
  if (broken_ || !table_.GameStarted()) return;
  const std::string record = EncodeDeal(DealRecordOf(deal));
  SendToSeats(record, 0);
  played_.push_back(record);
}

void HostSession::SendChat(std::string_view text) {
  // A typed line that reads like the host's notice would steer the clients.
  if (!broken_ && !IsHostNotice(text)) SendToSeats(ChatRecord(kHostSeat, text), 0);
}

void HostSession::RejoinTimeUp(int seat) {
  if (broken_ || table_.Hold(seat) != SeatHold::Away) return;
  Break({Breakage::Cause::Departure, seat, SeatText(seat) + " did not come back"});
}

void HostSession::Close() {
  broken_ = true;
  waiting_.clear();
  for (const auto& [connection, splitter] : connections_) wire_.Close(connection);
  connections_.clear();
}

void HostSession::SendToSeats(std::string_view bytes, int skipSeat) {
  if (bytes.empty()) return;
  for (int seat = 2; seat <= 3; ++seat)
    if (seat != skipSeat)
      if (const int connection = table_.ConnectionOf(seat); connection >= 0) wire_.Send(connection, bytes);
}

void HostSession::Break(const Breakage& breakage) {
  if (broken_) return;
  if (breakage.cause == Breakage::Cause::OutOfStep)
    SendToSeats(ChatRecord(kHostSeat, SeatRefusedLine(breakage.seat)), 0);
  SendToSeats(kAbort, 0);
  Close();
  events_.GameBroken(breakage);
}

bool HostSession::GameOver() const {
  const DealState& deal = match_.deal;
  return !deal.GameRunning || (deal.DealOver && deal.DealsThisGame >= match_.kind.NetDeals);
}

// ---- a client

ClientSession::ClientSession(Match& match, Wire& wire, SessionEvents& events, std::string_view name)
    : SessionBase(match, wire, events), name_(NetName(name)) {}

void ClientSession::Connected(int) {
  if (broken_) return;
  connected_ = true;
  wire_.Send(0, EncodeJoinRequest({name_}).value_or(""));
}

void ClientSession::Received(int, std::string_view bytes) { Take(0, splitter_, bytes); }

void ClientSession::Disconnected(int) {
  if (broken_) return;
  connected_ = false;
  if (!Accepted()) {
    failed_ = true;
    broken_ = true;
    events_.TableChanged();
    return;
  }
  hostGone_ = true;
  Drain();
}

void ClientSession::Drained() {
  if (!hostGone_) return;
  broken_ = true;
  // The host's last moves may still await this machine's own tick.
  SettleDeal(match_);
  if (playing_ && match_.deal.DealOver)
    events_.HostClosed();
  else
    events_.GameBroken({Breakage::Cause::Lost, kHostSeat, "the host left the game"});
}

void ClientSession::StreamFault(int, const std::string& why) {
  if (!Accepted()) {
    failed_ = true;
    broken_ = true;
    wire_.Close(0);
    events_.TableChanged();
    return;
  }
  OutOfStep(kHostSeat, "the host sent bytes that are no record: " + why);
}

bool ClientSession::Ready(const Pending& record) const {
  // The host may deal the moment it has taken this client in, before the
  // table here has begun the game: the deal waits for it.
  const bool play = record.kind == RecordKind::Deal || record.kind == RecordKind::Move;
  return !(play && Accepted() && !playing_);
}

void ClientSession::Apply(const Pending& record) {
  switch (record.kind) {
    case RecordKind::Acceptance:
      // Taken before the game only; the host may seat this client anew while
      // others come and go.
      if (!playing_)
        if (const Decoded<Acceptance> acceptance = DecodeAcceptance(record.bytes)) {
          seat_ = acceptance->seat;
          TakeNames(acceptance->names, seat_ == 3 ? 1 : 0);
          events_.TableChanged();
        }
      break;
    case RecordKind::TableUpdate:
      // Who plays the other seats is settled before the first deal.
      if (Accepted() && !(playing_ && !match_.clientAwaitsFirstDeal))
        if (const Decoded<TableUpdate> update = DecodeTableUpdate(record.bytes)) {
          TakeNames(update->names, 1);
          if (playing_) {
            match_.kind.LastClientIndex = 1;
            AssignSeats(match_);
          }
          events_.TableChanged();
        }
      break;
    case RecordKind::Deal:
      ApplyDeal(record.bytes);
      break;
    case RecordKind::Move:
      ApplyMove(record.bytes);
      break;
    case RecordKind::Chat:
      if (const Decoded<ChatLine> line = DecodeChat(record.bytes)) {
        TakeNotice(*line);
        events_.ChatArrived(*line);
      }
      break;
    case RecordKind::Abort:
      broken_ = true;
      wire_.Close(0);
      events_.GameBroken({Breakage::Cause::Departure, 0, "the host broke the game off"});
      break;
    default:
      break;
  }
}

void ClientSession::TakeNotice(const ChatLine& line) {
  if (line.seat != kHostSeat || !Accepted()) return;
  // Only a client that has not moved yet can be the one coming back.
  if (line.text == SeatReturnsLine(seat_) && !movedHere_) match_.ownMovesFromHost = true;
  if (line.text == SeatBackLine(seat_)) match_.ownMovesFromHost = false;
}

void ClientSession::TakeNames(const SeatNameList& names, int lastClientIndex) {
  names_ = names;
  lastClientIndex_ = lastClientIndex;
  if (playing_) NameSeats(match_, names_, seat_);
}

void ClientSession::BeginGame() {
  playing_ = true;
  GameKind& kind = match_.kind;
  kind = GameKind{};
  kind.NetGame = true;
  kind.Role = seat_ == 3 ? NetRole::ThirdParticipant : NetRole::SecondParticipant;
  kind.LastClientIndex = lastClientIndex_;
  NameSeats(match_, names_, seat_);
}

void ClientSession::ApplyDeal(std::string_view bytes) {
  if (!playing_) {
    OutOfStep(kHostSeat, "the host dealt before the game began");
    return;
  }
  SettleDeal(match_);
  const DealState& deal = match_.deal;
  if (!deal.DealOver && deal.Phase != DealPhase::None) {
    OutOfStep(kHostSeat, "the host dealt while a deal is in play here");
    return;
  }
  const Decoded<DealRecord> record = DecodeDeal(bytes);
  if (!record) {
    OutOfStep(kHostSeat, "the host's deal cannot be dealt: " + record.error);
    return;
  }
  ApplyDealRecord(match_.deal, *record, match_.kind);
  StartDeal(match_, true);
}

void ClientSession::ApplyMove(std::string_view bytes) {
  const Decoded<SeatMove> received = DecodeMove(bytes);
  if (!received) {
    OutOfStep(kHostSeat, "the host sent a move that cannot be read: " + received.error);
    return;
  }
  const int seat = received->seat;
  const bool replayed = seat == seat_;
  if (replayed && movedHere_) {
    OutOfStep(seat, "the host sent back a move of this machine");
    return;
  }
  SettleDeal(match_);
  const int sender = SenderOfNextMove(match_);
  if (seat != sender) {
    OutOfStep(seat, SeatText(seat) + (sender == 0 ? " moved while no deal is in play here"
                                                  : " moved in the turn of " + SeatText(sender)));
    return;
  }
  const Receipt receipt = replayed ? ReplayOwnMove(match_, received->move) : ReceiveMove(match_, received->move);
  if (receipt == Receipt::Refused) OutOfStep(seat, SeatText(seat) + " made a move the rules do not allow here");
}

void ClientSession::OutOfStep(int seat, const std::string& why) {
  if (broken_) return;
  broken_ = true;
  waiting_.clear();
  wire_.Send(0, kAbort);
  wire_.Close(0);
  events_.GameBroken({Breakage::Cause::OutOfStep, seat, why});
}

void ClientSession::SendMove(const MoveRecord& move) {
  if (broken_ || !Accepted()) return;
  movedHere_ = true;
  if (const std::optional<std::string> record = EncodeMove({move, seat_})) wire_.Send(0, *record);
}

void ClientSession::SendChat(std::string_view text) {
  if (!broken_ && Accepted()) wire_.Send(0, ChatRecord(seat_, text));
}

void ClientSession::Leave() {
  if (broken_) return;
  broken_ = true;
  if (connected_) wire_.Send(0, kAbort);
  wire_.Close(0);
}

}  // namespace mt::net
