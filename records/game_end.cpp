/*
 * Decides what a game's end records, without writing anything. It computes the rating, and a
 * member line only for computer and network games. It builds a history entry whose name and deal
 * count depend on the kind, the twelve statistics values, and a sound only inside a cycle.
 */
#include "records/game_end.h"

#include "core/match.h"
#include "records/standing.h"
#include "util/blanks.h"

namespace mt {
namespace {

HistoryKind HistoryKindOf(EndedGame kind) {
  switch (kind) {
    case EndedGame::Computer: return HistoryKind::Local;
    case EndedGame::Network: return HistoryKind::Network;
    case EndedGame::Account: return HistoryKind::Account;
    case EndedGame::Tournament: return HistoryKind::Tournament;
  }
  return HistoryKind::Local;
}

GameStatistics StatisticsOf(const GameFigures& game) {
  GameStatistics r{};
  switch (game.kind) {
    case EndedGame::Computer:
    case EndedGame::Account:
      r[0] = game.dealsThisGame;
      // The cycle flag is 1 when the deal number lands exactly on a cycle's end. The balance is
      // split by sign: -40 gives 0 and 40.
      r[1] = game.dealNumber % kCycleLength == 0 ? 1 : 0;
      r[2] = game.balance > 0 ? static_cast<std::int32_t>(game.balance) : 0;
      r[3] = game.balance < 0 ? static_cast<std::int32_t>(-game.balance) : 0;
      break;
    case EndedGame::Network:
      if (game.host) r[4] = kClubMatchDeals;
      break;
    case EndedGame::Tournament:
      if (game.tourSeat == 1) r[5] = 1;
      break;
  }
  return r;
}

}  // namespace

std::string NetworkHistoryName(const std::array<std::string, 3>& seatNames) {
  std::string name;
  // Seat 2 comes first: seats "a  ", "b", "c" give "c/b/a".
  for (const int index : {2, 1, 0}) {
    if (!name.empty()) name += '/';
    name += WithoutTrailingBlanks(seatNames[static_cast<std::size_t>(index)]);
  }
  return name;
}

GameEnd DecideGameEnd(const GameFigures& game) {
  GameEnd end;
  end.ratingNow = CurrentRating(game.dealsBefore, game.ratingBase, game.balance, game.dealNumber);
  // The club keeps the standing of account and tournament games.
  const bool stored = game.kind == EndedGame::Computer || game.kind == EndedGame::Network;
  if (stored)
    end.memberLine = ComposeMemberLine(game.name, end.ratingNow, game.dealNumber, game.score, game.passwordCode);
  const bool withPeople = game.kind == EndedGame::Network || game.kind == EndedGame::Tournament;
  end.history.name = withPeople ? NetworkHistoryName(game.seatNames) : std::string(WithoutTrailingBlanks(game.name));
  // A tournament entry counts one deal, whatever dealsThisGame holds.
  end.history.deals = game.kind == EndedGame::Tournament ? 1 : game.dealsThisGame;
  end.history.result = static_cast<std::int32_t>(game.balance);
  end.history.rating = end.ratingNow;
  end.history.kind = HistoryKindOf(game.kind);
  end.statistics = StatisticsOf(game);
  const bool cycleEnds = game.dealNumber % kCycleLength == 0;
  // A cycle's end leaves the sound empty; within a cycle, a zero balance is silent too.
  if (!cycleEnds) end.sound = game.balance > 0 ? "WKoGood" : game.balance < 0 ? "WKoBads" : "";
  end.cycleComplete = cycleEnds && stored;
  return end;
}

}  // namespace mt
