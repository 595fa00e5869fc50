#pragma once
// The main window: the table of a game against the computer, its pictures,
// buttons, clicks and the game tick.

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "app/deal_recording.h"
#include "app/game_records.h"
#include "app/club_watch.h"
#include "app/menu_scene.h"
#include "radio/internet_radio.h"
#include "radio/music_player.h"
#include "radio/tune_player.h"
#include "app/net_game.h"
#include "app/picture_control.h"
#include "app/start_screen.h"
#include "app/tour_game.h"
#include "club/async_poster.h"
#include "club/club_game.h"
#include "club/club_session.h"
#include "core/match.h"
#include "opponents/seat_computers.h"
#include "platform/clock.h"
#include "settings/options.h"
#include "presentation/card_pictures.h"
#include "presentation/chat_rows.h"
#include "presentation/cursors.h"
#include "records/club_list.h"
#include "records/history_window.h"
#include "settings/options_window.h"
#include "util/program_folder.h"
#include "presentation/flights.h"
#include "presentation/skin_and_voices.h"
#include "presentation/table_focus.h"
#include "presentation/table_painter.h"

class QAbstractButton;
class QLineEdit;
class QMenu;
class QThread;

namespace mt {

class FocusRing;
class FrameOverlay;
class TFormWait;
class TFTour3;

// The game tick during a deal, and while the start screen or the menu shows.
inline constexpr int kDealTickMs = 200;
inline constexpr int kSceneTickMs = 20;
// A recorded deal takes a frame this often.
inline constexpr int kRecordingTickMs = 100;

// The table's keys, one a line, in the current language.
QString TableKeysText();

// What the window shows: the start screen, the main menu or a game's table.
enum class Scene { Intro, Menu, Table };

class TForm1 : public QWidget, public TableEffects, public FlightSurface {
 public:
  // `windowSize` is the window size setting 1-5; `seed` fixes the shuffles
  // (0: from the clock).
  explicit TForm1(int windowSize = 1, std::uint64_t seed = 0);
  ~TForm1() override;

  // Starts a new game for a new player of this name.
  void StartGame(const QString& playerName);
  // Starts a new game for member `slot` (1-5) or a new player (6).
  void StartGame(int slot, const LoadedPlayer& player);
  // The player lists may not be written (their start-up check said so).
  void SetListsWriteProtected(bool on) { records_ = GameRecords(ProgramFolder(), on); }
  const GameRecords& Records() const { return records_; }

  // The player's club account for this run; the account window changes it.
  const ClubSession& Club() const { return club_; }
  // Where the club is: its server's address (ending in '/'), with the
  // remote configuration at "club/config.txt" there, and the account file of
  // the log-in at start-up. The built-in addresses and "ZorUser.zor" above
  // the program's folder unless set.
  void SetClubPlaces(QString server, std::string accountFile);
  // Logs the saved account in away from the window's thread and takes the
  // member when the answer comes; a failure says nothing.
  void LogInSavedAccount();
  // Once the window shows: the start is counted at the club (not for the
  // distribution "idd") and the club's remote configuration read; its
  // notice for this version is shown when it says so.
  void GreetClub(const std::string& distributionLabel);

  // The start screen until a key or a click, then the menu.
  void ShowStartScreen();
  void EndIntro();
  // `LayoutMenu`: the main menu for the window size and design in the options.
  void LayoutMenu();
  // The background tune plays with the music option on the start screen and in the menu.
  void PlayTune();
  // The radio's station list, pictures and "ZorRadio.ini", at start; the
  // settings are saved as the window goes.
  void SetUpRadio();
  void SaveRadioSettings();
  // The station list the options ask for: the club's, fetched anew, else
  // the delivered one; with the first options, after the option changes
  // and after a download.
  void ChooseRadioList();
  void ClickRadio(Qt::MouseButton button);
  // The music player's play, next and volume buttons at the bottom left,
  // shown once the club's playlist has come, in windows of scale 1.5 and up.
  void SetUpMusicPlayer();
  void PaintMusicButtons();
  // `which` 1-3: play, next, volume.
  void PaintMusicButton(int which, bool pressed);
  // The window's ground at the moment: the table's, or the menu's.
  const QImage& Ground() const;
  // The normal end after a deal ("Exit to menu"): the result is stored.
  void FinishGame();
  // Abandoning a running game: the member leaves the club.
  void LeaveGame();
  // Leaves the table for the menu.
  void ReturnToMenu();
  Scene Showing() const { return scene_kind_; }
  MenuScene& Menu() { return menu_; }
  const StartScreen& Intro() const { return intro_; }
  const InternetRadio& Radio() const { return radio_; }
  // One tick of the game timer, whatever the window shows.
  void TickScene();

  Match& Game() { return match_; }
  const TableLayout& Layout() const { return layout_; }
  const CardPictures& Pictures() const { return pictures_; }
  PictureControl* Hand(int seat) { return hands_[seat]; }
  PictureControl* Table() { return table_; }
  PictureControl* Plate(int seat) { return plates_[seat]; }
  PictureControl* Memo() { return memo_; }
  QAbstractButton* Button7() { return button7_; }
  QAbstractButton* Button8() { return button8_; }
  void SetSoundOn(bool on) { soundOn_ = on; }
  // The settings the window follows and changes (the speed window of its
  // pop-up menu): sound, flights and their speed, the click effects and the
  // rule of the next shuffle. The caller keeps them and writes them at the end.
  void UseOptions(Options& options);
  void SetFlyCards(bool on) { match_.options.FlyCards = on; }
  // Where the keyboard points on the table, as the frame shows it.
  TableFocus Focus() const;
  // What says a card aloud; the card voices of the resources unless set.
  void SetCardVoice(std::function<bool(Card)> voice) { cardVoice_ = std::move(voice); }
  // The ripple under the mouse on clicks of the buttons and of the cards
  // (the "Salute" options; off until the options turn them on).
  void SetClickEffects(bool buttons, bool cards) {
    saluteButtons_ = buttons;
    saluteCards_ = cards;
  }

  // TableEffects
  void PrepareTable(bool continueGame) override;
  void TableLaidOut() override;
  void RepaintHand(int seat) override;
  void RepaintTable() override;
  void RepaintDeck() override;
  void RepaintPanels() override;
  void RepaintPanel(int seat) override;
  void MarkSlot(int slot, bool marked) override;
  void PlaySound(std::string_view name, bool wait) override;
  void Wait(int milliseconds) override;
  void ButtonsChanged() override;
  void SetTickRunning(bool running) override;
  void CloseHint() override;
  void ShowNoMove(int seat) override;
  void FlyToHand(int seat, int handSlot) override;
  void FlyToTable(int seat, HandPlace from, int tableSlot, Card card) override;
  void FlyOff(int seat, const TakenCards& cards) override;
  void SendMove(const MoveRecord& move) override;
  void SendDeal(const DealState& deal) override;

  // FlightSurface: a flight draws over every picture of the window.
  QImage Snapshot() override;
  void ShowFrame(const QImage& frame, const QRect& dirty) override;
  void DealScored(const SeatPoints& points) override;
  void CardPlayed(int seat, int tableSlot, Card card) override;

  // Deals are recorded as GIF files while the options say so.
  const DealRecording& Recording() const { return recording_; }
  // The game between machines, while one is set up or played.
  NetGame* Network() { return net_.get(); }
  const ChatRows& Chat() const { return chat_; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The window takes the size setting's client area; the screen it stands on.
  QRect SizeWindow(int setting);
  void ApplyWindowSize(int setting);
  void UseCardOptions();
  void KeepFallbacks();
  void ShowTable(bool shown);
  void SeatTheComputers();
  // Everything a game needs before its first deal: the player, the table.
  void PrepareGame(int slot, const LoadedPlayer& player);
  MenuActions MenuActionsOf();
  MenuFacts CurrentMenuFacts() const;
  std::string PlayerListPath() const;
  void ClickMenuIcon(MenuIcon icon);
  void OpenAccount();
  // `OpenNews`: the news page in the browser, its number seen.
  void OpenNews();
  // `OpenChat`: the chat window, unless the club paused the chat.
  void OpenChat();
  void OpenWorldTopTen();
  void OpenStatistics();
  // After a local cycle against the computer: its score to the world table.
  void OfferWorldRecord(std::int64_t score);
  std::string RecordsScript() const;
  void RepaintSirens();
  // The club list's account row: the account window, then, while the member
  // plays for the club's rating, a club game charged by the club and begun.
  void PlayClubGame();
  // The club's settlement of the club game that ended, asked for again
  // while it fails and the player wants; nothing when he gave up.
  std::optional<ClubGameEnd> SettleClubGame();
  // The statistics line of a game that ended; nobody waits for its answer.
  void SendStatisticsLine(const GameStatistics& line);
  std::string StatisticsScript() const;
  void TakeStartLogIn(const SavedLogIn& saved);
  void OpenOptions();
  // The welcome dialog for member `slot` (1-5) or a new player; the game
  // begins when it is accepted.
  void Welcome(int slot);
  void ChangeName();
  // Connects as host or client and waits in the waiting dialog; true when
  // the game can begin.
  bool SetUpNetGame(const WelcomeResult& welcome);
  NetGameHooks NetHooks();
  // The game between machines ended early: the message, then the menu.
  void NetGameBroken(const net::Breakage& breakage);
  void ShowSeatAway(int seat, bool away);
  void AddChatLine(int seat, const std::string& text);
  // Sends what the chat field holds and shows it here.
  void SendChatLine();
  void SetChatEnabled(bool on);
  void RepaintMemo();
  // The tournament: the lobby, the game at a table and its move clock.
  void OpenTournament();
  TourGameHooks TourHooks();
  // The end of a tournament game: the first seat tells the server, and the
  // member's standing is read again; nothing when the club did not answer.
  std::optional<ClubSettled> SettleTourGame();
  // The picture of a tournament seat's member over its name plate.
  void ShowTourPicture(int seat);
  // The first deal arrived: the game is set up before it is laid.
  void BeginTourGame();
  void TickMoveClock();
  void PaintMoveClocks();
  // The server ended the game early, or this seat's time ran out.
  void StopTourGame(const char* sound, const QString& first, const QString& second);
  QString TourSeatName(int seat) const;
  // Records that waited behind a flight are applied without flights.
  bool CatchingUp() const { return net_ && net_->Session().Waiting() > 0; }
  void ShowMessage(const QString& text);
  // Repaints every picture of the table from the deal.
  void RepaintTableScene();
  // The picture a recorded frame takes: the window, or its place on the screen.
  QImage GifPicture();
  // Records the last frame and writes the deal's GIF file.
  void SaveRecording();
  // "General score" of the pop-up menu, and the deal counter's balloon.
  CountGame KindForCount() const;
  // The standing the count window and the balloon show.
  GameStanding Standing() const;
  void ShowCount();
  void ShowDealBalloon();
  void Relayout();
  void PlaceControls();
  void PaintPlate(int seat, const QString& text, PlateColour colour);
  void PaintCounter();
  void HandReleased(QPoint at, Qt::MouseButton button);
  void TableReleased(QPoint at, Qt::MouseButton button);
  int HandSlotAt(QPoint at) const;
  bool ConfirmLeaving(const QString& question);
  QPoint SlotCorner(int slot) const;
  QPoint HandCardCorner(int seat, int slot, int count) const;
  void EndFlight();
  // The table's keys; false for a key they leave to the window.
  bool TableKey(const QKeyEvent& event);
  void SetTableFocus(TableFocus focus);
  // The frame over a focused button, hidden elsewhere.
  void PlaceFocusRing();
  // Space and Enter do what a click on the focused place does.
  void ClickFocus();
  void ShowTableKeys();
  // The card voice, with the sound on.
  void SayCard(Card card);
  // With spoken cards on: the card the focus has just come to.
  void SayFocusedCard();
  // The player's hand and the table as lists of cards and slots for a
  // screen reader, and their names, kept as the deal goes.
  void ListTableParts();
  void NameTableParts();
  void Ripple(QWidget* control, QPoint at, bool wanted);

  // The game's seed: the shuffle's, and with each seat the expert computer's.
  std::uint64_t seed_;
  DealRandom random_;
  std::unique_ptr<SeatComputers> computers_;
  Match match_;
  CardSettings cardSettings_;
  CardPictures pictures_;
  DisplayScale scale_;
  TableScene scene_;
  TableLayout layout_;
  std::array<PictureControl*, 4> hands_{}, panels_{}, plates_{};
  // `ImTimer1`-`ImTimer3`: the move clocks of a tournament table.
  std::array<PictureControl*, 4> clocks_{};
  PictureControl* table_ = nullptr;
  PictureControl* deck_ = nullptr;
  PictureControl* counter_ = nullptr;
  // The chat box of network and tournament games: memo, line and send button.
  PictureControl* memo_ = nullptr;
  QLineEdit* chatLine_ = nullptr;
  QAbstractButton* sendButton_ = nullptr;
  QAbstractButton* button7_ = nullptr;
  QAbstractButton* button8_ = nullptr;
  QMenu* popup_ = nullptr;
  // "Please, wait..." while a game's result is written.
  PictureControl* waitBanner_ = nullptr;
  FrameOverlay* overlay_ = nullptr;
  int flightSpeed_ = kDefaultFlightSpeed;
  // The game tick, on the program's clock.
  ClockTimer timer1_;
  // Over the player's hand and the table: the pointing hand where a click
  // would act, the arrow elsewhere.
  AnimatedCursor* handCursor_ = nullptr;
  AnimatedCursor* tableCursor_ = nullptr;
  bool soundOn_ = true;
  TableFocus focus_;
  FocusRing* focusRing_ = nullptr;  // made when first needed
  std::function<bool(Card)> cardVoice_ = [](Card card) { return SpeakCard(card, false); };
  bool handsFaceUp_ = false;
  bool saluteButtons_ = false;
  bool saluteCards_ = false;
  Options* options_ = nullptr;
  Options ownOptions_;
  Scene scene_kind_ = Scene::Table;
  StartScreen intro_;
  MenuScene menu_;
  TunePlayer tune_;
  InternetRadio radio_;
  QNetworkAccessManager radioNetwork_;
  // The list choice the radio's list was chosen for, none before the options come.
  std::optional<bool> radioListFromServer_;
  MusicPlayer music_;
  std::array<PictureControl*, 3> musicButtons_{};
  GameRecords records_{ProgramFolder(), false};
  DealRecording recording_;
  // Takes a frame every 100 ms while a deal is recorded.
  ClockTimer gifTimer_;
  // "GIFBackGr" at the window's size: the table's ground while a deal is recorded.
  QImage gifBackground_;
  std::unique_ptr<NetGame> net_;
  std::unique_ptr<TourGame> tour_;
  TFTour3* lobby_ = nullptr;  // while it is open
  std::int64_t tourScoreBefore_ = 0;
  std::array<QString, 4> tourPictures_;  // local seats 1-3
  // Once a second while a tournament game runs.
  ClockTimer clockTimer_;
  TFormWait* waitDialog_ = nullptr;  // while it is open
  ChatRows chat_;
  OptionsWindowState optionsState_;
  HistoryChoice historyChoice_;
  ClubSession club_;
  QString clubServer_;
  std::string accountFile_;
  // The club game being played: the club's name for it.
  std::optional<std::int64_t> clubGameId_;
  // The club's requests that nothing waits for.
  AsyncClubPoster* clubRequests_ = nullptr;
  std::unique_ptr<ClubWatch> clubWatch_;
  // Every 10 s: the club's news and chat are looked at again.
  ClockTimer pollTimer_;
  // The news and chat states are read when the menu is first entered.
  bool menuEntered_ = false;
  // What the club's remote configuration says; until it is read, and when
  // it cannot be, the chat and the world tables are open.
  bool chatAvailable_ = true;
  bool worldPaused_ = false;
  bool chatOpen_ = false;
  // The world window's table chosen last.
  int lastWorldTable_ = 0;
  // The remote configuration document: the stored address, or the one on
  // the club set by SetClubPlaces.
  QString configAddress_;
  // The log-in at start-up, while it runs.
  QThread* startLogIn_ = nullptr;
  // A log-in at start-up that answers while the account window is open
  // would change the session under the window; it is dropped then.
  bool accountWindowOpen_ = false;
};

}  // namespace mt
