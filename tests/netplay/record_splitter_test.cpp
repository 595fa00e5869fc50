#include "netplay/record_splitter.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/dealing.h"
#include "core/received_move.h"
#include "core/start_deal.h"
#include "netplay/apply_deal.h"
#include "netplay/chat.h"
#include "netplay/move_record.h"
#include "netplay/online_records.h"
#include "netplay/session_records.h"
#include "opponents/greedy_computer.h"
#include "tests/support/deal_fixture.h"

namespace mt::net {
namespace {

using K = MoveRecord::Kind;

struct Cut {
  RecordKind kind;
  std::string bytes;
  bool operator==(const Cut&) const = default;
};

DealRecord Shuffled(bool figuresHavePoints) {
  DealState deal;
  DealRandom random(3);
  ShuffleDeck(deal, random);
  deal.FiguresHavePoints = figuresHavePoints;
  if (!figuresHavePoints) ApplyClassicRule(deal);
  return DealRecordOf(deal);
}

// What a host sends a client over a game: every kind of record it sends.
std::vector<Cut> HostRecords() {
  return {
      {RecordKind::Acceptance, *EncodeAcceptance({2, {"Host", "Guest", "PC"}})},
      {RecordKind::TableUpdate, *EncodeTableUpdate({{"Host", "Guest", "Third"}})},
      {RecordKind::Deal, EncodeDeal(Shuffled(true))},
      {RecordKind::Move, *EncodeMove({{K::Begin, 0, 0}, 1})},
      {RecordKind::Chat, *EncodeChat({1, "hello"})},
      {RecordKind::Move, *EncodeMove({{K::Put, 2, 9}, 3})},
      {RecordKind::Move, *EncodeMove({{K::Mark, 0, 4}, 3})},
      {RecordKind::Move, *EncodeMove({{K::Take, 0, 0}, 3})},
      {RecordKind::Chat, *EncodeChat({3, "bye"})},
      {RecordKind::Abort, std::string(kAbort)},
  };
}

std::vector<Cut> ClientRecords() {
  return {
      {RecordKind::JoinRequest, *EncodeJoinRequest({"Guest"})},
      {RecordKind::Move, *EncodeMove({{K::Begin, 0, 0}, 2})},
      {RecordKind::Chat, *EncodeChat({2, "hi all"})},
      {RecordKind::Move, *EncodeMove({{K::Put, 1, 3}, 2})},
      {RecordKind::Abort, std::string(kAbort)},
  };
}

std::vector<Cut> ServerRecords() {
  return {
      {RecordKind::Deal, EncodeOnlineDeal(Shuffled(false))},
      {RecordKind::Move, *EncodeOnlineMove({{K::Begin, 0, 0}, 1})},
      {RecordKind::Chat, *EncodeOnlineChat({2, "gl hf"})},
      {RecordKind::Move, *EncodeOnlineMove({{K::Put, 4, 9}, 2})},
      {RecordKind::TimeUp, *EncodeSeatNotice(RecordKind::TimeUp, 3)},
      {RecordKind::Abort, *EncodeSeatNotice(RecordKind::Abort, 2)},
      {RecordKind::GameOver, EncodeGameOver()},
  };
}

std::vector<Cut> ProgramRecords() {
  return {
      {RecordKind::Connect, *EncodeConnect({2, "k3x9a0b7c1d"})},
      {RecordKind::Move, *EncodeOnlineMove({{K::Mark, 0, 9}, 2})},
      {RecordKind::Chat, *EncodeOnlineChat({2, "hello"})},
      {RecordKind::Results, *EncodeResults({10, -4, -6}, 1)},
      {RecordKind::TimeOut, *EncodeSeatNotice(RecordKind::TimeOut, 2)},
      {RecordKind::LeaveTable, *EncodeSeatNotice(RecordKind::LeaveTable, 2)},
  };
}

std::string Joined(const std::vector<Cut>& records) {
  std::string stream;
  for (const Cut& record : records) stream += record.bytes;
  return stream;
}

// Feeds the stream in reads ending at `ends`, draining the records after each.
std::vector<Cut> Split(Sender sender, std::string_view stream, const std::vector<std::size_t>& ends) {
  RecordSplitter splitter(sender);
  std::vector<Cut> records;
  std::size_t from = 0;
  for (const std::size_t end : ends) {
    EXPECT_TRUE(splitter.Feed(stream.substr(from, end - from)));
    from = end;
    for (Piece piece = splitter.Next(); piece.status != Piece::Status::NeedMore; piece = splitter.Next()) {
      EXPECT_EQ(piece.status, Piece::Status::Record) << piece.error;
      if (piece.status != Piece::Status::Record) return records;
      records.push_back({piece.kind, std::string(piece.bytes)});
    }
  }
  EXPECT_EQ(splitter.Held(), 0u);
  return records;
}

TEST(RecordSplitter, CutsEveryStreamTheSameWhereverItsReadsEnd) {
  const struct {
    Sender sender;
    std::vector<Cut> records;
  } streams[] = {
      {Sender::Host, HostRecords()},
      {Sender::Client, ClientRecords()},
      {Sender::Server, ServerRecords()},
      {Sender::Program, ProgramRecords()},
  };
  for (const auto& s : streams) {
    const std::string stream = Joined(s.records);
    const std::size_t n = stream.size();
    EXPECT_EQ(Split(s.sender, stream, {n}), s.records) << "all in one read";
    std::vector<std::size_t> byteByByte;
    for (std::size_t end = 1; end <= n; ++end) byteByByte.push_back(end);
    EXPECT_EQ(Split(s.sender, stream, byteByByte), s.records) << "a byte a read";
    for (std::size_t first = 0; first <= n; ++first)
      for (std::size_t second = first; second <= n; second += 7)
        ASSERT_EQ(Split(s.sender, stream, {first, second, n}), s.records) << "reads end at " << first << ", " << second;
  }
}

TEST(RecordSplitter, APartialRecordWaitsForTheRest) {
  RecordSplitter splitter(Sender::Host);
  ASSERT_TRUE(splitter.Feed("hputs1"));
  EXPECT_EQ(splitter.Next().status, Piece::Status::NeedMore);
  EXPECT_EQ(splitter.Held(), 6u);
  ASSERT_TRUE(splitter.Feed("93connect"));
  const Piece move = splitter.Next();
  ASSERT_EQ(move.status, Piece::Status::Record);
  EXPECT_EQ(move.bytes, "hputs193");
  EXPECT_EQ(splitter.Next().status, Piece::Status::NeedMore) << "\"connect\" may become an acceptance or an update";
  ASSERT_TRUE(splitter.Feed("3+"));
  EXPECT_EQ(splitter.Next().status, Piece::Status::NeedMore);
  EXPECT_EQ(splitter.Held(), 9u);
}

TEST(RecordSplitter, BytesNoRecordStartsWithFaultTheStreamForGood) {
  const struct {
    Sender sender;
    std::string_view bytes;
    std::string_view reason;
  } cases[] = {
      {Sender::Host, "xyz", "no record starts with 'x' 'y'"},
      {Sender::Host, "hbegin#1hpass", "no record starts with 'h' 'p'"},
      {Sender::Host, "hbegiX", "no record starts with 'h' 'b'"},
      {Sender::Host, std::string_view("\0\xFF", 2), "no record starts with 0x00 0xFF"},
      {Sender::Host, "zor6725connect1Guest ", "'z'"},  // clients join, hosts do not
      {Sender::Client, "b", "no record starts with 'b'"},  // nor do clients deal
      {Sender::Client, "connect2+", "'c'"},
      {Sender::Client, "abortx", "'x'"},  // an abort is five bytes, the next record starts after it
      {Sender::Program, "e###################", "'e'"},
      {Sender::Program, "T###################", "'T' '#'"},
  };
  for (const auto& c : cases) {
    RecordSplitter splitter(c.sender);
    ASSERT_TRUE(splitter.Feed(c.bytes));
    Piece piece = splitter.Next();
    while (piece.status == Piece::Status::Record) piece = splitter.Next();
    ASSERT_EQ(piece.status, Piece::Status::Fault) << c.bytes;
    EXPECT_NE(piece.error.find(c.reason), std::string::npos) << c.bytes << ": " << piece.error;
    EXPECT_TRUE(splitter.Faulted());
    EXPECT_EQ(splitter.Next().status, Piece::Status::Fault);
    EXPECT_FALSE(splitter.Feed("hbegin#1")) << "a stream out of step is not read on";
  }
}

TEST(RecordSplitter, APeerThatGetsTooFarAheadIsRefused) {
  RecordSplitter splitter(Sender::Client, 3 * kMoveLength);
  const std::string move = *EncodeMove({{K::Take, 0, 0}, 2});
  EXPECT_TRUE(splitter.Feed(move + move));
  EXPECT_TRUE(splitter.Feed(move));
  EXPECT_FALSE(splitter.Feed("h"));
  EXPECT_TRUE(splitter.Faulted());
  EXPECT_EQ(splitter.Fault(), "more than 24 bytes waiting to be read");
  EXPECT_EQ(splitter.Next().status, Piece::Status::Fault);

  // Read as they come, the same records never fill it.
  RecordSplitter drained(Sender::Client, 3 * kMoveLength);
  for (int read = 0; read < 100; ++read) {
    ASSERT_TRUE(drained.Feed(move + move.substr(0, 3)));
    while (drained.Next().status == Piece::Status::Record) {}
    ASSERT_TRUE(drained.Feed(move.substr(3)));
    while (drained.Next().status == Piece::Status::Record) {}
  }
  EXPECT_EQ(drained.Held(), 0u);
}

TEST(RecordSplitter, AMalformedRecordOfKnownLengthIsLeftToItsDecoder) {
  // The splitter knows the record by its start and length; what is inside is
  // for the decoder to refuse, and the stream stays in step behind it.
  RecordSplitter splitter(Sender::Client);
  ASSERT_TRUE(splitter.Feed("hputs0x2hbegin#2"));
  const Piece bad = splitter.Next();
  ASSERT_EQ(bad.status, Piece::Status::Record);
  const Decoded<SeatMove> refused = DecodeMove(bad.bytes);
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.error.find("hand card '0'"), std::string::npos) << refused.error;
  const Piece next = splitter.Next();
  ASSERT_EQ(next.status, Piece::Status::Record);
  EXPECT_EQ(DecodeMove(next.bytes)->move.kind, K::Begin);
}

// A client in seat 2 with one client at the table: the host's seat 1 and its
// computer in seat 3 move by records.
struct Client {
  Client() {
    match.kind = test::Network(2);
    match.random = &random;
    match.effects = &fx;
    match.computers.fill(&computer);
    match.player.name = "Guest               ";
    StartDeal(match, false);
  }
  // Applies every whole record that has arrived, as the connection will.
  void Read(std::string_view bytes) {
    ASSERT_TRUE(splitter.Feed(bytes));
    for (Piece piece = splitter.Next(); piece.status == Piece::Status::Record; piece = splitter.Next()) {
      if (piece.kind == RecordKind::Deal) {
        const Decoded<DealRecord> deal = DecodeDeal(piece.bytes);
        ASSERT_TRUE(deal) << deal.error;
        ASSERT_EQ(ApplyDealRecord(match.deal, *deal, match.kind), "");
        StartDeal(match, true);
        ++deals;
      } else if (piece.kind == RecordKind::Move) {
        const Decoded<SeatMove> move = DecodeMove(piece.bytes);
        ASSERT_TRUE(move) << move.error;
        receipts.push_back(ReceiveMove(match, move->move));
      }
    }
  }
  DealRandom random{1};
  test::RecordingEffects fx;
  GreedyComputer computer;
  Match match;
  RecordSplitter splitter{Sender::Host};
  int deals = 0;
  std::vector<Receipt> receipts;
};

TEST(RecordSplitter, ADealSplitOverTwoReadsOrMergedWithAMoveIsApplied) {
  DealState hostDeal;
  DealRandom random(11);
  ShuffleDeck(hostDeal, random);
  hostDeal.FiguresHavePoints = true;
  const std::string deal = EncodeDeal(DealRecordOf(hostDeal));
  const std::string begin = *EncodeMove({{K::Begin, 0, 0}, 1});

  Client split;
  split.Read(deal.substr(0, 200));
  EXPECT_EQ(split.deals, 0);
  EXPECT_EQ(split.match.deal.Phase, DealPhase::None) << "half a deal lays nothing out";
  split.Read(deal.substr(200) + begin.substr(0, 4));
  EXPECT_EQ(split.deals, 1);
  EXPECT_EQ(split.match.deal.Table[1], hostDeal.Deck[13]);
  EXPECT_TRUE(split.receipts.empty());
  split.Read(begin.substr(4));
  EXPECT_EQ(split.receipts, std::vector<Receipt>{Receipt::Applied});
  EXPECT_EQ(split.match.deal.Phase, DealPhase::Playing);

  Client merged;
  merged.Read(deal + begin);
  EXPECT_EQ(merged.deals, 1);
  EXPECT_EQ(merged.receipts, std::vector<Receipt>{Receipt::Applied});
  EXPECT_EQ(merged.match.deal.Phase, DealPhase::Playing);
  EXPECT_EQ(merged.match.deal.Hands[3][1], hostDeal.Deck[1]) << "deck positions 1-4 are the hand of seat 2";
}

}  // namespace
}  // namespace mt::net
