#include <gtest/gtest.h>

#include "core/legality.h"
#include "core/received_move.h"
#include "core/dealing.h"
#include "core/start_deal.h"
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
    EXPECT_EQ(ReceiveMove(match, move), Receipt::Refused) << static_cast<int>(move.kind) << " " << move.handSlot
                                                 << " " << move.tableSlot;
    EXPECT_EQ(match.deal.Hands, before.Hands);
    EXPECT_EQ(match.deal.Table, before.Table);
    EXPECT_EQ(match.deal.SeatToMove, before.SeatToMove);
  }
  EXPECT_EQ(fx.refused.size(), std::size(bad)) << "every refusal is reported";
}

TEST_F(ReceivedMoveTest, ACaptureArrivesMarkByMark) {
  EXPECT_EQ(ReceiveMove(match, {K::Put, 2, 9}), Receipt::Applied);
  EXPECT_EQ(match.deal.Table[kPlaySlot], C("7ч"));
  EXPECT_TRUE(match.deal.Selection.Has(kPlaySlot));
  EXPECT_EQ(ReceiveMove(match, {K::Mark, 0, 9}), Receipt::Refused) << "a person's play slot is marked with the card";
  EXPECT_EQ(ReceiveMove(match, {K::Put, 1, 5}), Receipt::Refused) << "a capture is under way";
  EXPECT_EQ(ReceiveMove(match, {K::Mark, 0, 7}), Receipt::Refused) << "nothing lies in slot 7";
  EXPECT_EQ(ReceiveMove(match, {K::Mark, 0, 12}), Receipt::Refused);
  EXPECT_EQ(ReceiveMove(match, {K::Mark, 0, 1}), Receipt::Applied);
  EXPECT_EQ(ReceiveMove(match, {K::Take, 0, 0}), Receipt::Refused) << "4 alone does not make 7";
  EXPECT_EQ(ReceiveMove(match, {K::Mark, 0, 2}), Receipt::Applied);
  EXPECT_EQ(ReceiveMove(match, {K::Take, 0, 0}), Receipt::Applied);
  EXPECT_EQ(match.deal.CapturedCards[2], 3);
  EXPECT_EQ(match.deal.SeatToMove, 3);
  EXPECT_TRUE(fx.sent.empty()) << "applied moves are not sent again";
  EXPECT_EQ(ReceiveMove(match, {K::Put, 1, 5}), Receipt::Refused) << "this machine's own seat is to move";
}

TEST_F(ReceivedMoveTest, ALayAndTheBegin) {
  match.deal.Phase = DealPhase::WaitsForBegin;
  EXPECT_EQ(ReceiveMove(match, {K::Begin, 0, 0}), Receipt::Applied);
  EXPECT_EQ(match.deal.Phase, DealPhase::Playing);
  EXPECT_EQ(match.buttons.score, ScoreCaption::Score);
  EXPECT_EQ(ReceiveMove(match, {K::Begin, 0, 0}), Receipt::Refused);
  EXPECT_EQ(ReceiveMove(match, {K::Put, 1, 6}), Receipt::Applied);
  EXPECT_EQ(match.deal.Table[6], C("Тч"));
  EXPECT_EQ(match.deal.SeatToMove, 3);
}

TEST_F(ReceivedMoveTest, AComputerSeatOfThisMachineIsNotMovedFromOutside) {
  test::SetKind(match, test::Network(1));  // the host with one client: seat 2 is its computer
  EXPECT_EQ(ReceiveMove(match, {K::Put, 1, 6}), Receipt::Refused);
  match.deal.SeatToMove = 1;  // the client's seat
  test::SetHand(match.deal, 1, Cards({"5п"}));
  EXPECT_EQ(ReceiveMove(match, {K::Put, 1, 6}), Receipt::Applied);
}

// The host's computer, seen from a client, sends every mark of its capture,
// the play slot's too; the rule lets the play slot join once.
TEST_F(ReceivedMoveTest, TheHostsComputerMarksThePlaySlotOnce) {
  match.deal.SeatToMove = 1;
  ASSERT_EQ(match.ControlOf(1), SeatControl::RemoteComputer);
  test::SetHand(match.deal, 1, Cards({"7ч"}));
  EXPECT_EQ(ReceiveMove(match, {K::Put, 1, 9}), Receipt::Applied);
  EXPECT_TRUE(match.deal.Selection.IsEmpty()) << "the marks will come";
  EXPECT_EQ(ReceiveMove(match, {K::Mark, 0, 1}), Receipt::Applied);
  EXPECT_EQ(ReceiveMove(match, {K::Mark, 0, 2}), Receipt::Applied);
  EXPECT_EQ(ReceiveMove(match, {K::Mark, 0, 9}), Receipt::Applied);
  EXPECT_EQ(ReceiveMove(match, {K::Mark, 0, 9}), Receipt::Refused) << "the play slot does not leave the selection";
  EXPECT_TRUE(match.deal.Selection.Has(kPlaySlot));
  EXPECT_EQ(ReceiveMove(match, {K::Take, 0, 0}), Receipt::Applied);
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
  for (const MoveRecord& move : hostFx.sent) EXPECT_EQ(ReceiveMove(client, move), Receipt::Applied) << test::MoveText(move);
  for (int seat = 1; seat <= kSeats; ++seat) {
    EXPECT_EQ(client.deal.CapturedCards[clientSeat(seat)], host.deal.CapturedCards[seat]);
    EXPECT_EQ(client.deal.HandCount[clientSeat(seat)], host.deal.HandCount[seat]);
  }
  EXPECT_EQ(client.deal.Table, host.deal.Table);
  EXPECT_EQ(client.deal.SeatToMove, clientSeat(host.deal.SeatToMove));
}

TEST(WaitingClient, RefusesEveryMoveBeforeTheHostsDealArrives) {
  DealRandom random(3);
  test::RecordingEffects fx;
  Match match;
  match.random = &random;
  match.effects = &fx;
  match.kind = test::Network(2);
  StartDeal(match, false);
  ASSERT_TRUE(fx.waitingForHost);
  const MoveRecord moves[] = {{K::Begin, 0, 0}, {K::Put, 1, 1}, {K::Put, 1, 9}, {K::Mark, 0, 1}, {K::Take, 0, 0}};
  for (const MoveRecord& move : moves) EXPECT_EQ(ReceiveMove(match, move), Receipt::Refused) << test::MoveText(move);
  Tick(match);
  EXPECT_EQ(match.deal.NextCard, 17) << "the tick deals nothing";

  // The deal arrives: the network layer fills deck and hands, then the deal starts.
  ShuffleDeck(match.deal, random);
  DealOpeningHands(match.deal, match.kind);
  StartDeal(match, true);
  EXPECT_EQ(ReceiveMove(match, {K::Begin, 0, 0}), Receipt::Applied);
}

// Records that arrive while a card of this machine's move is in flight wait
// for the move to end, and are then applied in order.
class ArrivalsInFlight : public test::RecordingEffects {
 public:
  Match* match = nullptr;
  std::vector<MoveRecord> arriving;
  std::vector<Receipt> receipts;
  void FlyToTable(int seat, HandPlace from, int tableSlot, Card card) override {
    RecordingEffects::FlyToTable(seat, from, tableSlot, card);
    std::vector<MoveRecord> now;
    now.swap(arriving);
    for (const MoveRecord& move : now) receipts.push_back(ReceiveMove(*match, move));
  }
};

TEST(RecordsDuringAMove, WaitForTheFlightAndApplyInOrder) {
  struct Case {
    const char* name;
    MoveRecord first;                  // the move whose card is in flight
    std::vector<MoveRecord> arriving;  // records that come meanwhile
    int capturedBySeat1, seatToMove;
    Card onSlot5;
  };
  // The host with two clients: seats 1 and 2 are people elsewhere.
  const Case cases[] = {
      // Marks and take of seat 1's capture arrive while its card flies to the play slot.
      {"marks during the put", {K::Put, 1, 9}, {{K::Mark, 0, 1}, {K::Mark, 0, 2}, {K::Take, 0, 0}}, 3, 2, kNoCard},
      // Seat 2's lay arrives while seat 1's card still flies: it is seat 2's.
      {"the next seat's put", {K::Put, 2, 6}, {{K::Put, 1, 5}}, 0, kPlayerSeat, test::C("Вп")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArrivalsInFlight fx;
    Match match;
    match.effects = &fx;
    fx.match = &match;
    test::SetKind(match, test::Network(1, 1));
    test::SetUpPlay(match, 1);
    test::SetTable(match.deal, Cards({"4п", "3б"}));
    test::SetHand(match.deal, 1, Cards({"7ч", "9ч"}));
    test::SetHand(match.deal, 2, Cards({"Вп"}));
    fx.arriving = c.arriving;
    EXPECT_EQ(ReceiveMove(match, c.first), Receipt::Applied);
    EXPECT_EQ(fx.receipts, std::vector<Receipt>(c.arriving.size(), Receipt::Queued));
    EXPECT_TRUE(fx.refused.empty());
    EXPECT_TRUE(match.receivedMoves.empty());
    EXPECT_EQ(match.deal.CapturedCards[1], c.capturedBySeat1);
    EXPECT_EQ(match.deal.SeatToMove, c.seatToMove);
    EXPECT_EQ(match.deal.Table[5], c.onSlot5);
  }
}

// The player's own move counts too: a record that arrives during its flight
// waits.
TEST(RecordsDuringAMove, WaitForThePlayersOwnFlight) {
  ArrivalsInFlight fx;
  Match match;
  match.effects = &fx;
  fx.match = &match;
  test::SetKind(match, test::Network(1, 1));
  test::SetUpPlay(match, kPlayerSeat);
  test::SetHand(match.deal, kPlayerSeat, Cards({"7ч"}));
  test::SetHand(match.deal, 1, Cards({"9ч"}));
  fx.arriving = {{K::Put, 1, 2}};
  ClickHandCard(match, 1);
  ClickTableSlot(match, 1);
  EXPECT_EQ(fx.receipts, std::vector<Receipt>{Receipt::Queued});
  EXPECT_EQ(match.deal.Table[2], test::C("9ч")) << "applied once the player's card had landed, for seat 1";
  EXPECT_EQ(match.deal.SeatToMove, 2);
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
