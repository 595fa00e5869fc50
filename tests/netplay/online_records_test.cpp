#include "netplay/online_records.h"

#include <gtest/gtest.h>

#include "core/dealing.h"

namespace mt::net {
namespace {

using K = MoveRecord::Kind;

std::string Hashes(std::size_t count) { return std::string(count, '#'); }

// Why the bytes were refused; empty when they were decoded.
template <typename T>
std::string ErrorOf(const Decoded<T>& decoded) {
  return decoded ? std::string() : decoded.error;
}

TEST(OnlineRecords, EveryRecordIsItsMessageFilledWithHashesAndTheSeatInByteTwenty) {
  const struct {
    std::optional<std::string> encoded;
    std::string bytes;
  } cases[] = {
      {EncodeOnlineMove({{K::Begin, 0, 0}, 2}), "hbegin" + Hashes(13) + "2"},
      {EncodeOnlineMove({{K::Take, 0, 0}, 1}), "htake" + Hashes(14) + "1"},
      {EncodeOnlineMove({{K::Put, 1, 2}, 3}), "hputs12" + Hashes(12) + "3"},
      {EncodeOnlineMove({{K::Mark, 0, 9}, 1}), "hsell9" + Hashes(13) + "1"},
      {EncodeOnlineChat({2, "hello"}), "shello" + Hashes(13) + "2"},
      {EncodeOnlineChat({3, "eighteen bytes ..."}), "seighteen bytes ...3"},
      {EncodeResults({12, -3, 100}, 1), "o   12   -3  100###1"},
      {EncodeResults({99999, -9999, 0}, 1), "o99999-9999    0###1"},
      {EncodeConnect({2, "k3x9a0b7c1d"}), "connect2k3x9a0b7c1d2"},
      {EncodeSeatNotice(RecordKind::TimeOut, 3), "TOut" + Hashes(15) + "3"},
      {EncodeSeatNotice(RecordKind::LeaveTable, 1), "disA" + Hashes(15) + "1"},
      {EncodeSeatNotice(RecordKind::Abort, 2), "abort2" + Hashes(14)},
      {EncodeSeatNotice(RecordKind::TimeUp, 3), "T" + Hashes(18) + "3"},
      {EncodeGameOver(), "e" + Hashes(19)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.encoded, c.bytes);
    EXPECT_EQ(c.bytes.size(), kOnlineLength);
  }
}

TEST(OnlineRecords, ComeBackAsTheyWent) {
  for (const SeatMove& move : {SeatMove{{K::Begin, 0, 0}, 1}, SeatMove{{K::Take, 0, 0}, 2},
                               SeatMove{{K::Put, 4, 9}, 3}, SeatMove{{K::Mark, 0, 5}, 1}}) {
    const Decoded<SeatMove> decoded = DecodeOnlineMove(*EncodeOnlineMove(move));
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded, move);
  }
  for (const ChatLine& line : {ChatLine{1, "a b"}, ChatLine{3, ""}, ChatLine{2, "eighteen bytes ..."}}) {
    const Decoded<ChatLine> decoded = DecodeOnlineChat(*EncodeOnlineChat(line));
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded, line);
  }
  for (const OnlineResults& results : {OnlineResults{0, 0, 0}, OnlineResults{40, -20, -20}, OnlineResults{-9999, 99999, 7}}) {
    const Decoded<OnlineResults> decoded = DecodeResults(*EncodeResults(results, 1));
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded, results);
  }
  for (const int seat : {1, 2, 3}) {
    const Decoded<ConnectRecord> decoded = DecodeConnect(*EncodeConnect({seat, "0123456789z"}));
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded, (ConnectRecord{seat, "0123456789z"}));
  }
  for (const RecordKind kind : {RecordKind::TimeOut, RecordKind::LeaveTable, RecordKind::Abort,
                                RecordKind::TimeUp})
    for (const int seat : {1, 2, 3}) {
      const Decoded<int> decoded = DecodeSeatNotice(kind, *EncodeSeatNotice(kind, seat));
      ASSERT_TRUE(decoded) << decoded.error;
      EXPECT_EQ(*decoded, seat);
    }
  // The server's time-up record may say more before the seat.
  EXPECT_EQ(*DecodeSeatNotice(RecordKind::TimeUp, "Time is up ########2"), 2);
  // A chat line is shown up to the first '#'.
  EXPECT_EQ(DecodeOnlineChat("sgood#game#########1")->text, "good");
}

TEST(OnlineRecords, WhatDoesNotFitIsNotEncoded) {
  EXPECT_FALSE(EncodeOnlineMove({{K::Begin, 0, 0}, 4}));
  EXPECT_FALSE(EncodeOnlineMove({{K::Put, 0, 1}, 1}));
  EXPECT_FALSE(EncodeOnlineChat({1, "nineteen bytes ...."}));
  EXPECT_FALSE(EncodeOnlineChat({1, "no # inside"})) << "the text would end there";
  EXPECT_FALSE(EncodeOnlineChat({0, "x"}));
  EXPECT_FALSE(EncodeResults({100000, 0, 0}, 1));
  EXPECT_FALSE(EncodeResults({-10000, 0, 0}, 1));
  EXPECT_FALSE(EncodeSeatNotice(RecordKind::Move, 1));
  EXPECT_FALSE(EncodeSeatNotice(RecordKind::TimeOut, 4));
  EXPECT_FALSE(EncodeConnect({4, "0123456789z"}));
  for (const char* token : {"", "0123456789", "0123456789ab", "0123456789A", "01234567#9z", "0123456789\xe0"})
    EXPECT_FALSE(EncodeConnect({1, token})) << token;
}

TEST(OnlineRecords, MalformedRecordsAreRefusedWithTheirReason) {
  const struct {
    std::string error;
    std::string_view reason;
  } cases[] = {
      {ErrorOf(DecodeOnlineMove("hbegin" + Hashes(13) + "4")), "seat '4'"},
      {ErrorOf(DecodeOnlineMove("hbegin#x" + Hashes(11) + "1")), "'#' alone"},
      {ErrorOf(DecodeOnlineMove("hputs1" + Hashes(13) + "1")), "table slot '#'"},
      {ErrorOf(DecodeOnlineMove("hbegin" + Hashes(12) + "1")), "20 bytes"},
      {ErrorOf(DecodeOnlineChat("x" + Hashes(18) + "1")), "starts with 's'"},
      {ErrorOf(DecodeOnlineChat("s\x07" + Hashes(17) + "1")), "control bytes"},
      {ErrorOf(DecodeResults("o   1x   -3  100###1")), "result 1"},
      {ErrorOf(DecodeResults("o        -3  100###1")), "result 1"},
      {ErrorOf(DecodeResults("o   12   --  100###1")), "result 2"},
      {ErrorOf(DecodeResults("o   12   -3  100#x#1")), "'#' alone"},
      {ErrorOf(DecodeConnect("connect2k3x9a0b7c1d3")), "not the one in byte 20"},
      {ErrorOf(DecodeConnect("connect" + Hashes(12) + "3")), "not the one in byte 20"},
      {ErrorOf(DecodeConnect("connect3" + Hashes(11) + "3")), "token"},
      {ErrorOf(DecodeConnect("connect3k3x9a0b7c1D3")), "token"},
      {ErrorOf(DecodeConnect("connexx3k3x9a0b7c1d3")), "start with \"connect\""},
      {ErrorOf(DecodeSeatNotice(RecordKind::TimeOut, "TOutX" + Hashes(14) + "3")), "'#' alone"},
      {ErrorOf(DecodeSeatNotice(RecordKind::LeaveTable, "TOut" + Hashes(15) + "3")), "start with \"disA\""},
      {ErrorOf(DecodeSeatNotice(RecordKind::Abort, "abort9" + Hashes(14))), "seat '9'"},
      {ErrorOf(DecodeSeatNotice(RecordKind::TimeUp, "T" + Hashes(19))), "seat '#'"},
      {ErrorOf(DecodeSeatNotice(RecordKind::GameOver, EncodeGameOver())), "not a record that names a seat"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(c.error.find(c.reason), std::string::npos) << c.reason << ": " << c.error;
  }
}

TEST(OnlineRecords, ADealIsTheDeckFilledUpToSixteenRecords) {
  DealState dealt;
  DealRandom random(8);
  ShuffleDeck(dealt, random);
  ApplyClassicRule(dealt);
  const DealRecord deal = DealRecordOf(dealt);
  const std::string bytes = EncodeOnlineDeal(deal);
  ASSERT_EQ(bytes.size(), kOnlineDealLength);
  EXPECT_EQ(bytes, EncodeOnlineDeck(deal) + Hashes(7));
  const Decoded<DealRecord> decoded = DecodeOnlineDeal(bytes);
  ASSERT_TRUE(decoded) << decoded.error;
  EXPECT_EQ(*decoded, deal);

  std::string filledWrong = bytes;
  filledWrong.back() = 'x';
  EXPECT_EQ(DecodeOnlineDeal(filledWrong).error, "an online deal is followed by '#' alone");
  EXPECT_EQ(DecodeOnlineDeal(bytes.substr(0, 313)).error, "an online deal is 320 bytes");
}

}  // namespace
}  // namespace mt::net
