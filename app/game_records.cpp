#include "app/game_records.h"

#include "app/startup_records.h"
#include "records/history.h"

namespace mt {

void GameRecords::Begin(int slot, const LoadedPlayer& player, bool netGame) {
  slot_ = slot;
  player_ = player;
  netGame_ = netGame;
}

PlayerStanding GameRecords::Standing() const {
  return PlayerStanding{player_.name, static_cast<int>(player_.dealNumber), static_cast<int>(player_.scoreBase)};
}

std::string PlayerListPathIn(const QString& folder, bool netGame) {
  return (folder + (netGame ? kNetworkPlayerListName : kLocalPlayerListName)).toStdString();
}

std::string GameRecords::ListPath() const { return PlayerListPathIn(folder_, netGame_); }

FinishOutcome GameRecords::Finish(const Match& match, std::time_t now, std::optional<ClubSettled> club) {
  const DealState& deal = match.deal;
  GameFigures game;
  game.kind = slot_ == kClubAccountSlot ? EndedGame::Account
              : match.kind.TourGame     ? EndedGame::Tournament
              : match.kind.NetGame      ? EndedGame::Network
                                        : EndedGame::Computer;
  game.tourSeat = match.kind.TourSeat;
  game.name = player_.name;
  game.passwordCode = player_.passwordCode;
  game.dealsBefore = player_.dealNumber;
  game.ratingBase = player_.ratingBase;
  game.dealNumber = deal.DealNumber;
  game.dealsThisGame = deal.DealsThisGame;
  game.balance = deal.Balance;
  game.score = deal.Score;
  // Seats in local order: the next seat, the one after it, this machine's.
  game.seatNames = {match.SeatNames[1], match.SeatNames[2], match.SeatNames[kPlayerSeat]};
  game.host = match.kind.IsHost();

  FinishOutcome outcome;
  outcome.end = DecideGameEnd(game);
  if (club) {
    outcome.end.ratingNow = outcome.end.history.rating = club->rating;
    if (club->result) outcome.end.history.result = static_cast<std::int32_t>(*club->result);
  }
  const HistoryPlace place = HistoryPlaceIn(folder_.toStdString(), kLocalPlayerListName);
  outcome.historySaved = AddHistory(place, {&outcome.end.history, 1}, LocalStamp(now));
  if (!outcome.end.memberLine.empty()) {
    const FileStoreResult stored =
        StorePlayerInFile(ListPath(), slot_, outcome.end.memberLine, outcome.end.cycleComplete, writeProtected_);
    outcome.listSaved = stored.ok;
    outcome.place = stored.result;
  }
  return outcome;
}

bool GameRecords::Leave(std::string* error) { return RemovePlayerFromFile(ListPath(), slot_, writeProtected_, error); }

RenameResult GameRecords::Rename(std::string_view newName, std::string_view newPasswordCode) {
  RenameResult renamed;
  if (slot_ >= 1 && slot_ <= kMemberLines) {
    renamed = RenamePlayerInFile(ListPath(), slot_, newName, newPasswordCode, writeProtected_);
    if (renamed.slot == 0) return renamed;
    slot_ = renamed.slot;
  } else {
    renamed.slot = slot_;
  }
  player_.name = std::string(newName);
  player_.name.resize(20, ' ');
  player_.passwordCode = std::string(newPasswordCode);
  return renamed;
}

}  // namespace mt
