#include "netplay/online_table.h"

#include <utility>

#include "core/received_move.h"
#include "core/start_deal.h"
#include "core/turn.h"
#include "netplay/apply_deal.h"
#include "netplay/seat_numbers.h"

namespace mt::net {

OnlineTableSession::OnlineTableSession(Match& match, Wire& wire, OnlineTableEvents& events, int seat,
                                       std::string token)
    : SessionBase(match, wire, events), tableEvents_(events), seat_(seat), token_(std::move(token)) {}

void OnlineTableSession::Connected(int) {
  if (state_ != TableLinkState::Connecting) return;
  const std::optional<std::string> record = EncodeConnect({seat_, token_});
  if (!record) {
    Lost("the seat's token cannot be sent");
    return;
  }
  wire_.Send(0, *record);
  state_ = TableLinkState::Connected;
}

void OnlineTableSession::Received(int connection, std::string_view bytes) {
  if (state_ != TableLinkState::None) Take(connection, splitter_, bytes);
}

void OnlineTableSession::Disconnected(int) {
  if (state_ == TableLinkState::None || state_ == TableLinkState::Ended) return;
  // What arrived before the close is still played through.
  Drain();
  if (state_ == TableLinkState::Ended) return;
  state_ = TableLinkState::None;
  broken_ = true;
  if (begun_)
    tableEvents_.ConnectionLost();
  else
    tableEvents_.ConnectionFailed();
}

int OnlineTableSession::TakeMovesApplied() { return std::exchange(movesApplied_, 0); }

void OnlineTableSession::Apply(const Pending& record) {
  switch (record.kind) {
    case RecordKind::Deal:
      ApplyDeal(record.bytes);
      break;
    case RecordKind::Move:
      if (state_ != TableLinkState::Ended) ApplyMove(record.bytes);
      break;
    case RecordKind::Chat:
      if (const Decoded<ChatLine> line = DecodeOnlineChat(record.bytes)) events_.ChatArrived(*line);
      break;
    case RecordKind::GameOver:
      if (state_ == TableLinkState::Ended) break;
      // The last move may still await this machine's tick to sweep and score.
      SettleDeal(match_);
      state_ = TableLinkState::Ended;
      tableEvents_.GameOverArrived();
      break;
    case RecordKind::Abort:
      if (state_ == TableLinkState::Ended) break;
      if (const Decoded<int> seat = DecodeSeatNotice(RecordKind::Abort, record.bytes)) {
        End();
        tableEvents_.SeatLeft(*seat);
      }
      break;
    case RecordKind::TimeUp:
      if (state_ == TableLinkState::Ended) break;
      if (const Decoded<int> seat = DecodeSeatNotice(RecordKind::TimeUp, record.bytes)) {
        End();
        tableEvents_.SeatTimedOut(*seat);
      }
      break;
    default:
      break;  // nothing else comes from the server
  }
}

void OnlineTableSession::StreamFault(int, const std::string& why) {
  Lost("the server sent bytes that are no record: " + why);
}

void OnlineTableSession::ApplyDeal(std::string_view bytes) {
  const Decoded<DealRecord> record = DecodeOnlineDeal(bytes);
  // A tournament game is one deal: a second one, or a deck that cannot be
  // laid, means this table no longer plays the server's game.
  if (!record || begun_) {
    Lost(begun_ ? "the server dealt a second time" : "the server's deal cannot be laid: " + record.error);
    return;
  }
  begun_ = true;
  // The owner may wait for the club while it sets the game up (a window
  // reads the seats' members): what the server sends meanwhile waits.
  const MoveUnderWay underWay(match_);
  tableEvents_.GameBegins();
  GameKind& kind = match_.kind;
  kind = GameKind{};
  kind.TourGame = true;
  kind.TourSeat = seat_;
  ApplyDealRecord(match_.deal, *record, kind);
  StartDeal(match_, false);
  ++movesApplied_;
  tableEvents_.Dealt();
}

void OnlineTableSession::ApplyMove(std::string_view bytes) {
  // The server checks every move it relays: one that does not fit this
  // table means the two no longer agree.
  const Decoded<SeatMove> received = DecodeOnlineMove(bytes);
  if (!received) {
    Lost("the server sent a move that cannot be read: " + received.error);
    return;
  }
  // The sender's tick refilled, swept or ended a blocked deal before its
  // move; this machine's tick may not have come yet.
  SettleDeal(match_);
  const int sender = SenderOfNextMove(match_);
  if (received->seat == seat_ || received->seat != sender) {
    Lost("the server relayed a move of seat " + std::to_string(received->seat) + " in the turn of seat " +
         std::to_string(sender));
    return;
  }
  if (ReceiveMove(match_, received->move) == Receipt::Refused) {
    Lost("the server relayed a move of seat " + std::to_string(received->seat) + " that the rules refuse here");
    return;
  }
  ++movesApplied_;
}

void OnlineTableSession::SendMove(const MoveRecord& move) {
  if (state_ != TableLinkState::Connected) return;
  if (const std::optional<std::string> record = EncodeOnlineMove({move, seat_})) wire_.Send(0, *record);
  ++movesApplied_;
}

void OnlineTableSession::SendChat(std::string_view text) {
  if (state_ != TableLinkState::Connected) return;
  if (const std::optional<std::string> record = EncodeOnlineChat({seat_, std::string(text)})) wire_.Send(0, *record);
}

void OnlineTableSession::SendResults(const OnlineResults& results) {
  if (state_ != TableLinkState::Connected) return;
  state_ = TableLinkState::Ended;
  if (const std::optional<std::string> record = EncodeResults(results, seat_)) wire_.Send(0, *record);
}

void OnlineTableSession::SendTimeOut() {
  if (state_ != TableLinkState::Connected) return;
  wire_.Send(0, *EncodeSeatNotice(RecordKind::TimeOut, seat_));
  End();
}

void OnlineTableSession::Leave() {
  if (state_ == TableLinkState::None) return;
  if (state_ == TableLinkState::Connected) wire_.Send(0, *EncodeSeatNotice(RecordKind::LeaveTable, seat_));
  state_ = TableLinkState::None;
  broken_ = true;
  wire_.Close(0);
}

void OnlineTableSession::End() {
  state_ = TableLinkState::Ended;
  broken_ = true;
  waiting_.clear();
  wire_.Close(0);
}

void OnlineTableSession::Lost(std::string why) {
  if (broken_) return;
  fault_ = std::move(why);
  const bool begun = begun_;
  state_ = TableLinkState::None;
  broken_ = true;
  waiting_.clear();
  wire_.Close(0);
  if (begun)
    tableEvents_.ConnectionLost();
  else
    tableEvents_.ConnectionFailed();
}

OnlineResults ResultsOfTotals(const PerSeat<std::int32_t>& localTotals, int ownSeat) {
  OnlineResults results{};
  std::int32_t all = 0;
  for (int seat = 1; seat <= kSeats; ++seat) all += localTotals[seat];
  for (int seat = 1; seat <= kSeats; ++seat) {
    const std::int32_t own = localTotals[LocalSeat(seat, ownSeat)];
    results[static_cast<std::size_t>(seat - 1)] = static_cast<int>(3 * own - all);
  }
  return results;
}

}  // namespace mt::net
