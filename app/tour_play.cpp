// The online tournament on the main window: the game at a table, its move
// clock and how the game ends.

#include <QFileInfo>
#include <QMenu>

#include "app/main_window.h"
#include "club/http_poster.h"
#include "club/tour_lobby_window.h"
#include "club/tour_seat_pictures.h"
#include "lang/apply_language.h"
#include "netplay/seat_numbers.h"
#include "presentation/notice_window.h"
#include "util/balloon_hint.h"
#include "util/blanks.h"
#include "util/cp1251.h"
#include "util/program_folder.h"
#include "util/remote_config_reader.h"

namespace mt {

void TForm1::OpenTournament() {
  PlaySound("WOpenFo", false);
  HttpClubPoster poster(clubServer_);
  tour_ = std::make_unique<TourGame>(match_, TourHooks());
  TFTour3 lobby(poster, RecordsScript(), club_, *options_, *tour_, GetPublicAddress(clubServer_).toStdString(),
                ProgramFolder().toStdString(), this);
  lobby_ = &lobby;
  const int result = lobby.exec();
  lobby_ = nullptr;
  // Once the server dealt, the game runs on the table; the lobby comes back at its end.
  if (result != kTourGameStarted) tour_.reset();
}

void TForm1::BeginTourGame() {
  if (!lobby_) return;
  const TourLobby& lobby = lobby_->Lobby();
  const TZorClient own = lobby.own;
  const int table = lobby.tourTable, seat = lobby.tourSeat;
  lobby_->GameDealt();
  net_.reset();
  PrepareGame(kTournamentSlot, PlayerFromOutside({own.nick, own.kon, own.score, own.rating}));
  popup_->findChild<QAction*>("ChangeName")->setEnabled(false);
  tourScoreBefore_ = own.score;
  HttpClubPoster poster(clubServer_);
  const PreparedTourTable prepared = PrepareTourTable(poster, table, seat, ProgramFolder() + "History");
  for (int local = 1; local < kPlayerSeat; ++local)
    if (const std::optional<TZorClient>& client = prepared.clients[static_cast<std::size_t>(local - 1)])
      match_.SeatNames[local] = client->nick;
  match_.SeatNames[kPlayerSeat] = std::string(WithoutTrailingBlanks(own.nick));
  for (int local = 1; local <= kSeats; ++local)
    tourPictures_[local] = prepared.pictures[static_cast<std::size_t>(local - 1)];
}

std::optional<ClubSettled> TForm1::SettleTourGame() {
  net::OnlineTableSession* table = tour_ ? tour_->Session() : nullptr;
  if (!table) return std::nullopt;
  clockTimer_.Stop();
  SetChatEnabled(false);
  // The first seat ends the game for the table; the server counts it itself.
  if (table->Seat() == 1 && table->State() == net::TableLinkState::Connected)
    table->SendResults(net::ResultsOfTotals(match_.deal.SeatTotals, table->Seat()));
  HttpClubPoster poster(clubServer_);
  const std::optional<TourStanding> standing = ReadOwnStanding(poster, club_.member.nick);
  if (!standing) return std::nullopt;
  return ClubSettled{standing->rating, standing->score - tourScoreBefore_};
}

void TForm1::ShowTourPicture(int seat) {
  const QString& picture = tourPictures_[seat];
  if (match_.kind.TourGame && !picture.isEmpty() && QFileInfo::exists(picture))
    ShowPictureHintFrom(picture, ArrowCorner::BottomLeft, plates_[seat]);
}

TourGameHooks TForm1::TourHooks() {
  TourGameHooks hooks;
  hooks.gameBegins = [this] { BeginTourGame(); };
  hooks.dealt = [this] {
    SetChatEnabled(true);
    clockTimer_.Start(net::kClockTickMs);
    PaintMoveClocks();
  };
  hooks.chat = [this](const net::ChatLine& line) {
    PlaySound("WToMenK", false);
    AddChatLine(line.seat, line.text);
  };
  hooks.gameOver = [this] {
    // The others' "Exit to menu" waits for the server's end of the game.
    SetChatEnabled(false);
    clockTimer_.Stop();
    PaintMoveClocks();
    match_.buttons.scoreEnabled = true;
    ButtonsChanged();
  };
  hooks.seatLeft = [this](int seat) {
    StopTourGame("WWrongs", QText(msg::Player) + " " + TourSeatName(seat) + " " + QText(msg::InterruptedTheGame),
                 QText(msg::YouWon));
  };
  hooks.seatTimedOut = [this](int seat) {
    StopTourGame("WKoGutX", QText(msg::Player) + " " + TourSeatName(seat) + " " + QText(msg::TimeIsUp),
                 QText(msg::YouWon));
  };
  hooks.lost = [this] { StopTourGame(nullptr, QText(msg::LostConnectionWithTheServer), {}); };
  hooks.failed = [this] {
    if (lobby_) lobby_->ConnectionFailed();
  };
  return hooks;
}

QString TForm1::TourSeatName(int seat) const {
  const int local = net::LocalSeat(seat, match_.kind.TourSeat);
  return QString::fromStdString(Cp1251ToUtf8(match_.SeatNames[local]));
}

void TForm1::TickMoveClock() {
  if (!tour_ || !tour_->Session() || !match_.kind.TourGame) return;
  tour_->FollowMoves();
  const int sender = net::SenderOfNextMove(match_);
  const net::ClockStep step = tour_->Clock().Tick(sender == match_.kind.TourSeat);
  if (step.sound == net::ClockSound::Tick) PlaySound("STimerA", false);
  if (step.sound == net::ClockSound::Hurry) PlaySound("STimerB", false);
  PaintMoveClocks();
  if (step.ownTimeUp) {
    tour_->Session()->SendTimeOut();
    StopTourGame("WWrongs", QText(msg::YourTimeIsUp), QText(msg::YouLose));
  }
}

void TForm1::PaintMoveClocks() {
  const bool running = tour_ && tour_->Clock().Running();
  const int sender = running ? net::SenderOfNextMove(match_) : 0;
  const int localToMove = sender == 0 ? 0 : net::LocalSeat(sender, match_.kind.TourSeat);
  for (int seat = 1; seat <= kSeats; ++seat) {
    QImage clock = BackgroundUnder(scene_, layout_.clocks[seat]);
    PaintMoveClock(clock, scene_, layout_.clocks[seat], seat == localToMove ? tour_->Clock().Seconds() : -1);
    clocks_[seat]->SetPicture(clock);
  }
}

void TForm1::StopTourGame(const char* sound, const QString& first, const QString& second) {
  clockTimer_.Stop();
  if (tour_) tour_->Leave();
  SetChatEnabled(false);
  PaintMoveClocks();
  if (!match_.deal.GameRunning || scene_kind_ != Scene::Table) return;
  if (sound) PlaySound(sound, false);
  // The game is over here: nothing more is played, and the player may only leave.
  DealState& deal = match_.deal;
  deal.DealOver = true;
  deal.SeatToMove = kDealFinished;
  SetTickRunning(false);
  match_.buttons = DealButtons{match_.buttons.action, false, ScoreCaption::ExitToMenu, true};
  ButtonsChanged();
  ShowNotice(first, second, {}, this);
}

}  // namespace mt
