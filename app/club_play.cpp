// The club game on the main window: begun from the club list's account row,
// charged and settled by the club server, and the club's part of every
// game's end (the statistics line).

#include <QMessageBox>

#include "app/main_window.h"
#include "club/async_poster.h"
#include "club/http_poster.h"
#include "lang/apply_language.h"
#include "util/club_addresses.h"

namespace mt {

void TForm1::PlayClubGame() {
  OpenAccount();
  if (club_.state != AccountState::RatingGame) {
    LayoutMenu();
    return;
  }
  HttpClubPoster poster(clubServer_);
  const std::optional<ClubGameStart> start =
      BeginClubGame(poster, club_.member.nick, club_.member.pw, [this](int waitMs) {
        PlaySound("WWrongs", false);
        if (waitMs > 0) Wait(waitMs);
      });
  if (!start) {
    LayoutMenu();
    return;
  }
  clubGameId_ = start->gameId;
  club_.results = start->results;
  LoadedPlayer player = NewPlayer();
  player.name = club_.member.nick.substr(0, 20);
  player.name.resize(20, ' ');
  player.dealNumber = start->results.kon;
  player.scoreBase = start->results.score;
  player.ratingBase = start->results.kon > 0 ? start->results.rating : 0;
  StartGame(kClubAccountSlot, player);
}

std::optional<ClubGameEnd> TForm1::SettleClubGame() {
  if (!clubGameId_) return std::nullopt;
  HttpClubPoster poster(clubServer_);
  for (;;) {
    const auto end = EndClubGame(poster, club_.member.nick, club_.member.pw, *clubGameId_, match_.deal.Balance);
    if (end) {
      clubGameId_.reset();
      club_.results = end->results;
      club_.member.r04 = end->zors;
      return end;
    }
    // The club keeps the game open: asked again, even in a later run, it
    // settles it once.
    const QString question = QText(msg::CouldNotConnectToServer) + "\n\r" + QText(msg::Repeat);
    if (QMessageBox::question(this, QText(ProductTitle()), question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
      return std::nullopt;
  }
}

void TForm1::SendStatisticsLine(const GameStatistics& line) {
  std::array<std::int64_t, 12> values{};
  std::copy(line.begin(), line.end(), values.begin());
  // Its answer changes nothing here.
  clubRequests_->Post(StatisticsScript(), GameLineForm(values), [](std::optional<std::string>) {});
}

std::string TForm1::StatisticsScript() const {
  return StoredAddress(options_->worldTopTen.statisticsAddressStored.c_str()).toStdString();
}

}  // namespace mt
