// The online club on the main window: the club game, begun from the club
// list's account row, charged and settled by the club server; the club's
// part of every game's end (the statistics line, the world record of a
// cycle); the club's windows opened from the menu; and the greeting at
// start-up (the start counted, the remote configuration read).

#include <QMessageBox>
#include <QRandomGenerator>

#include "app/main_window.h"
#include "app/startup_records.h"
#include "club/async_poster.h"
#include "club/chat_window.h"
#include "club/http_poster.h"
#include "club/results_answers.h"
#include "club/stats_window.h"
#include "club/world_read_window.h"
#include "club/world_write_window.h"
#include "lang/apply_language.h"
#include "presentation/notice_window.h"
#include "util/club_addresses.h"
#include "util/program_folder.h"
#include "util/remote_config.h"

namespace mt {

void TForm1::PlayClubGame() {
  OpenAccount();
  if (club_.state != AccountState::RatingGame) return;
  HttpClubPoster poster(clubServer_);
  const std::optional<ClubGameStart> start =
      BeginClubGame(poster, club_.member.nick, club_.member.pw, [this](int waitMs) {
        PlaySound("WWrongs", false);
        if (waitMs > 0) Wait(waitMs);
      });
  if (!start) return;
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
    // The club keeps the game open until it is settled, and settles it
    // once however often it is asked.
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

std::string TForm1::RecordsScript() const {
  return StoredAddress(options_->worldTopTen.resultsAddressStored.c_str()).toStdString();
}

void TForm1::OfferWorldRecord(std::int64_t score) {
  if (worldPaused_) return;
  // The game's name at the club: a second send after a lost answer is
  // known as the same record.
  const QString token = QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, '0');
  HttpClubPoster poster(clubServer_);
  TFormServerWrite window(poster, RecordsScript(), *options_, score, token.toStdString(), this);
  window.exec();
}

void TForm1::OpenWorldTopTen() {
  if (worldPaused_) {
    ShowNotice(QText(msg::WorldTopTenTournamentIsTemporarily), {}, {}, this);
    return;
  }
  HttpClubPoster poster(clubServer_);
  TFormServerRead window(poster, RecordsScript(), club_, *options_, ProgramFolder().toStdString(),
                         OpeningWorldTable(lastWorldTable_), this);
  window.exec();
  lastWorldTable_ = static_cast<int>(window.Table());
}

void TForm1::OpenStatistics() {
  HttpClubPoster poster(clubServer_);
  TFStat window(poster, StatisticsScript(), club_, options_->worldTopTen, options_->general.likeSent,
                options_->design,
                [this] {
                  options_->general.likeSent = true;
                  SaveOptions(ProgramFolder(), *options_, this);
                },
                this);
  window.exec();
}

void TForm1::OpenChat() {
  PlaySound("WOpenFo", false);
  if (!chatAvailable_) {
    ShowNotice(QText(msg::ChatIsTemporarilyUnavailable), {}, {}, this);
    return;
  }
  clubWatch_->ChatOpened();
  RepaintSirens();
  chatOpen_ = true;
  HttpClubPoster poster(clubServer_);
  TFormChat window(poster, RecordsScript(), club_, *options_, clubWatch_->Chat(), clubWatch_->ChatFilePath(), this);
  window.exec();
  chatOpen_ = false;
}

void TForm1::GreetClub(const std::string& distributionLabel) {
  if (distributionLabel != "idd") {
    const bool unique = !options_->general.startNoticeSent;
    clubRequests_->Post(StatisticsScript(), StartForm(unique), [this, unique](std::optional<std::string> answer) {
      if (unique) options_->general.startNoticeSent = answer && ParseCounted(*answer);
      SaveOptions(ProgramFolder(), *options_, this);
    });
  }
  clubRequests_->Get(configAddress_.toStdString(), [this](std::optional<std::string> bytes) {
    if (!bytes) return;
    const std::string document = DecodeConfigDocument(*bytes);
    const TopTenConfig config = ParseTopTenConfig(document, 1);
    chatAvailable_ = config.firstFlag;
    worldPaused_ = config.value == "pause";
    const RemoteNotice notice = ParseRemoteNotice(document);
    if (notice.show)
      ShowNotice(QString::fromStdString(notice.lines[0]), QString::fromStdString(notice.lines[1] + "\n" + notice.lines[2]),
                 {}, this);
  });
}

}  // namespace mt
