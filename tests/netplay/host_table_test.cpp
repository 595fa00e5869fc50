/*
 * Checks seat handling on the host. The host sits in seat 1, clients take seats 2 and 3 in joining
 * order, and a third client is refused. Names are cut or filled to six bytes, and an empty seat
 * shows as the computer. Before the game a leaving client frees its seat; after StartGame a
 * dropped seat waits, marked away, for a client giving the same name, until Free gives it up.
 */
#include "netplay/host_table.h"

#include <gtest/gtest.h>

namespace mt::net {
namespace {

TEST(HostTable, SeatsClientsInOrderAndRefusesAThird) {
  HostTable table("Annabella");
  // -1 means no client has joined; the index counts from 0 for the client in seat 2.
  EXPECT_EQ(table.LastClientIndex(), -1);
  EXPECT_FALSE(table.CanStart());
  EXPECT_EQ(table.Join(10, "Boris").seat, 2);
  EXPECT_EQ(table.LastClientIndex(), 0);
  EXPECT_EQ(table.Names(), (SeatNameList{"Annabe", "Boris ", "PC    "}));
  EXPECT_EQ(table.Join(11, "Vera").seat, 3);
  const JoinAnswer third = table.Join(12, "Gleb");
  EXPECT_EQ(third.kind, JoinAnswer::Kind::Refused);
  EXPECT_EQ(third.why, "the table is full");
  EXPECT_EQ(table.SeatOf(11), 3);
  EXPECT_EQ(table.ConnectionOf(2), 10);
  EXPECT_EQ(table.SeatOf(12), 0);
}

TEST(HostTable, BeforeTheGameALeavingClientFreesItsSeatForTheNext) {
  HostTable table("Anna");
  table.Join(10, "Boris");
  table.Join(11, "Vera");
  EXPECT_EQ(table.Leave(10), 2);
  EXPECT_EQ(table.Hold(2), SeatHold::Free);
  EXPECT_FALSE(table.CanStart()) << "seat 2 must be filled";
  // Leave returns the seat the connection held, and 0 for a connection it does not know.
  EXPECT_EQ(table.Leave(10), 0) << "a connection leaves once";
  EXPECT_EQ(table.Join(12, "Dina").seat, 2);
  EXPECT_TRUE(table.CanStart());
  EXPECT_EQ(table.Names()[1], "Dina  ");
}

TEST(HostTable, InAGameOnlyTheDroppedPlayerTakesItsSeatAgain) {
  HostTable table("Anna");
  table.Join(10, "Boris");
  table.StartGame();
  EXPECT_EQ(table.Join(11, "Vera").kind, JoinAnswer::Kind::Refused) << "the computer plays seat 3";
  EXPECT_EQ(table.Leave(10), 2);
  EXPECT_EQ(table.Hold(2), SeatHold::Away);
  EXPECT_EQ(table.Names()[1], "Boris ") << "the seat keeps its name while it waits";
  EXPECT_EQ(table.Join(12, "Boria").kind, JoinAnswer::Kind::Refused);
  const JoinAnswer back = table.Join(13, "Boris");
  EXPECT_EQ(back.kind, JoinAnswer::Kind::Rejoined);
  EXPECT_EQ(back.seat, 2);
  EXPECT_EQ(table.ConnectionOf(2), 13);
  table.Leave(13);
  table.Free(2);
  EXPECT_EQ(table.Join(14, "Boris").kind, JoinAnswer::Kind::Refused) << "a freed seat is the game's no more";
}

}  // namespace
}  // namespace mt::net
