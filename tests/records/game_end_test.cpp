// What a game's normal end decides before anything is written.

#include <gtest/gtest.h>

#include "records/game_end.h"
#include "records/standing.h"

namespace mt {
namespace {

// The name is filled with blanks to 20 bytes, and the deals before this game are the deal number
// minus this game's deals. The kind stays at its default, which the first test shows to be a local
// game.
GameFigures Local(std::int64_t dealNumber, int dealsThisGame, std::int64_t balance, std::int64_t score) {
  GameFigures g;
  g.name = "Anna";
  g.name.resize(20, ' ');
  g.passwordCode = PasswordCode("abc");
  g.dealsBefore = dealNumber - dealsThisGame;
  g.ratingBase = 1.5;
  g.dealNumber = dealNumber;
  g.dealsThisGame = dealsThisGame;
  g.balance = balance;
  g.score = score;
  return g;
}

// Deals 20 and 40 complete a cycle and play no sound. Within a cycle, a positive balance plays
// WKoGood, a negative one WKoBads, and zero plays nothing.
TEST(DecideGameEnd, WithinACycleAndAtItsEnd) {
  const struct {
    const char* name;
    std::int64_t dealNumber;
    std::int64_t balance;
    bool cycleComplete;
    std::string_view sound;
  } cases[] = {
      {"deal 19, won", 19, 4, false, "WKoGood"},
      {"deal 19, lost", 19, -3, false, "WKoBads"},
      {"deal 19, even", 19, 0, false, ""},
      {"deal 20 completes the cycle, no sound", 20, 4, true, ""},
      {"deal 40 too", 40, -5, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GameFigures game = Local(c.dealNumber, 7, c.balance, 30);
    const GameEnd end = DecideGameEnd(game);
    EXPECT_EQ(end.cycleComplete, c.cycleComplete);
    EXPECT_EQ(end.sound, c.sound);
    EXPECT_EQ(end.ratingNow, CurrentRating(game.dealsBefore, 1.5, c.balance, c.dealNumber));
    EXPECT_EQ(end.memberLine, ComposeMemberLine("Anna", end.ratingNow, c.dealNumber, 30, PasswordCode("abc")));
    EXPECT_EQ(end.history.name, "Anna") << "without the filling blanks";
    EXPECT_EQ(end.history.deals, 7);
    EXPECT_EQ(end.history.result, c.balance);
    EXPECT_EQ(end.history.rating, end.ratingNow);
    EXPECT_EQ(end.history.kind, HistoryKind::Local);
    // The slots are this game's deals, completed cycles, the balance won and the balance lost as a
    // positive number; every other slot stays zero in a local game.
    const GameStatistics expected = {7, c.cycleComplete ? 1 : 0, c.balance > 0 ? static_cast<std::int32_t>(c.balance) : 0,
                                     c.balance < 0 ? static_cast<std::int32_t>(-c.balance) : 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(end.statistics, expected);
  }
}

TEST(DecideGameEnd, TheRatingOfTheWorkedExample) {
  GameFigures game = Local(12, 2, 3, 0);
  ASSERT_EQ(game.dealsBefore, 10);
  // 10 earlier deals at 1.5 give 15, plus a balance of 3, over 12 deals: 18 / 12 = 1.5.
  EXPECT_DOUBLE_EQ(DecideGameEnd(game).ratingNow, 1.5);
}

TEST(DecideGameEnd, ANetworkGameNamesAllThreeSeats) {
  GameFigures game = Local(20, 2, 6, 44);
  game.kind = EndedGame::Network;
  game.seatNames = {"Bob   ", "Cara  ", "Anna  "};
  game.host = true;
  const GameEnd end = DecideGameEnd(game);
  // The seat names are trimmed and joined in reverse order.
  EXPECT_EQ(end.history.name, "Anna/Cara/Bob");
  EXPECT_EQ(end.history.kind, HistoryKind::Network);
  EXPECT_TRUE(end.cycleComplete) << "a network cycle ranks in the network list";
  EXPECT_FALSE(end.memberLine.empty());
  // The host puts this game's 2 deals in slot 4; any other seat records all zeros.
  EXPECT_EQ(end.statistics, (GameStatistics{0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0})) << "only the host counts the game";
  game.host = false;
  EXPECT_EQ(DecideGameEnd(game).statistics, GameStatistics{});
}

TEST(DecideGameEnd, TheClubKeepsAccountAndTournamentStandings) {
  GameFigures account = Local(20, 2, 5, 10);
  account.kind = EndedGame::Account;
  const GameEnd accountEnd = DecideGameEnd(account);
  // Account and tournament games leave the member line empty and complete no cycle, even at deal
  // 20.
  EXPECT_TRUE(accountEnd.memberLine.empty());
  EXPECT_FALSE(accountEnd.cycleComplete);
  EXPECT_EQ(accountEnd.history.kind, HistoryKind::Account);
  EXPECT_EQ(accountEnd.statistics[0], 2);

  GameFigures tournament = Local(20, 1, 5, 10);
  tournament.kind = EndedGame::Tournament;
  tournament.seatNames = {"Bob", "Cara", "Anna"};
  tournament.tourSeat = 1;
  const GameEnd tournamentEnd = DecideGameEnd(tournament);
  EXPECT_TRUE(tournamentEnd.memberLine.empty());
  EXPECT_FALSE(tournamentEnd.cycleComplete);
  EXPECT_EQ(tournamentEnd.history.deals, 1);
  EXPECT_EQ(tournamentEnd.history.name, "Anna/Cara/Bob");
  // Seat 1 counts the game as 1 in slot 5, and seat 2 counts nothing.
  EXPECT_EQ(tournamentEnd.statistics, (GameStatistics{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
  tournament.tourSeat = 2;
  EXPECT_EQ(DecideGameEnd(tournament).statistics, GameStatistics{});
}

}  // namespace
}  // namespace mt
