#include "server/tour_table_game.h"

#include <algorithm>

#include "netplay/wire_fields.h"
#include "server/http_server.h"
#include "server/tour_results.h"

namespace mt::club {
namespace {

constexpr std::chrono::seconds kFloodWindow{1};

std::string ResultsText(const net::OnlineResults& results) {
  std::string text;
  for (const int r : results) {
    if (!text.empty()) text += '/';
    text += std::to_string(r);
  }
  return text;
}

}  // namespace

TourTableGame::TourTableGame(int table, ClubStore& store, const TableTimes& times)
    : table_(table), store_(store), times_(times), random_(DealRandom::FromClock()) {}

void TourTableGame::Recover() {
  const std::optional<std::vector<TourTable>> tables = store_.TourTables();
  if (!tables) return;
  const auto own = std::find_if(tables->begin(), tables->end(), [this](const TourTable& t) { return t.number == table_; });
  if (own == tables->end() || !own->playing) return;
  store_.ClearSeat(table_, 1);
  store_.SetTablePlaying(table_, false);
  LogLine("event=tour-recover table=" + std::to_string(table_));
}

void TourTableGame::Opened(ConnectionId connection, GameClock::time_point now) {
  links_.try_emplace(connection).first->second.opened = now;
}

void TourTableGame::Received(ConnectionId connection, std::string_view bytes, GameClock::time_point now) {
  const auto found = links_.find(connection);
  if (found == links_.end()) return;
  if (!found->second.splitter.Feed(bytes)) return Leave(connection);
  while (true) {
    // Each record may end the connection or the whole game.
    const auto it = links_.find(connection);
    if (it == links_.end()) return;
    Link& link = it->second;
    const net::Piece piece = link.splitter.Next();
    if (piece.status == net::Piece::Status::NeedMore) return;
    const bool fault = piece.status == net::Piece::Status::Fault;
    if (fault || Floods(link, now)) {
      LogLine("event=tour-drop table=" + std::to_string(table_) + " seat=" + std::to_string(link.seat) +
              " why=\"" + (fault ? piece.error : std::string("flood")) + "\"");
      return Leave(connection);
    }
    Handle(connection, link, piece.kind, std::string(piece.bytes), now);
  }
}

void TourTableGame::Lost(ConnectionId connection) { Leave(connection); }

void TourTableGame::Tick(GameClock::time_point now) {
  std::vector<ConnectionId> silent;
  for (const auto& [id, link] : links_)
    if (link.seat == 0 && now - link.opened >= times_.handshake) silent.push_back(id);
  for (const ConnectionId id : silent) Forget(id);
  if (phase_ == Phase::Playing && now >= deadline_) {
    const int seat = replay_.SenderOfNextMove();
    Forfeit(seat, *net::EncodeSeatNotice(net::RecordKind::TimeUp, seat));
  } else if (phase_ == Phase::Scored && unsettled_) {
    Settle();
    deadline_ = now + times_.results;
  } else if (phase_ == Phase::Scored && now >= deadline_) {
    Finish();
  }
}

std::optional<GameClock::time_point> TourTableGame::NextDeadline() const {
  std::optional<GameClock::time_point> next;
  if (phase_ != Phase::Gathering) next = deadline_;
  for (const auto& [id, link] : links_)
    if (link.seat == 0) next = std::min(next.value_or(GameClock::time_point::max()), link.opened + times_.handshake);
  return next;
}

std::vector<TableAction> TourTableGame::TakeActions() { return std::exchange(actions_, {}); }

int TourTableGame::SeatedCount() const {
  return static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](const auto& s) { return s.has_value(); }));
}

void TourTableGame::Handle(ConnectionId id, Link& link, net::RecordKind kind, std::string_view bytes,
                           GameClock::time_point now) {
  if (link.seat == 0) {
    if (kind == net::RecordKind::Connect) return Prove(id, link, bytes, now);
    return Forget(id);
  }
  switch (kind) {
    case net::RecordKind::Move:
      if (phase_ == Phase::Playing) Move(link, bytes, now);
      break;
    case net::RecordKind::Chat:
      Chat(link, bytes);
      break;
    case net::RecordKind::Results:
      // Seat 1's figures are not needed: the replay has scored the deal.
      if (phase_ == Phase::Scored && link.seat == 1) Finish();
      break;
    case net::RecordKind::TimeOut:
      if (phase_ == Phase::Playing && replay_.SenderOfNextMove() == link.seat)
        Forfeit(link.seat, *net::EncodeSeatNotice(net::RecordKind::TimeUp, link.seat));
      break;
    case net::RecordKind::LeaveTable:
      Leave(id);
      break;
    default:
      break;
  }
}

bool TourTableGame::Floods(Link& link, GameClock::time_point now) {
  link.recent.push_back(now);
  if (link.recent.size() <= kMostRecordsPerSecond) return false;
  const bool flooding = now - link.recent.front() < kFloodWindow;
  link.recent.pop_front();
  return flooding;
}

void TourTableGame::Prove(ConnectionId id, Link& link, std::string_view bytes, GameClock::time_point now) {
  const net::Decoded<net::ConnectRecord> connect = net::DecodeConnect(bytes);
  if (!connect || phase_ != Phase::Gathering || seats_[static_cast<std::size_t>(connect->seat - 1)])
    return Forget(id);
  const std::optional<SeatHolder> holder = store_.SeatOfToken(connect->token);
  if (!holder || holder->table != table_ || holder->seat != connect->seat) return Forget(id);
  link.seat = connect->seat;
  link.token = connect->token;
  link.nick = holder->nick;
  seats_[static_cast<std::size_t>(link.seat - 1)] = id;
  DropStaleSeats();
  if (SeatedCount() == kTourSeats) StartGame(now);
}

void TourTableGame::Forget(ConnectionId id) {
  const auto it = links_.find(id);
  if (it == links_.end()) return;
  if (it->second.seat != 0) seats_[static_cast<std::size_t>(it->second.seat - 1)].reset();
  links_.erase(it);
  actions_.push_back({TableAction::Kind::Close, id, {}});
}

void TourTableGame::DropStaleSeats() {
  for (const std::optional<ConnectionId> id : seats_) {
    if (!id) continue;
    const Link& link = links_.at(*id);
    const std::optional<SeatHolder> holder = store_.SeatOfToken(link.token);
    if (!holder || holder->table != table_ || holder->seat != link.seat) Forget(*id);
  }
}

void TourTableGame::StartGame(GameClock::time_point now) {
  std::array<std::string, kTourSeats> tokens;
  for (std::size_t i = 0; i < tokens.size(); ++i) tokens[i] = links_.at(*seats_[i]).token;
  if (!store_.StartTablePlay(table_, tokens)) {
    DropStaleSeats();
    if (SeatedCount() < kTourSeats) return;
    // The seats are all still held, so the store failed: the players may
    // connect again.
    LogLine("event=tour-start level=error table=" + std::to_string(table_));
    for (const std::optional<ConnectionId> id : seats_) Forget(*id);
    return;
  }
  for (std::size_t i = 0; i < nicks_.size(); ++i) nicks_[i] = links_.at(*seats_[i]).nick;
  phase_ = Phase::Playing;
  SendToSeats(replay_.Deal(random_));
  deadline_ = MoveDeadline(now);
  LogLine("event=tour-start level=info table=" + std::to_string(table_));
}

void TourTableGame::Move(const Link& link, std::string_view bytes, GameClock::time_point now) {
  const net::Decoded<net::SeatMove> move = net::DecodeOnlineMove(bytes);
  if (!move || move->seat != link.seat || replay_.SenderOfNextMove() != link.seat || !replay_.Apply(move->move))
    return;
  SendToSeats(std::string(bytes), link.seat);
  deadline_ = MoveDeadline(now);
  if (replay_.Over()) Scored(now);
}

void TourTableGame::Chat(const Link& link, std::string_view bytes) {
  std::string line(bytes);
  line.back() = net::DigitByte(link.seat);
  if (net::DecodeOnlineChat(line)) SendToSeats(line, link.seat);
}

void TourTableGame::Leave(ConnectionId id) {
  const auto it = links_.find(id);
  if (it == links_.end()) return;
  const int seat = it->second.seat;
  const std::string token = it->second.token;
  Forget(id);
  if (seat == 0) return;
  switch (phase_) {
    case Phase::Gathering:
      // Only while the seat is still this connection's: it may have been
      // given up and taken by someone else meanwhile. The first seat's
      // holder opened the table: without him it closes, and the others'
      // seats go with it.
      store_.ClearSeatOfToken(table_, token);
      DropStaleSeats();
      break;
    case Phase::Playing:
      Forfeit(seat, *net::EncodeSeatNotice(net::RecordKind::Abort, seat));
      break;
    case Phase::Scored:
      if (seat == 1) Finish();
      break;
  }
}

void TourTableGame::Forfeit(int seatAtFault, const std::string& notice) {
  SendToSeats(notice);
  const net::OnlineResults results = ForfeitResults(seatAtFault);
  WriteStandings(results);
  LogLine("event=tour-forfeit table=" + std::to_string(table_) + " seat=" + std::to_string(seatAtFault) +
          " notice=" + notice.substr(0, notice.find('#')));
  CloseTable();
}

void TourTableGame::Scored(GameClock::time_point now) {
  // The standings are written at the next tick, right away, so that the
  // deal's last move reaches the other seats without waiting for the store.
  phase_ = Phase::Scored;
  unsettled_ = true;
  deadline_ = now;
}

void TourTableGame::Settle() {
  unsettled_ = false;
  const net::OnlineResults results = replay_.Results();
  WriteStandings(results);
  LogLine("event=tour-scored table=" + std::to_string(table_) + " results=" + ResultsText(results));
}

void TourTableGame::Finish() {
  if (unsettled_) Settle();
  SendToSeats(net::EncodeGameOver());
  CloseTable();
}

void TourTableGame::WriteStandings(const net::OnlineResults& results) {
  for (std::size_t i = 0; i < nicks_.size(); ++i) {
    const std::optional<TourStanding> before = store_.Standing(nicks_[i]);
    const TourStanding after = StandingAfter(before.value_or(TourStanding{}), results[i]);
    if (!before || !store_.WriteStanding(nicks_[i], after.score, after.kon, after.rating))
      LogLine("event=tour-standing level=error table=" + std::to_string(table_) + " seat=" + std::to_string(i + 1));
  }
}

void TourTableGame::CloseTable() {
  for (const std::optional<ConnectionId> id : seats_)
    if (id) Forget(*id);
  // The seats first: while the table still plays, nobody can take one that
  // is about to be cleared.
  store_.ClearSeat(table_, 1);
  // Until a restart frees it, a table the store keeps in play takes no seats.
  if (!store_.SetTablePlaying(table_, false))
    LogLine("event=tour-free level=error table=" + std::to_string(table_));
  phase_ = Phase::Gathering;
  nicks_ = {};
}

void TourTableGame::Send(ConnectionId id, std::string bytes) {
  actions_.push_back({TableAction::Kind::Send, id, std::move(bytes)});
}

void TourTableGame::SendToSeats(const std::string& bytes, int exceptSeat) {
  for (int seat = 1; seat <= kTourSeats; ++seat) {
    const std::optional<ConnectionId> id = seats_[static_cast<std::size_t>(seat - 1)];
    if (id && seat != exceptSeat) Send(*id, bytes);
  }
}

}  // namespace mt::club
