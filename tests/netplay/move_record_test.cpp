/*
 * Checks the 8-byte move record: 'h', a word with its digits filled with '#' to seven bytes, and a
 * seat digit from 1 to 3 at the end. Encoding needs each field to fit one digit. Decoding reports
 * the field at fault, and takes the seat digit as written.
 */
#include "netplay/move_record.h"

#include <gtest/gtest.h>

namespace mt::net {
namespace {

using K = MoveRecord::Kind;

TEST(MoveRecords, EveryMoveHasItsExactEightBytesBothWays) {
  const struct {
    SeatMove move;
    std::string_view bytes;
  } cases[] = {
      {{{K::Begin, 0, 0}, 1}, "hbegin#1"}, {{{K::Take, 0, 0}, 2}, "htake##2"},
      {{{K::Put, 1, 9}, 3}, "hputs193"},   {{{K::Put, 4, 1}, 1}, "hputs411"},
      {{{K::Put, 9, 8}, 2}, "hputs982"},   {{{K::Mark, 0, 4}, 1}, "hsell4#1"},
      {{{K::Mark, 0, 9}, 3}, "hsell9#3"},
  };
  // Put writes the hand slot and then the table slot. Mark keeps its single digit in tableSlot, so
  // {Mark, 0, 4} for seat 1 becomes "hsell4#1".
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeMove(c.move), std::string(c.bytes));
    const Decoded<SeatMove> decoded = DecodeMove(c.bytes);
    ASSERT_TRUE(decoded) << c.bytes << ": " << decoded.error;
    EXPECT_EQ(*decoded, c.move) << c.bytes;
  }
}

TEST(MoveRecords, FieldsWithoutASingleDigitAreNotEncoded) {
  // Seats must be 1 to 3 and slots 1 to 9; a 0 or 10 in any of them makes EncodeMove fail.
  const SeatMove moves[] = {
      {{K::Begin, 0, 0}, 0}, {{K::Take, 0, 0}, 4},  {{K::Put, 0, 9}, 1},   {{K::Put, 10, 1}, 1},
      {{K::Put, 1, 0}, 2},   {{K::Put, 1, 10}, 2},  {{K::Mark, 0, 0}, 3},  {{K::Mark, 0, 10}, 3},
  };
  for (const SeatMove& move : moves)
    EXPECT_FALSE(EncodeMove(move)) << static_cast<int>(move.move.kind) << " " << move.move.handSlot << " "
                                   << move.move.tableSlot << " seat " << move.seat;
}

TEST(MoveRecords, MalformedRecordsAreRefusedWithTheirReason) {
  const struct {
    std::string_view bytes;
    std::string_view reason;
  } cases[] = {
      {"hbegin#4", "seat '4'"},        {"hbegin#0", "seat '0'"},
      {std::string_view("htake##\0", 8), "seat 0x00"},
      {"hputs093", "hand card '0'"},   {"hputsx93", "hand card 'x'"},
      {"hputs103", "table slot '0'"},  {"hputs1#3", "table slot '#'"},
      {"hsell0#1", "table slot '0'"},  {"hsell121", "not '#'"},
      {"hbeginX1", "not one of"},      {"xbegin#1", "not one of"},
      {"hbegin1", "8 bytes"},          {"hputs1931", "8 bytes"},
      {"", "8 bytes"},
  };
  // A sell digit must be followed by '#', and any leading byte or word that is not a known one is
  // refused as "not one of".
  for (const auto& c : cases) {
    const Decoded<SeatMove> decoded = DecodeMove(c.bytes);
    ASSERT_FALSE(decoded) << c.bytes;
    EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << c.bytes << ": " << decoded.error;
  }
}

TEST(MoveRecords, TheSeatDigitIsReadAsItIsWhoeverSentIt) {
  // A client in seat 2 that claims seat 3: the record is read faithfully and
  // judging the claim is left to the caller, who knows the connection.
  const Decoded<SeatMove> decoded = DecodeMove("hputs123");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->seat, 3);
  EXPECT_EQ(decoded->move, (MoveRecord{K::Put, 1, 2}));
}

}  // namespace
}  // namespace mt::net
