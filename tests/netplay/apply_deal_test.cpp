/*
 * Checks that a deal encoded on the host, decoded and applied on each client gives that client the
 * host's hands, table cards, first player and figure rule, turned to the client's own seat
 * numbering. It also checks that a faulty record is refused and leaves the client's deal as it
 * was. The host and each client are separate Table objects, and the encoded bytes are all that
 * passes between them.
 */
#include "netplay/apply_deal.h"

#include <gtest/gtest.h>

#include "core/dealing.h"
#include "core/received_move.h"
#include "core/start_deal.h"
#include "opponents/greedy_computer.h"
#include "tests/support/deal_fixture.h"

namespace mt::net {
namespace {

// Participants in turn order 1, 2, 3; each machine draws itself as local
// seat 3, the next participant as local seat 1 and the one after as 2.
int ParticipantAt(int localSeat, int own) { return (own - 1 + localSeat % 3) % 3 + 1; }

// Bundles a match with the random source, effects recorder and computer that its pointers refer
// to. The pointers go to this object's own members, so a copy of a Table would still point at the
// original's members.
struct Table {
  explicit Table(const GameKind& kind, bool figuresHavePoints) {
    match.kind = kind;
    match.random = &random;
    match.effects = &fx;
    match.computers.fill(&computer);
    match.options.FiguresHavePoints = figuresHavePoints;
    match.player.name = "Mr.X                ";
  }
  DealRandom random{99};
  test::RecordingEffects fx;
  GreedyComputer computer;
  Match match;
};

TEST(ApplyDealRecord, GivesEveryClientTheHandsTheHostDealt) {
  for (const bool figuresHavePoints : {false, true})
    for (const int lastClient : {0, 1}) {
      Table host(test::Network(1, lastClient), figuresHavePoints);
      StartDeal(host.match, false);
      const std::string bytes = EncodeDeal(DealRecordOf(host.match.deal));
      ASSERT_EQ(bytes.size(), kDealLength);

      for (int own = 2; own <= 2 + lastClient; ++own) {
        // The client is given the opposite option, so the rule check below can only pass if the
        // rule comes from the record.
        Table client(test::Network(own, lastClient), !figuresHavePoints);
        StartDeal(client.match, false);
        const Decoded<DealRecord> record = DecodeDeal(bytes);
        ASSERT_TRUE(record) << record.error;
        ASSERT_EQ(ApplyDealRecord(client.match.deal, *record, client.match.kind), "");
        StartDeal(client.match, true);

        const DealState& mine = client.match.deal;
        const DealState& dealt = host.match.deal;
        EXPECT_EQ(mine.FiguresHavePoints, figuresHavePoints) << "the host's rule, not the client's option";
        for (int seat = 1; seat <= kSeats; ++seat) {
          // Finds the host's local seat that shows the same participant as this client's seat. For
          // example, with own 2, local seat 1 is participant (1+1)%3+1 = 3; on the host (own 1),
          // seat 2 gives (0+2)%3+1 = 3, so hostSeat is 2. For any own, ParticipantAt maps seats 1
          // to 3 one to one, so the fallback 0 is never reached.
          const int hostSeat = [&] {
            for (int s = 1; s <= kSeats; ++s)
              if (ParticipantAt(s, 1) == ParticipantAt(seat, own)) return s;
            return 0;
          }();
          EXPECT_EQ(mine.HandCount[seat], 4);
          for (int slot = 1; slot <= kHandSlots; ++slot) {
            EXPECT_EQ(mine.Hands[seat][slot], dealt.Hands[hostSeat][slot]) << "client " << own << " seat " << seat;
            EXPECT_EQ(mine.HandValue[seat][slot], dealt.HandValue[hostSeat][slot]);
          }
        }
        // Unlike hands, table slots are compared at the same index on both machines, with no
        // turning by seat.
        for (int slot = 1; slot <= kPlaySlot; ++slot) {
          EXPECT_EQ(mine.Table[slot], dealt.Table[slot]);
          EXPECT_EQ(mine.TableValue[slot], dealt.TableValue[slot]);
        }
        // FirstSeat is a local seat, so both sides are turned into participants before they are
        // compared.
        EXPECT_EQ(ParticipantAt(mine.FirstSeat, own), ParticipantAt(dealt.FirstSeat, 1));
        EXPECT_EQ(mine.Phase, DealPhase::WaitsForBegin);
      }
    }
}

TEST(ApplyDealRecord, RefusesADealWithAFaultAndLeavesTheDealAsItWas) {
  Table client(test::Network(2), false);
  StartDeal(client.match, false);
  // This host Table never dealt, so its record holds no cards. The temporary lives to the end of
  // the full expression, which is long enough for DealRecordOf to read it.
  DealRecord record = DealRecordOf(Table(test::Network(1), false).match.deal);
  DealState before = client.match.deal;
  EXPECT_EQ(ApplyDealRecord(client.match.deal, record, client.match.kind), "deck position 1 holds no card")
      << "an empty deck";

  DealState dealt;
  DealRandom random(5);
  ShuffleDeck(dealt, random);
  dealt.FiguresHavePoints = true;
  record = DealRecordOf(dealt);
  // Index 9 is deck position 10. Under the points rule no card has capture value 0, so whatever
  // card the shuffle put there, the record now has a fault.
  record.value[9] = 0;
  EXPECT_NE(ApplyDealRecord(client.match.deal, record, client.match.kind), "");
  // A refusal must leave the deck unchanged and no hands dealt; with nothing laid out, a Begin
  // move is refused as well.
  for (int position = 1; position <= kDeckSize; ++position) EXPECT_EQ(client.match.deal.Deck[position], before.Deck[position]);
  for (int seat = 1; seat <= kSeats; ++seat) EXPECT_EQ(client.match.deal.HandCount[seat], 0);
  EXPECT_EQ(ReceiveMove(client.match, {MoveRecord::Kind::Begin, 0, 0}), Receipt::Refused)
      << "nothing was laid out to begin";
}

}  // namespace
}  // namespace mt::net
