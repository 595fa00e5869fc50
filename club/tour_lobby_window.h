#pragma once
// The tournament lobby "WORLD ONLINE TOURNAMENT": the ten tables with their
// three seats, the server's state and text, and the member's own results.
// Taking a seat opens the table's connection; the lobby closes when the
// game server deals, and cannot be closed while the member holds a seat.

#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "club/club_session.h"
#include "club/tour_lobby.h"
#include "platform/clock.h"
#include "settings/options.h"

class QLabel;

namespace mt {

class PagePicture;
class TZorCardsButton;
struct ClubLook;

inline constexpr QSize kTourLobbySize(800, 600);
// How often the lobby reads the tables, and looks at the connection.
inline constexpr int kLobbyRefreshMs = 10'000;
inline constexpr int kLobbyConnectionMs = 1'000;

// What exec() returns when the game server dealt: the game starts at the
// lobby's TourTable and TourSeat, as the member of its own record.
inline constexpr int kTourGameStarted = 2;

class TFTour3 : public QDialog {
 public:
  // `poster` reaches the club: the table script, and the records script
  // `recordsScript` for the world top ten of the dark design, which also
  // shows the local lists of `programFolder` (ending in '/'). `link` is the
  // table's connection; `publicAddress` this machine's address as the club
  // sees it (empty when unknown).
  TFTour3(ClubPoster& poster, std::string recordsScript, const ClubSession& session, Options& options,
          TourTableLink& link, std::string publicAddress, std::string programFolder, QWidget* parent = nullptr);
  ~TFTour3() override;

  // The owner of the table's connection: the first deal came. The seat
  // goes to the game and the lobby closes with kTourGameStarted.
  void GameDealt();
  // The owner of the table's connection: it failed. The lobby clears the
  // member's seats at its next look at the connection.
  void ConnectionFailed();

  // The tables, the seat held, the seat the game is played at and the
  // member's own record.
  const TourLobby& Lobby() const { return lobby_; }

  // Refused while the member holds a seat.
  void reject() override;
  // Closing in any way stops the timers.
  void done(int result) override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Relabel();
  // Puts the lobby's state on the controls.
  void ShowLobby();
  void Refresh();
  void ClickSeat(int table, int seat);
  void LookAtConnection();
  void OpenTopTen();
  // Runs `step` unless a request of the lobby is still waiting for the
  // club: a timer firing meanwhile must not act on a half-done step.
  template <typename Step>
  void Exclusively(Step step);

  ClubPoster& poster_;
  std::string recordsScript_;
  const ClubSession& session_;
  Options& options_;
  TourTableLink& link_;
  std::string programFolder_;
  TourLobby lobby_;
  bool busy_ = false;
  std::unique_ptr<ClubLook> look_;
  std::array<QLabel*, kTourTables> tableLabels_{};  // `ButtonT01` ... `ButtonT10`
  std::array<std::array<TZorCardsButton*, kTourSeats>, kTourTables> seats_{};  // `ButtonT01a` ...
  QLabel* status_;               // `Image3`
  QLabel* serverText_;           // `LabelWe`
  QLabel* panelHead_;            // `LabelPl`
  PagePicture* panel_;           // `ImagePl`, the own results under it
  TZorCardsButton* refresh_;     // `ButtonUp`
  TZorCardsButton* topTen_;      // `ButtonTop`
  TZorCardsButton* close_;       // `ButtonOk`
  ClockTimer timer1_;            // the refresh
  ClockTimer timer2_;            // the connection
};

}  // namespace mt
