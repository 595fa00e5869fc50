#include <gtest/gtest.h>

#include "core/legality.h"
#include "core/received_move.h"
#include "core/turn.h"
#include "tests/support/card_text.h"
#include "tests/support/deal_fixture.h"

namespace mt {
namespace {

using test::C;
using test::Cards;
using K = MoveRecord::Kind;

// A client with one client's view: seat 2 is the host, played from there.
class ReceivedMoveTest : public ::testing::Test {
 protected:
  ReceivedMoveTest() {
    match.effects = &fx;
    test::SetKind(match, test::Network(2));
    test::SetUpPlay(match, 2);
    test::SetTable(match.deal, Cards({"4п", "3б", "2ч"}));
    test::SetHand(match.deal, 2, Cards({"Тч", "7ч"}));
  }
  test::RecordingEffects fx;
  Match match;
};

TEST_F(ReceivedMoveTest, BadRecordsAreRefusedAndChangeNothing) {
  const MoveRecord bad[] = {
      {K::Put, 0, 5},  {K::Put, 3, 5},         {K::Put, 9, 5},   {K::Put, -1, 5}, {K::Put, 1, 0},
      {K::Put, 1, 10}, {K::Put, 1, 1},  // slot taken
      {K::Put, 1, 9},  // the ace has no capture
      {K::Mark, 0, 1},  // no capture under way
      {K::Take, 0, 0},  {K::Begin, 0, 0},  // play already runs
  };
  const DealState before = match.deal;
  for (const MoveRecord& move : bad) {
    EXPECT_FALSE(ApplyReceivedMove(match, move)) << static_cast<int>(move.kind) << " " << move.handSlot
                                                 << " " << move.tableSlot;
    EXPECT_EQ(match.deal.Hands, before.Hands);
    EXPECT_EQ(match.deal.Table, before.Table);
    EXPECT_EQ(match.deal.SeatToMove, before.SeatToMove);
  }
}

TEST_F(ReceivedMoveTest, ACaptureArrivesMarkByMark) {
  EXPECT_TRUE(ApplyReceivedMove(match, {K::Put, 2, 9}));
  EXPECT_EQ(match.deal.Table[kPlaySlot], C("7ч"));
  EXPECT_TRUE(match.deal.Selection.Has(kPlaySlot));
  EXPECT_FALSE(ApplyReceivedMove(match, {K::Mark, 0, 9})) << "a person's play slot is marked with the card";
  EXPECT_FALSE(ApplyReceivedMove(match, {K::Put, 1, 5})) << "a capture is under way";
  EXPECT_FALSE(ApplyReceivedMove(match, {K::Mark, 0, 7})) << "nothing lies in slot 7";
  EXPECT_FALSE(ApplyReceivedMove(match, {K::Mark, 0, 12}));
  EXPECT_TRUE(ApplyReceivedMove(match, {K::Mark, 0, 1}));
  EXPECT_FALSE(ApplyReceivedMove(match, {K::Take, 0, 0})) << "4 alone does not make 7";
  EXPECT_TRUE(ApplyReceivedMove(match, {K::Mark, 0, 2}));
  EXPECT_TRUE(ApplyReceivedMove(match, {K::Take, 0, 0}));
  EXPECT_EQ(match.deal.CapturedCards[2], 3);
  EXPECT_EQ(match.deal.SeatToMove, 3);
  EXPECT_TRUE(fx.sent.empty()) << "applied moves are not sent again";
  EXPECT_FALSE(ApplyReceivedMove(match, {K::Put, 1, 5})) << "this machine's own seat is to move";
}

TEST_F(ReceivedMoveTest, ALayAndTheBegin) {
  match.deal.Phase = DealPhase::WaitsForBegin;
  EXPECT_TRUE(ApplyReceivedMove(match, {K::Begin, 0, 0}));
  EXPECT_EQ(match.deal.Phase, DealPhase::Playing);
  EXPECT_EQ(match.buttons.score, ScoreCaption::Score);
  EXPECT_FALSE(ApplyReceivedMove(match, {K::Begin, 0, 0}));
  EXPECT_TRUE(ApplyReceivedMove(match, {K::Put, 1, 6}));
  EXPECT_EQ(match.deal.Table[6], C("Тч"));
  EXPECT_EQ(match.deal.SeatToMove, 3);
}

TEST_F(ReceivedMoveTest, AComputerSeatOfThisMachineIsNotMovedFromOutside) {
  test::SetKind(match, test::Network(1));  // the host with one client: seat 2 is its computer
  EXPECT_FALSE(ApplyReceivedMove(match, {K::Put, 1, 6}));
  match.deal.SeatToMove = 1;  // the client's seat
  test::SetHand(match.deal, 1, Cards({"5п"}));
  EXPECT_TRUE(ApplyReceivedMove(match, {K::Put, 1, 6}));
}

// The host's computer, seen from a client, sends every mark of its capture,
// the play slot's too; the rule lets the play slot join once.
TEST_F(ReceivedMoveTest, TheHostsComputerMarksThePlaySlotOnce) {
  match.deal.SeatToMove = 1;
  ASSERT_EQ(match.ControlOf(1), SeatControl::RemoteComputer);
  test::SetHand(match.deal, 1, Cards({"7ч"}));
  EXPECT_TRUE(ApplyReceivedMove(match, {K::Put, 1, 9}));
  EXPECT_TRUE(match.deal.Selection.IsEmpty()) << "the marks will come";
  EXPECT_TRUE(ApplyReceivedMove(match, {K::Mark, 0, 1}));
  EXPECT_TRUE(ApplyReceivedMove(match, {K::Mark, 0, 2}));
  EXPECT_TRUE(ApplyReceivedMove(match, {K::Mark, 0, 9}));
  EXPECT_FALSE(ApplyReceivedMove(match, {K::Mark, 0, 9})) << "the play slot does not leave the selection";
  EXPECT_TRUE(match.deal.Selection.Has(kPlaySlot));
  EXPECT_TRUE(ApplyReceivedMove(match, {K::Take, 0, 0}));
  EXPECT_EQ(match.deal.CapturedCards[1], 3);
}

// A capture of the host's computer, replayed on a client from the records the
// host sent, leaves both machines with the same deal.
TEST(TwoMachines, TheHostsComputerCaptureArrivesWhole) {
  test::RecordingEffects hostFx, clientFx;
  Match host, client;
  host.effects = &hostFx;
  client.effects = &clientFx;
  test::SetKind(host, test::Network(1));
  test::SetKind(client, test::Network(2));
  test::SetUpPlay(host, 2);
  test::SetUpPlay(client, 1);
  // Host seat s is client seat s - 1 (host seat 1, the client, is client seat 3).
  auto clientSeat = [](int hostSeat) { return (hostSeat + 1) % 3 + 1; };
  const std::vector<Card> hands[] = {Cards({"8п"}), Cards({"7ч", "Тч"}), Cards({"2п"})};
  for (int seat = 1; seat <= kSeats; ++seat) {
    test::SetHand(host.deal, seat, hands[seat - 1]);
    test::SetHand(client.deal, clientSeat(seat), hands[seat - 1]);
  }
  test::SetTable(host.deal, Cards({"9к", "4п", "3б"}));
  test::SetTable(client.deal, Cards({"9к", "4п", "3б"}));

  Tick(host);
  ASSERT_EQ(hostFx.sent.size(), 5u) << "put, three marks, take";
  for (const MoveRecord& move : hostFx.sent) EXPECT_TRUE(ApplyReceivedMove(client, move)) << test::MoveText(move);
  for (int seat = 1; seat <= kSeats; ++seat) {
    EXPECT_EQ(client.deal.CapturedCards[clientSeat(seat)], host.deal.CapturedCards[seat]);
    EXPECT_EQ(client.deal.HandCount[clientSeat(seat)], host.deal.HandCount[seat]);
  }
  EXPECT_EQ(client.deal.Table, host.deal.Table);
  EXPECT_EQ(client.deal.SeatToMove, clientSeat(host.deal.SeatToMove));
}

TEST_F(ReceivedMoveTest, NothingIsLegalOnceTheDealIsOver) {
  match.deal.DealOver = true;
  match.deal.SeatToMove = kDealFinished;
  EXPECT_FALSE(IsLegalPut(match.deal, 1, 6));
  EXPECT_FALSE(IsLegalMark(match.deal, 1));
  EXPECT_FALSE(IsLegalTake(match.deal));
  EXPECT_FALSE(IsLegalBegin(match.deal));
}

}  // namespace
}  // namespace mt
