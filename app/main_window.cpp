#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QDate>
#include <QDesktopServices>
#include <QRandomGenerator>
#include <QUrl>

#include "club/account_file.h"
#include "club/account_window.h"
#include "club/http_poster.h"
#include "core/start_deal.h"
#include "core/turn.h"
#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "presentation/cursors.h"
#include "presentation/focus_ring.h"
#include "presentation/frame_overlay.h"
#include "presentation/library_download.h"
#include "presentation/notice_window.h"
#include "presentation/resource_library.h"
#include "radio/radio_window.h"
#include "presentation/skin_and_voices.h"
#include "app/startup_records.h"
#include "app/wait_dialog.h"
#include "netplay/seat_numbers.h"
#include "records/count_window.h"
#include "records/top_ten_window.h"
#include "app/music_buttons.h"
#include "app/recording_notice.h"
#include "records/end_game_window.h"
#include "records/welcome_window.h"
#include "util/blanks.h"
#include "util/club_addresses.h"
#include "util/program_folder.h"
#include "settings/speed_window.h"
#include "util/cp1251.h"
#include "util/balloon_hint.h"
#include "util/sound.h"

namespace mt {

namespace {

QString ActionText(ActionCaption caption) {
  switch (caption) {
    case ActionCaption::ToBegin: return QText(msg::ToBegin);
    case ActionCaption::Take: return QText(msg::Take);
    case ActionCaption::NextGame: return QText(msg::NextGame);
  }
  return {};
}

}  // namespace

TForm1::TForm1(int windowSize, std::uint64_t seed)
    : seed_(seed ? seed : DealRandom::ClockSeed()),
      random_(seed_),
      computers_(std::make_unique<SeatComputers>(SeatStrengths{}, seed_)),
      pictures_([this](const QString& line) { ShowNotice(line, {}, {}, this); }),
      timer1_([this] { TickScene(); }),
      menu_(this, MenuActionsOf()),
      gifTimer_([this] { recording_.RecordFrame(GifPicture()); }),
      clockTimer_([this] { TickMoveClock(); }),
      clubServer_(ClubServerAddress()),
      accountFile_(AccountFilePathHere()),
      pollTimer_([this] { clubWatch_->Tick(scene_kind_ == Scene::Menu); }),
      configAddress_(StoredAddress(kRemoteConfigStored)) {
  setObjectName("Form1");
  clubRequests_ = new AsyncClubPoster(clubServer_, this);
  ClubWatchHooks watchHooks;
  watchHooks.sirensChanged = [this] { RepaintSirens(); };
  watchHooks.chatArrived = [this] {
    PlaySound("WToMenK", false);
    if (match_.deal.GameRunning && clubWatch_->Chat().seen.autoOpen && !chatOpen_) OpenChat();
  };
  watchHooks.boardValue = [this](int item, const BoardValue& value) { menu_.ShowBoardValue(item, value); };
  clubWatch_ = std::make_unique<ClubWatch>(*clubRequests_, ProgramFolder().toStdString(), std::move(watchHooks));
  options_ = &ownOptions_;
  setWindowTitle(QText(ProductTitle()));
  match_.random = &random_;
  computers_->PlaceAt(match_);
  match_.effects = this;

  for (int seat = 1; seat <= kSeats; ++seat) {
    hands_[seat] = new PictureControl(this, QStringLiteral("ImageCards%1").arg(seat));
    panels_[seat] = new PictureControl(this, QStringLiteral("ImageTab%1").arg(seat));
    plates_[seat] = new PictureControl(this, QStringLiteral("ImageSay%1").arg(seat));
    clocks_[seat] = new PictureControl(this, QStringLiteral("ImTimer%1").arg(seat));
    clocks_[seat]->hide();
    plates_[seat]->onEnter = [this, seat] { ShowTourPicture(seat); };
    plates_[seat]->onLeave = [] { CloseBalloonHint(); };
    panels_[seat]->onRelease = [this](QPoint, Qt::MouseButton) { TogglePanelMode(match_); };
  }
  table_ = new PictureControl(this, "ImageStol");
  deck_ = new PictureControl(this, "ImageKoloda");
  counter_ = new PictureControl(this, "ImageKon");
  counter_->onEnter = [this] { ShowDealBalloon(); };
  counter_->onLeave = [] { CloseBalloonHint(); };
  PictureControl* playerHand = hands_[kPlayerSeat];
  handCursor_ = new AnimatedCursor(playerHand);
  tableCursor_ = new AnimatedCursor(table_);
  playerHand->onRelease = [this](QPoint at, Qt::MouseButton button) { HandReleased(at, button); };
  playerHand->onMove = [this](QPoint at) {
    handCursor_->Show(CanClickHandCard(match_, HandSlotAt(at)) ? CursorKind::kHand : CursorKind::kArrow, true);
  };
  table_->onRelease = [this](QPoint at, Qt::MouseButton button) { TableReleased(at, button); };
  table_->onMove = [this](QPoint at) {
    const bool acts = CanClickTableSlot(match_, TableSlotAt(layout_.slotCells, at));
    tableCursor_->Show(acts ? CursorKind::kHand : CursorKind::kArrow, true);
  };
  ListTableParts();

  // The table's buttons in the first table design: red with white text,
  // yellow under the mouse.
  auto tableButton = [this](const char* name) {
    auto* button = new TZorCardsButton(this);
    button->setObjectName(name);
    button->SetColorSB(DRed);
    button->SetLightFont(true);
    button->SetColorMouse(Qt::yellow);
    button->SetGrayDis(true);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::white);
    button->setPalette(palette);
    button->setFont(ProgramFont("Comic Sans MS", 15, true));
    return button;
  };
  auto* button7 = tableButton("Button7");
  connect(button7, &QPushButton::clicked, this, [this] {
    Ripple(button7_, button7_->rect().center(), saluteButtons_);
    PressAction(match_);
  });
  auto* button8 = tableButton("Button8");
  connect(button8, &QPushButton::clicked, this, [this] {
    Ripple(button8_, button8_->rect().center(), saluteButtons_);
    if (PressScore(match_) == ScoreResult::ExitToMenu) FinishGame();
  });
  button7_ = button7;
  button8_ = button8;
  // The window keeps the keyboard during a deal: the keys walk the hand, the
  // slots and these buttons alike (space on a focused button would press it
  // behind the frame's back).
  for (QAbstractButton* button : {button7_, button8_}) button->setFocusPolicy(Qt::NoFocus);
  // Tab leads back to the table from the chat line and its button.
  setFocusPolicy(Qt::TabFocus);

  popup_ = new QMenu(this);
  QAction* quit = popup_->addAction(QText(msg::ExitToMenu));
  quit->setObjectName("Quit");
  connect(quit, &QAction::triggered, this, [this] {
    PlaySound("WOpenFo", false);
    if (!ConfirmLeaving(QText(msg::YouWantToLeaveInThe) + "\n" + QText(msg::AllDatasForWantOfIt))) return;
    LeaveGame();
    ReturnToMenu();
  });
  QAction* changeName = popup_->addAction(QText(msg::ToChangeAName));
  changeName->setObjectName("ChangeName");
  connect(changeName, &QAction::triggered, this, [this] { ChangeName(); });

  QAction* count = popup_->addAction(QText(msg::GeneralScore));
  count->setObjectName("GenCount");
  connect(count, &QAction::triggered, this, [this] { ShowCount(); });
  QAction* speed = popup_->addAction(QText(msg::Speed));
  speed->setObjectName("MSpeed");
  connect(speed, &QAction::triggered, this, [this] {
    if (!options_) return;
    ShowSpeed(*options_, this);
    flightSpeed_ = options_->general.flightSpeed;
  });
  QAction* chat = popup_->addAction(QText(msg::Chat));
  chat->setObjectName("MChat");
  connect(chat, &QAction::triggered, this, [this] { OpenChat(); });
  QAction* radio = popup_->addAction(QText(msg::Radio));
  radio->setObjectName("MRadio");
  connect(radio, &QAction::triggered, this, [this] { ClickRadio(Qt::RightButton); });
  QAction* keys = popup_->addAction(QText(msg::KeysAtTheTable));
  keys->setObjectName("MKeys");
  connect(keys, &QAction::triggered, this, [this] { ShowTableKeys(); });

  memo_ = new PictureControl(this, "ImageMemo");
  chatLine_ = new QLineEdit(this);
  chatLine_->setObjectName("Edit1");
  chatLine_->setMaxLength(15);
  auto* send = new TZorCardsButton(this);
  send->setObjectName("BitBtn1");
  send->SetColorSB(DGreen);
  sendButton_ = send;
  connect(chatLine_, &QLineEdit::returnPressed, this, [this] { SendChatLine(); });
  connect(send, &QPushButton::clicked, this, [this] { SendChatLine(); });

  waitBanner_ = new PictureControl(this, "WaitBanner");
  waitBanner_->hide();
  overlay_ = new FrameOverlay(this);

  ApplyWindowSize(windowSize);
  SetUpRadio();
  SetUpMusicPlayer();
}

void TForm1::UseCardOptions() {
  cardSettings_.DeckStyle = options_->cards.deckStyle;
  cardSettings_.BackStyle = options_->cards.backStyle;
  cardSettings_.AlwaysOneBack = options_->cards.alwaysOneBack;
  cardSettings_.BackgroundKind = options_->background.kind;
  cardSettings_.BackgroundColour = options_->background.colour;
}

void TForm1::UseOptions(Options& options) {
  options_ = &options;
  if (radioListFromServer_ != options.general.radioListFromServer) ChooseRadioList();
  UseCardOptions();
  soundOn_ = options.general.soundOn;
  match_.options.FlyCards = options.general.flyCards;
  match_.options.FiguresHavePoints = options.cards.figuresHavePoints;
  flightSpeed_ = options.general.flightSpeed;
  saluteButtons_ = options.design.saluteButtons;
  saluteCards_ = options.design.saluteCards;
}

CountGame TForm1::KindForCount() const {
  if (match_.kind.TourGame) return CountGame::Tournament;
  if (match_.kind.ClubAccountGame) return CountGame::ClubAccount;
  return match_.kind.NetGame ? CountGame::Network : CountGame::Computer;
}

GameStanding TForm1::Standing() const {
  const DealState& deal = match_.deal;
  const std::int64_t accountCycleDeals = match_.kind.ClubAccountGame && club_.results ? club_.results->konL : 0;
  return {deal.DealNumber, match_.player.dealsPlayed, deal.Balance, deal.ScoreBase, records_.Player().ratingBase,
          accountCycleDeals};
}

void TForm1::ShowCount() {
  if (!match_.deal.GameRunning || !options_) return;
  const GameStanding standing = Standing();
  TFormCount window(match_.player.name, CountOf(KindForCount(), standing), KindForCount(), options_->design,
                    options_->general.gifAnimation, this);
  window.exec();
}

void TForm1::ShowDealBalloon() {
  if (!match_.deal.GameRunning || match_.kind.IsClient()) return;
  const DealBalloonText balloon = DealBalloonTexts(KindForCount(), Standing());
  ShowBalloonHint(balloon.title, balloon.text, "Comic Sans MS", counter_, ArrowCorner::TopLeft, BalloonKind::Information,
                  10, 10000, Qt::black, Qt::darkBlue, Qt::black, QColor(255, 255, 225));
}

QRect TForm1::SizeWindow(int setting) {
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                        : QRect(0, 0, 1920, 1080);
  scale_ = ScaleForWindowSize(setting, screen.width(), screen.height());
  setFixedSize(scale_.clientWidth, scale_.clientHeight);
  return screen;
}

void TForm1::ApplyWindowSize(int setting) {
  SizeWindow(setting);
  pictures_.SetScale(scale_.scale);
  pictures_.LoadDeck(cardSettings_);
  pictures_.LoadBacks(cardSettings_);
  pictures_.LoadBackground(cardSettings_, false, size());
  scene_.background = &pictures_.Background();
  scene_.pictures = &pictures_;
  scene_.scale = scale_;
  scene_.smallWindow = setting == 1;
  Relayout();
  PaintMusicButtons();
}

void TForm1::KeepFallbacks() {
  // A deck, back style or background that could not be loaded leaves the
  // first choices in force, in the options too.
  options_->cards.deckStyle = cardSettings_.DeckStyle;
  options_->cards.backStyle = cardSettings_.BackStyle;
  options_->background = {cardSettings_.BackgroundKind, cardSettings_.BackgroundColour};
  if (cardSettings_.MainMenuDesign == 1) options_->design.menuDesign = options_->design.tableDesign = 0;
}

void TForm1::Relayout() {
  layout_ = LayoutTable(scale_, pictures_.Cell(), SlotOffsetX(!pictures_.WideDeck(), scene_.smallWindow));
  PlaceControls();
}

void TForm1::PlaceControls() {
  for (int seat = 1; seat <= kSeats; ++seat) {
    hands_[seat]->setGeometry(layout_.hands[seat]);
    panels_[seat]->setGeometry(layout_.panels[seat]);
    plates_[seat]->setGeometry(layout_.plates[seat]);
    clocks_[seat]->setGeometry(layout_.clocks[seat]);
  }
  table_->setGeometry(layout_.table);
  deck_->setGeometry(layout_.deck);
  counter_->setGeometry(layout_.counter);
  memo_->setGeometry(layout_.memo);
  chatLine_->setGeometry(layout_.chatLine);
  sendButton_->setGeometry(layout_.sendButton);
  button7_->setGeometry(layout_.button7);
  button8_->setGeometry(layout_.button8);
  for (QAbstractButton* button : {button7_, button8_})
    button->setFont(ProgramFont("Comic Sans MS", Scaled(scale_, 15), true));
  overlay_->setGeometry(rect());
}

void TForm1::StartGame(const QString& playerName) {
  LoadedPlayer player = NewPlayer();
  player.name = Utf8ToCp1251(playerName.toStdString()).value_or("Mr.X");
  player.name.resize(20, ' ');
  player.passwordCode = PasswordCode("");
  StartGame(kNewPlayerSlot, player);
}

void TForm1::StartGame(int slot, const LoadedPlayer& player) {
  PrepareGame(slot, player);
  if (net_ && net_->CanStart()) {
    net_->Session().BeginGame(WelcomeRequest{}.deals);
    SetChatEnabled(true);
  } else {
    match_.kind = GameKind{};
    match_.kind.ClubAccountGame = slot == kClubAccountSlot;
  }
  StartDeal(match_, false);
}

// Each computer seat of the game plays at the strength the options give it;
// a network host's computer plays seat 2's.
void TForm1::SeatTheComputers() {
  SeatStrengths strengths{};
  strengths[1] = options_->cards.computerStrengths[0];
  strengths[2] = options_->cards.computerStrengths[1];
  computers_ = std::make_unique<SeatComputers>(strengths, seed_);
  computers_->PlaceAt(match_);
}

void TForm1::PrepareGame(int slot, const LoadedPlayer& player) {
  SeatTheComputers();
  records_.Begin(slot, player, options_->general.netGame);
  menu_.Hide();
  scene_kind_ = Scene::Table;
  PlayTune();
  timer1_.Stop();
  // The deck, backs and table ground the options chose, at the window's size.
  UseCardOptions();
  ApplyWindowSize(static_cast<int>(options_->general.windowSize));
  KeepFallbacks();
  for (QAction* action : popup_->actions()) action->setEnabled(true);
  ShowTable(true);
  // The name change belongs to games against the computer.
  popup_->findChild<QAction*>("ChangeName")->setEnabled(match_.kind.IsLocal());
  match_.player = records_.Standing();
  chat_ = {};
}

void TForm1::ShowTable(bool shown) {
  for (int seat = 1; seat <= kSeats; ++seat)
    for (PictureControl* part : {hands_[seat], panels_[seat], plates_[seat]}) part->setVisible(shown);
  for (QWidget* part : std::initializer_list<QWidget*>{table_, deck_, counter_, button7_, button8_})
    part->setVisible(shown);
  // The frame stays from deal to deal, and goes with the table.
  if (shown)
    setFocus();
  else
    focus_ = {};
  PlaceFocusRing();
  if (!shown)
    for (QWidget* part : std::initializer_list<QWidget*>{memo_, chatLine_, sendButton_, clocks_[1], clocks_[2],
                                                         clocks_[3]})
      part->hide();
}

void TForm1::ShowStartScreen() {
  scene_kind_ = Scene::Intro;
  PlayTune();
  PaintMusicButtons();
  menu_.Hide();
  ShowTable(false);
  for (QAction* action : popup_->actions()) action->setEnabled(false);
  // The start screen has the first window size whatever the options say.
  setFixedSize(kDesignWidth, kDesignHeight);
  intro_.Begin(size(), QText(ProductTitleCaps()), QText(ReleaseDateText()), QText(msg::StartCredit));
  intro_.Tick();
  update();
  timer1_.Start(kSceneTickMs);
}

void TForm1::EndIntro() {
  if (scene_kind_ != Scene::Intro) return;
  timer1_.Stop();
  scene_kind_ = Scene::Menu;
  // A radio left on at the last exit plays again, and the tune gives way to it.
  if (radio_.On()) {
    options_->general.musicOn = MusicOnAfterStart(true, options_->general.musicOn);
    radio_.Switch(true);
  }
  LayoutMenu();
}

void TForm1::ClickRadio(Qt::MouseButton button) {
  if (!radio_.Available()) {
    ShowNotice(QText(msg::CantFind) + "ZorRadio.rad + ZorRadio02.dll", {}, {}, this);
    return;
  }
  if (button == Qt::LeftButton) {
    radio_.Toggle();
  } else if (button == Qt::RightButton) {
    TFormRadio window(radio_, options_->design, options_->fonts, this);
    window.onSwitch = [this] { LayoutMenu(); };
    window.exec();
  }
  LayoutMenu();
}

void TForm1::SetUpMusicPlayer() {
  for (int i = 0; i < 3; ++i) {
    PictureControl* button = new PictureControl(this, QString("MusicButton%1").arg(i + 1));
    musicButtons_[i] = button;
    button->setFixedSize(kMusicButtonSize, kMusicButtonSize);
    button->setCursor(Qt::PointingHandCursor);
    button->hide();
    button->onPress = [this, which = i + 1](QPoint, Qt::MouseButton) { PaintMusicButton(which, true); };
  }
  const auto playPause = [this] {
    music_.PlayPause();
    PaintMusicButton(1, false);
  };
  const auto next = [this] {
    music_.Next();
    PaintMusicButton(1, false);
    PaintMusicButton(2, false);
  };
  musicButtons_[0]->onRelease = [playPause](QPoint, Qt::MouseButton) { playPause(); };
  musicButtons_[1]->onRelease = [next](QPoint, Qt::MouseButton) { next(); };
  musicButtons_[2]->onRelease = [this](QPoint at, Qt::MouseButton) {
    music_.VolumeClick(at.x());
    PaintMusicButton(3, false);
  };
  ActLikeAButton(musicButtons_[0], playPause);
  ActLikeAButton(musicButtons_[1], next);
  ActLikeASlider(musicButtons_[2], [this](int step) {
    music_.VolumeStep(step > 0);
    PaintMusicButton(3, false);
  });
  ShowTrackBalloons(*musicButtons_[0],
                    [this] { return music_.Ready() ? std::optional<Track>(music_.Current()) : std::nullopt; });
  music_.onReady = [this] { PaintMusicButtons(); };
  music_.onNext = [this] { PaintMusicButtons(); };
  music_.SetUp(ClubServerAddress() + "musik/_playlist.html", ClubServerAddress() + "musik/");
}

void TForm1::PaintMusicButtons() {
  for (int which = 1; which <= 3; ++which) PaintMusicButton(which, false);
}

void TForm1::PaintMusicButton(int which, bool pressed) {
  PictureControl* button = musicButtons_[static_cast<std::size_t>(which - 1)];
  if (!music_.Ready() || !button) return;
  if (scale_.scale < 1.5 || scene_kind_ == Scene::Intro) {
    button->hide();
    return;
  }
  const QRect place(10 + 65 * (which - 1), height() - 70, kMusicButtonSize, kMusicButtonSize);
  button->move(place.topLeft());
  TableScene ground = scene_;
  ground.background = &Ground();
  const MusicButtonLook look{pressed, music_.Playing(), music_.Volume(),
                             QString::fromStdString(options_->fonts.decor.face)};
  button->SetPicture(MusicButtonPicture(static_cast<MusicButton>(which), look, BackgroundUnder(ground, place)));
  button->show();
  button->raise();
}

void TForm1::PlayTune() { tune_.Play(options_->general.musicOn && scene_kind_ != Scene::Table); }

void TForm1::LayoutMenu() {
  scene_kind_ = Scene::Menu;
  PlayTune();
  ShowTable(false);
  for (QAction* action : popup_->actions()) {
    const QString name = action->objectName();
    const bool gameOnly = name == "Quit" || name == "GenCount" || name == "ChangeName";
    action->setEnabled(!gameOnly);
  }
  const QRect screen = SizeWindow(static_cast<int>(options_->general.windowSize));
  if (isWindow() && !isFullScreen())
    move(screen.left() + (screen.width() - width()) / 2, screen.top() + (screen.height() - height()) / 2);
  UseCardOptions();
  cardSettings_.MainMenuDesign = options_->design.menuDesign + 1;
  pictures_.SetScale(scale_.scale);
  pictures_.LoadBackground(cardSettings_, options_->design.menuDesign == 1, size());
  KeepFallbacks();
  if (!menuEntered_) {
    menuEntered_ = true;
    clubWatch_->SetScripts(StoredAddress(options_->worldTopTen.resultsAddressStored.c_str()).toStdString(),
                           StatisticsScript());
    clubWatch_->CheckNews();
    clubWatch_->CheckChat();
    pollTimer_.Start(kPollTickMs);
  }
  menu_.Layout(scale_, *options_, pictures_.Background(), CurrentMenuFacts(), QDateTime::currentDateTime());
  PaintMusicButtons();
  update();
  timer1_.Start(kSceneTickMs);
}

void TForm1::RepaintSirens() {
  if (scene_kind_ == Scene::Menu) menu_.PaintSirens(clubWatch_->NewsWaiting(), clubWatch_->ChatWaiting());
}

void TForm1::OpenNews() {
  clubWatch_->NewsOpened();
  PlaySound("WOpenFo", false);
  QDesktopServices::openUrl(QUrl(clubServer_ + kNewsPagePath));
  RepaintSirens();
}

void TForm1::FinishGame() {
  timer1_.Stop();
  // The table gives way to the banner while the result is written.
  ShowTable(false);
  const QImage banner = WaitBanner(scene_, QText(msg::PleaseWait));
  waitBanner_->setGeometry(QRect(QPoint((width() - banner.width()) / 2, (height() - banner.height()) / 2),
                                 banner.size()));
  waitBanner_->SetPicture(banner);
  waitBanner_->show();
  waitBanner_->repaint();
  // The game is played: the host closes the table, a client leaves it.
  if (net_) net_->Leave();
  const bool clubGame = match_.kind.ClubAccountGame;
  const bool tourGame = match_.kind.TourGame;
  const std::optional<ClubGameEnd> settled = clubGame ? SettleClubGame() : std::nullopt;
  std::optional<ClubSettled> club = tourGame ? SettleTourGame() : std::nullopt;
  if (settled) club = ClubSettled{settled->results.rating, {}};
  const FinishOutcome outcome = records_.Finish(match_, std::time(nullptr), club);
  waitBanner_->hide();
  SendStatisticsLine(outcome.end.statistics);
  if (!outcome.historySaved) ShowMessage(QStringLiteral("Cann`t save history!"));
  if (!outcome.end.sound.empty()) PlaySound(outcome.end.sound, false);
  if (!outcome.listSaved) ShowMessage(QText(msg::ErrorOfDiskWriting));
  if (outcome.end.cycleComplete) {
    // A member of the online club playing the computer plays the local club.
    const int accountState = LoggedIn(club_) ? 2 : 1;
    const EndGameResult result{outcome.place.resultPlace, static_cast<int>(outcome.place.resultScore),
                               EndGameKindOf(match_.kind.NetGame, accountState), 0};
    TFormEndGame window(result, options_->design, options_->general.gifAnimation, soundOn_, this);
    window.exec();
    if (match_.kind.IsLocal() && !clubGame) OfferWorldRecord(match_.deal.Score);
  }
  // A club game that completed the member's cycle put its score into the
  // club's table and earned what its place is worth.
  if (settled && settled->results.konL == 0 && settled->place > 0) {
    const EndGameResult result{static_cast<int>(settled->place), static_cast<int>(match_.deal.Score),
                               EndGameKind::ClubAccount, static_cast<int>(settled->reward)};
    TFormEndGame window(result, options_->design, options_->general.gifAnimation, soundOn_, this);
    window.exec();
  }
  // Every club game needs the rating ticked again.
  if (clubGame && club_.state == AccountState::RatingGame) club_.state = AccountState::LoggedIn;
  ReturnToMenu();
  if (tourGame) {
    tour_.reset();
    OpenTournament();
  }
}

void TForm1::LeaveGame() {
  timer1_.Stop();
  // An abandoned club game stays charged on the club.
  if (match_.kind.ClubAccountGame) {
    clubGameId_.reset();
    if (club_.state == AccountState::RatingGame) club_.state = AccountState::LoggedIn;
  }
  if (net_) net_->Leave();
  clockTimer_.Stop();
  tour_.reset();
  if (recording_.Recording()) SaveRecording();
  std::string error;
  if (!records_.Leave(&error)) ShowMessage(QText(msg::ErrorOfDiskWriting));
  match_.deal.GameRunning = false;
}

void TForm1::ShowMessage(const QString& text) { QMessageBox::information(this, QText(ProductTitle()), text); }

void TForm1::ChangeName() {
  if (!match_.deal.GameRunning || !match_.kind.IsLocal()) return;
  PlaySound("WOpenFo", false);
  const std::optional<WelcomeResult> accepted =
      ShowWelcome({records_.Slot(), true}, records_.ListPath(), *options_, this);
  if (!accepted) return;
  const RenameResult renamed = records_.Rename(accepted->player.name, accepted->player.passwordCode);
  if (renamed.slot == 0) {
    ShowMessage(QText(msg::ErrorOfDiskWriting));
    return;
  }
  const std::string shown(WithoutTrailingBlanks(accepted->player.name));
  const QString name = QString::fromStdString(Cp1251ToUtf8(shown));
  ShowMessage(QText(msg::YourNameAndOrThePassword) + name);
  match_.SeatNames[kPlayerSeat] = shown;
  PaintPlate(kPlayerSeat, name, PlateColour::Yellow);
}

void TForm1::ReturnToMenu() {
  timer1_.Stop();
  CloseBalloonHint();
  match_.deal.GameRunning = false;
  // The next game loads its deck and table at its start; the menu needs
  // only its own ground.
  LayoutMenu();
}

void TForm1::TickScene() {
  switch (scene_kind_) {
    case Scene::Intro:
      intro_.Tick();
      update(QRect(0, 0, kDesignWidth, kDesignHeight));
      break;
    case Scene::Menu: menu_.Tick(QDateTime::currentDateTime()); break;
    case Scene::Table:
      if (net_) net_->Session().Drain();
      if (tour_ && tour_->Session()) {
        tour_->Session()->Drain();
        tour_->FollowMoves();
      }
      Tick(match_);
      break;
  }
}

std::string TForm1::PlayerListPath() const { return PlayerListPathIn(ProgramFolder(), options_->general.netGame); }

MenuFacts TForm1::CurrentMenuFacts() const {
  MenuFacts facts;
  facts.accountState = static_cast<int>(club_.state);
  facts.newsWaiting = clubWatch_->NewsWaiting();
  facts.chatWaiting = clubWatch_->ChatWaiting();
  facts.players = ReadPlayerListFile(PlayerListPath());
  facts.radioAvailable = radio_.Available();
  facts.radioOn = radio_.On();
  facts.stationName = QString::fromStdString(radio_.Settings().stationName);
  if (LoggedIn(club_) && !options_->general.netGame && club_.results) {
    const int mode = options_->general.clubListMode == ClubListMode::ByRating ? 2 : 1;
    facts.accountRow = AccountClubRow(club_.member.nick, *club_.results, mode);
  }
  return facts;
}

MenuActions TForm1::MenuActionsOf() {
  MenuActions a;
  a.member = [this](int row) { Welcome(row); };
  a.newPlayer = [this] { Welcome(kNewPlayerSlot); };
  a.clubGame = [this] { PlayClubGame(); };
  a.topTen = [this] {
    PlaySound("WOpenFo", false);
    TFormTopTen window(PlayerListPath(), options_->general.netGame, options_->design, options_->general.gifAnimation,
                       this);
    window.exec();
  };
  a.options = [this] { OpenOptions(); };
  a.history = [this] {
    PlaySound("WOpenFo", false);
    TFHistory window(HistoryPlaceIn(ProgramFolder().toStdString(), kLocalPlayerListName), historyChoice_,
                     options_->design, this);
    window.exec();
  };
  a.mode = [this] {
    options_->general.clubListMode = options_->general.clubListMode == ClubListMode::ByScore ? ClubListMode::ByRating
                                                                                              : ClubListMode::ByScore;
    LayoutMenu();
  };
  a.exit = [this] { close(); };
  a.icon = [this](MenuIcon icon) { ClickMenuIcon(icon); };
  a.news = [this] { OpenNews(); };
  a.boardItem = [this](int item) { clubWatch_->FetchBoardItem(item, club_); };
  a.chat = [this] { OpenChat(); };
  a.radio = [this](Qt::MouseButton button) { ClickRadio(button); };
  a.caption = [this] {
    int& style = options_->general.captionStyle;
    style = style >= kCaptionStyleRange.high ? kCaptionStyleRange.low : style + 1;
    menu_.SetCaptionStyle(style);
  };
  return a;
}

void TForm1::ClickMenuIcon(MenuIcon icon) {
  PlaySound("WOpenFo", false);
  const QString title = QText(ProductTitle());
  switch (icon) {
    case MenuIcon::Help: {
      // One of the two addresses of the program's page, each as likely.
      const char* page = QRandomGenerator::global()->bounded(2) ? "progr/cards.php#Label_Merv3"
                                                                 : "progr/cards.html#Label_Merv3";
      QDesktopServices::openUrl(QUrl(ClubServerAddress() + page));
      return;
    }
    case MenuIcon::Tournament:
      if (LoggedIn(club_))
        OpenTournament();
      else
        ShowNotice(QText(msg::LogInToYourAccount), {}, {}, this);
      return;
    case MenuIcon::Account: OpenAccount(); return;
    case MenuIcon::WorldTopTen: OpenWorldTopTen(); return;
    case MenuIcon::Statistics: OpenStatistics(); return;
    case MenuIcon::AndroidApp:
      ShowNotice("\"" + title + "\" " + QText(msg::InApkIsTemporarilyUnavailable), {}, {}, this);
      return;
    case MenuIcon::MoreGames: ShowNotice(QText(msg::MoreGames) + " " + QText(msg::IsTemporarilyUnavailable), {}, {}, this); return;
    case MenuIcon::Support: ShowNotice(QText(msg::SupportUs) + " " + QText(msg::IsTemporarilyUnavailable), {}, {}, this); return;
    case MenuIcon::Store: {
      const QString what = menu_.Icon(icon)->toolTip();
      ShowNotice(what + " " + QText(msg::IsTemporarilyUnavailable), {}, {}, this);
      return;
    }
  }
}

void TForm1::SetClubPlaces(QString server, std::string accountFile) {
  clubServer_ = std::move(server);
  accountFile_ = std::move(accountFile);
  clubRequests_->SetServerAddress(clubServer_);
  configAddress_ = clubServer_ + "club/config.txt";
}

void TForm1::OpenAccount() {
  HttpClubPoster poster(clubServer_);
  accountWindowOpen_ = true;
  ShowAccountWindow(club_, poster, accountFile_, QUrl(clubServer_ + "club/payment100"), options_->design, this);
  accountWindowOpen_ = false;
  // The account's lamp, and the club list's last row, follow the log-in.
  if (scene_kind_ == Scene::Menu) LayoutMenu();
}

void TForm1::LogInSavedAccount() {
  if (startLogIn_) return;
  startLogIn_ = QThread::create([this, server = clubServer_, path = accountFile_] {
    HttpClubPoster poster(server);
    const SavedLogIn saved = LogInFromAccountFile(poster, path);
    QMetaObject::invokeMethod(this, [this, saved] { TakeStartLogIn(saved); }, Qt::QueuedConnection);
  });
  startLogIn_->start();
}

void TForm1::TakeStartLogIn(const SavedLogIn& saved) {
  startLogIn_->wait();
  delete startLogIn_;
  startLogIn_ = nullptr;
  if (accountWindowOpen_) return;
  TakeSavedLogIn(club_, saved);
  if (scene_kind_ == Scene::Menu) menu_.PaintAccountIcon(static_cast<int>(club_.state));
}

void TForm1::OpenOptions() {
  PlaySound("WOpenFo", false);
  OptionsWindowActions actions;
  // What changes the menu's look is applied at once, behind the window.
  const auto relayout = [this] { LayoutMenu(); };
  actions.windowSize = relayout;
  actions.background = relayout;
  actions.design = relayout;
  actions.fonts = relayout;
  actions.netGame = relayout;
  actions.newButtons = relayout;
  actions.gifAnimation = relayout;
  actions.language = relayout;
  actions.deck = [this] { UseOptions(*options_); };
  actions.flyCards = [this] { UseOptions(*options_); };
  actions.sound = [this] { UseOptions(*options_); };
  actions.music = [this] { PlayTune(); };
  actions.salute = [this] { UseOptions(*options_); };
  actions.speed = [this] { ShowSpeed(*options_, this); };
  actions.radioList = [this] { ChooseRadioList(); };
  // A library or the station list that came may make the radio available.
  actions.download = [this](int number) {
    DownloadLibrary(number, ClubServerAddress(), options_->general.soundOn);
    ChooseRadioList();
  };
  const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1920, 1080);
  TFormOptions window(*options_, optionsState_, actions, screen, this);
  window.exec();
  // Kept at once, so that a crash later in the run loses none of it.
  SaveOptions(ProgramFolder(), *options_, this);
  UseOptions(*options_);
  LayoutMenu();
}

void TForm1::Welcome(int slot) {
  PlaySound("WOpenFo", false);
  std::string error;
  const std::optional<WelcomeResult> accepted = ShowWelcome({slot}, PlayerListPath(), *options_, this, &error);
  // The last used name is kept even when the player turns back.
  SaveOptions(ProgramFolder(), *options_, this);
  if (!accepted) return;
  net_.reset();
  if (accepted->network && !SetUpNetGame(*accepted)) {
    net_.reset();
    return;
  }
  StartGame(accepted->slot, accepted->player);
}

bool TForm1::SetUpNetGame(const WelcomeResult& welcome) {
  const NetChoice& choice = *welcome.network;
  const bool host = choice.role == NetRole::Host;
  const auto port = static_cast<quint16>(std::stoi(choice.port));
  const std::string name(WithoutTrailingBlanks(welcome.player.name));
  net_ = std::make_unique<NetGame>(match_, NetHooks());
  if (host) {
    std::string error;
    if (!net_->Host(port, name, &error)) {
      PlaySound("WWrongs", false);
      ShowMessage(QText(msg::CannotOpenThePort) + " " + QString::number(port) + "\n" + QString::fromStdString(error));
      return false;
    }
  } else {
    net_->Join(QString::fromStdString(choice.ip), port, name);
  }
  TFormWait wait(options_->design, this);
  wait.Prepare(host ? WaitRole::Host : WaitRole::Client);
  wait.connectFailed = [this] { return net_->ConnectFailed(); };
  wait.cancelled = [this] { net_->Leave(); };
  waitDialog_ = &wait;
  const bool accepted = wait.exec() == QDialog::Accepted;
  waitDialog_ = nullptr;
  if (accepted && net_->CanStart()) return true;
  net_->Leave();
  return false;
}

NetGameHooks TForm1::NetHooks() {
  NetGameHooks hooks;
  hooks.tableChanged = [this] {
    if (!waitDialog_) return;
    if (net_->IsHost())
      // OK waits until seat 2 is taken: a game needs it.
      waitDialog_->ShowConnected(net_->CanStart() ? net_->Clients() : 0);
    else if (net_->Accepted())
      waitDialog_->Accept();
  };
  hooks.chat = [this](const net::ChatLine& line) {
    PlaySound("WToMenK", false);
    AddChatLine(line.seat, line.text);
  };
  hooks.seatAway = [this](int seat, bool away) { ShowSeatAway(seat, away); };
  hooks.broken = [this](const net::Breakage& breakage) { NetGameBroken(breakage); };
  hooks.hostClosed = [this] {
    // The host has gone: nothing more comes, and the player may leave.
    SetChatEnabled(false);
    match_.buttons.scoreEnabled = true;
    ButtonsChanged();
  };
  return hooks;
}

void TForm1::NetGameBroken(const net::Breakage& breakage) {
  SetChatEnabled(false);
  if (!match_.deal.GameRunning || scene_kind_ != Scene::Table) return;
  timer1_.Stop();
  PlaySound("WWrongs", false);
  QString what = QText(msg::OneOfPlayer) + " " + QText(msg::HasInterruptedGame);
  if (breakage.cause == net::Breakage::Cause::OutOfStep)
    what = QText(msg::OutOfStepAtSeat) + " " + QString::number(breakage.seat) + ":\n" +
           QString::fromStdString(breakage.why);
  QMessageBox::critical(this, QText(ProductTitle()), what + "\n\r" + QText(msg::PressOKForExitToThe));
  if (recording_.Recording()) SaveRecording();
  ReturnToMenu();
}

void TForm1::ShowSeatAway(int seat, bool away) {
  const int local = net::LocalSeat(seat, net_->Session().OwnSeat());
  QString name = QString::fromStdString(Cp1251ToUtf8(match_.SeatNames[local]));
  if (away) name += " " + QText(msg::AwaySeat);
  PaintPlate(local, name, PlateColour::Yellow);
}

void TForm1::AddChatLine(int seat, const std::string& text) {
  chat_.Add(seat, text);
  RepaintMemo();
}

void TForm1::SendChatLine() {
  const std::string text = Utf8ToCp1251(chatLine_->text().toStdString()).value_or("");
  chatLine_->clear();
  if (text.empty()) return;
  if (net::OnlineTableSession* table = tour_ ? tour_->Session() : nullptr; table && match_.kind.TourGame) {
    table->SendChat(text);
    AddChatLine(table->Seat(), text);
    return;
  }
  if (!net_) return;
  net_->Session().SendChat(text);
  AddChatLine(net_->Session().OwnSeat(), text);
}

void TForm1::SetChatEnabled(bool on) {
  chatLine_->setEnabled(on);
  sendButton_->setEnabled(on);
}

void TForm1::RepaintMemo() {
  QImage memo = BackgroundUnder(scene_, layout_.memo);
  PaintMemoFrame(memo, scene_, layout_.memo);
  PaintChatRows(memo, scene_, chat_);
  memo_->SetPicture(memo);
}

void TForm1::SendMove(const MoveRecord& move) {
  if (net_) net_->Session().SendMove(move);
  if (tour_ && tour_->Session() && match_.kind.TourGame) tour_->Session()->SendMove(move);
}

void TForm1::SendDeal(const DealState& deal) {
  if (net_) net_->Session().SendDeal(deal);
}

void TForm1::PrepareTable(bool) {
  handsFaceUp_ = false;
  // The chat box belongs to games with people on other machines.
  const bool chat = match_.kind.NetGame || match_.kind.TourGame;
  for (QWidget* part : {static_cast<QWidget*>(memo_), static_cast<QWidget*>(chatLine_),
                        static_cast<QWidget*>(sendButton_)})
    part->setVisible(chat);
  for (int seat = 1; seat <= kSeats; ++seat) clocks_[seat]->setVisible(match_.kind.TourGame);
  pictures_.PickBack(cardSettings_, QDate::currentDate());
  Relayout();
}

void TForm1::TableLaidOut() {
  // Recording keeps to the small window, on a ground of its own.
  const bool record = options_->gif.saveGames && scene_.smallWindow;
  if (record) {
    gifBackground_ = ProgramPicture("GIFBackGr").scaled(size());
    scene_.background = &gifBackground_;
    update();
  }
  RepaintTableScene();
  if (record) {
    recording_.Start();
    recording_.RecordFrame(GifPicture());
    gifTimer_.Start(kRecordingTickMs);
  }
}

void TForm1::RepaintTableScene() {
  for (int seat = 1; seat <= kSeats; ++seat) {
    RepaintHand(seat);
    PaintPlate(seat, QString::fromStdString(Cp1251ToUtf8(match_.SeatNames[seat])), PlateColour::Yellow);
  }
  RepaintPanels();
  RepaintTable();
  RepaintDeck();
  PaintCounter();
  RepaintMemo();
  ButtonsChanged();
  PaintMusicButtons();
}

void TForm1::DealScored(const SeatPoints&) {
  if (!recording_.Recording()) return;
  RepaintTable();
  RepaintPanels();
  for (int seat = 1; seat <= kSeats; ++seat) RepaintHand(seat);
  ButtonsChanged();
  SaveRecording();
}

void TForm1::SaveRecording() {
  gifTimer_.Stop();
  recording_.RecordFrame(GifPicture());
  const RecordingSaved saved =
      SaveWithNotice(recording_, *this, ProgramFolder(), QDateTime::currentDateTime(), options_->gif.delayMs);
  scene_.background = &pictures_.Background();
  RepaintTableScene();
  update();
  if (!saved.ok) ShowMessage(QText(msg::ErrorOfDiskWriting) + "\n" + saved.error);
}

QImage TForm1::GifPicture() {
  if (options_->gif.source == GifSource::Screen && screen())
    return screen()->grabWindow(0, geometry().x(), geometry().y(), width(), height()).toImage();
  return grab().toImage();
}

void TForm1::PaintCounter() {
  QImage counter = BackgroundUnder(scene_, layout_.counter);
  PaintDealCounter(counter, scene_, layout_.counter, QText(msg::Game), match_.deal.DealsThisGame);
  counter_->SetPicture(counter);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    ApplyLanguage(*this, options_->general.clubListMode == ClubListMode::ByRating ? 2 : 1);
    if (scene_kind_ == Scene::Menu) menu_.PaintTitles();
    ButtonsChanged();
    if (match_.deal.GameRunning) PaintCounter();
  }
  QWidget::changeEvent(event);
}

void TForm1::PaintPlate(int seat, const QString& text, PlateColour colour) {
  QImage plate = BackgroundUnder(scene_, layout_.plates[seat]);
  PaintNamePlate(plate, scene_, layout_.plates[seat], text, colour);
  plates_[seat]->SetPicture(plate);
}

void TForm1::RepaintHand(int seat) {
  QImage hand = BackgroundUnder(scene_, layout_.hands[seat]);
  PaintHand(hand, scene_, layout_.hands[seat], match_.deal, seat, handsFaceUp_);
  if (seat == kPlayerSeat && match_.deal.ChosenHandCard)
    MarkHandCard(hand, scene_, match_.deal, match_.deal.ChosenHandCard);
  if (seat == kPlayerSeat && Focus().place == FocusPlace::Hand) {
    QPainter p(&hand);
    DrawFocusFrame(p, scale_, VisibleHandCard(hand, scene_, match_.deal, Focus().index));
  }
  hands_[seat]->SetPicture(hand);
  NameTableParts();
}

void TForm1::RepaintTable() {
  QImage table = BackgroundUnder(scene_, layout_.table);
  PaintTable(table, scene_, layout_.slotCells, match_.deal);
  // The marks follow the selection: a repaint keeps them.
  for (int slot = 1; slot <= kPlaySlot; ++slot)
    if (match_.deal.Selection.Has(slot) && !match_.deal.Table[slot].IsEmpty())
      mt::MarkSlot(table, scene_, layout_.slotCells[slot]);
  if (Focus().place == FocusPlace::Slot) {
    // Around the card, over its glow.
    const int margin = Scaled(scale_, 7);
    QPainter p(&table);
    DrawFocusFrame(p, scale_, layout_.slotCells[Focus().index].adjusted(-margin, -margin, margin, margin));
  }
  table_->SetPicture(table);
  NameTableParts();
}

void TForm1::RepaintDeck() {
  QImage deck = BackgroundUnder(scene_, layout_.deck);
  QPainter p(&deck);
  const bool small = scene_.smallWindow;
  if (small)
    p.drawImage(0, 0, ProgramPicture("GKolodaSmall"));
  else
    p.drawImage(QRect(QPoint(0, 0), layout_.deck.size()), ProgramPicture("GKolodaSmallB"));
  const int left = match_.deal.DeckLeft;
  const int x = Scaled(scale_, 36);
  for (int card = 1; card <= left; ++card) {
    const int y = card <= 6 ? 48 : card <= 12 ? 46 : card <= 18 ? 44 : card <= 24 ? 42 : 40;
    pictures_.DrawBack(p, x, Scaled(scale_, y));
  }
  if (left > 0) {
    p.setFont(ProgramFont("Comic Sans MS", Scaled(scale_, 20), true));
    p.setPen(Qt::blue);
    p.drawText(QRect(0, Scaled(scale_, 8), layout_.deck.width(), Scaled(scale_, 30)), Qt::AlignCenter,
               QString::number(left));
  }
  p.end();
  deck_->SetPicture(deck);
}

void TForm1::RepaintPanels() {
  for (int seat = 1; seat <= kSeats; ++seat) RepaintPanel(seat);
}

void TForm1::RepaintPanel(int seat) {
  QImage panel = BackgroundUnder(scene_, layout_.panels[seat]);
  PaintSeatPanel(panel, scene_, layout_.panels[seat], match_.deal, seat);
  panels_[seat]->SetPicture(panel);
}

void TForm1::MarkSlot(int, bool) { RepaintTable(); }

void TForm1::PlaySound(std::string_view name, bool wait) { PlaySoundResource(QText(name), wait, soundOn_); }

void TForm1::Wait(int milliseconds) { ProgramClock().Wait(milliseconds); }

void TForm1::ButtonsChanged() {
  const DealButtons& b = match_.buttons;
  button7_->setText(ActionText(b.action));
  button7_->setEnabled(b.actionEnabled);
  button8_->setText(b.score == ScoreCaption::Score ? QText(msg::Score) : QText(msg::ExitToMenu));
  button8_->setEnabled(b.scoreEnabled);
  PlaceFocusRing();
  NameTableParts();
}

void TForm1::SetTickRunning(bool running) {
  if (running)
    timer1_.Start(kDealTickMs);
  else
    timer1_.Stop();
}

void TForm1::CloseHint() { CloseBalloonHint(); }

void TForm1::ShowNoMove(int seat) {
  handsFaceUp_ = true;
  for (int s = 1; s <= kSeats; ++s) RepaintHand(s);
  PaintPlate(seat, QText(msg::NoMove), PlateColour::Red);
}

QPoint TForm1::SlotCorner(int slot) const { return layout_.table.topLeft() + layout_.slotCells[slot].topLeft(); }

QPoint TForm1::HandCardCorner(int seat, int slot, int count) const {
  const auto x = SpreadCards(layout_.hands[seat].width(), count, pictures_.Cell().width);
  return layout_.hands[seat].topLeft() + QPoint(x[slot - 1], 0);
}

QImage TForm1::Snapshot() {
  overlay_->hide();
  return grab().toImage();
}

void TForm1::ShowFrame(const QImage& frame, const QRect& dirty) {
  overlay_->ShowFrame(frame, dirty);
}

void TForm1::EndFlight() {
  overlay_->End();
}

void TForm1::FlyToHand(int seat, int handSlot) {
  if (CatchingUp()) return;
  // A face-down card from the deck to the seat's next hand place.
  const QPoint from = layout_.deck.topLeft() + QPoint(Scaled(scale_, 36), Scaled(scale_, 48));
  QImage back(pictures_.Cell().width, pictures_.Cell().height, QImage::Format_ARGB32_Premultiplied);
  back.fill(Qt::transparent);
  {
    QPainter p(&back);
    pictures_.DrawBack(p, 0, 0);
  }
  FlyCard(*this, from, HandCardCorner(seat, handSlot, handSlot), back, flightSpeed_);
  EndFlight();
}

void TForm1::FlyToTable(int seat, HandPlace place, int tableSlot, Card card) {
  if (CatchingUp()) return;
  // From the played card's place in the player's hand, from the middle of an
  // opponent's hand.
  const QPoint from = seat == kPlayerSeat ? HandCardCorner(seat, place.slot, place.count)
                                          : layout_.hands[seat].center() -
                                                QPoint(pictures_.Cell().width / 2, pictures_.Cell().height / 2);
  QImage face(pictures_.Cell().width, pictures_.Cell().height, QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  {
    QPainter p(&face);
    pictures_.DrawCard(p, 0, 0, card);
  }
  FlyCard(*this, from, SlotCorner(tableSlot), face, flightSpeed_);
  EndFlight();
}

void TForm1::FlyOff(int seat, const TakenCards& cards) {
  if (CatchingUp()) return;
  // The table without the taken cards is the ground they fly over.
  RepaintTable();
  std::vector<QPoint> from;
  std::vector<QImage> faces;
  for (int i = 0; i < cards.count; ++i) {
    from.push_back(SlotCorner(cards.fromSlots[i]));
    QImage face(pictures_.Cell().width, pictures_.Cell().height, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter p(&face);
    pictures_.DrawCard(p, 0, 0, cards.cards[i]);
    p.end();
    faces.push_back(face);
  }
  const int cellW = pictures_.Cell().width, cellH = pictures_.Cell().height;
  // Up beyond the top edge over the seat's hand, or down beyond the bottom edge for the player.
  const QPoint to = seat == kPlayerSeat ? QPoint(width() / 2 - cellW / 2, height() + 2)
                              : QPoint(layout_.hands[seat].center().x() - cellW / 2, -cellH - 2);
  FlyCardGroup(*this, from, to, faces, flightSpeed_);
  EndFlight();
}

int TForm1::HandSlotAt(QPoint at) const {
  const int count = match_.deal.HandCount[kPlayerSeat];
  const auto handX = SpreadCards(layout_.hands[kPlayerSeat].width(), count, pictures_.Cell().width);
  return HandCardAt(handX, count, pictures_.Cell().width, at.x());
}

void TForm1::Ripple(QWidget* control, QPoint at, bool wanted) {
  if (wanted) PlayTouchRipple(*this, control->mapTo(this, at));
  EndFlight();
}

void TForm1::HandReleased(QPoint at, Qt::MouseButton button) {
  const int slot = HandSlotAt(at);
  if (!slot || !match_.deal.GameRunning) return;
  if (button == Qt::RightButton) {
    SayCard(match_.deal.Hands[kPlayerSeat][slot]);
    return;
  }
  if (CanClickHandCard(match_, slot)) Ripple(hands_[kPlayerSeat], at, saluteCards_);
  ClickHandCard(match_, slot);
}

void TForm1::TableReleased(QPoint at, Qt::MouseButton button) {
  const int slot = TableSlotAt(layout_.slotCells, at);
  if (button == Qt::RightButton && slot && !match_.deal.Table[slot].IsEmpty()) {
    SayCard(match_.deal.Table[slot]);
    return;
  }
  if (CanClickTableSlot(match_, slot)) Ripple(table_, at, saluteCards_);
  ClickTableSlot(match_, slot);
}

bool TForm1::ConfirmLeaving(const QString& question) {
  return QMessageBox::question(this, QText(ProductTitle()), question, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

TForm1::~TForm1() {
  SaveRadioSettings();
  // The log-in at start-up may still wait for the club; it ends before the
  // window it answers to goes.
  if (startLogIn_) {
    startLogIn_->wait();
    delete startLogIn_;
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (match_.deal.GameRunning) {
    PlaySound("WOpenFo", false);
    if (!ConfirmLeaving(QText(msg::YouWantToLeaveFromGame) + " " + QText(msg::AllDatasForWantOfIt))) {
      event->ignore();
      return;
    }
    LeaveGame();
  }
  timer1_.Stop();
  event->accept();
}

const QImage& TForm1::Ground() const {
  return scene_kind_ == Scene::Table && scene_.background ? *scene_.background : pictures_.Background();
}

void TForm1::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (scene_kind_ == Scene::Intro) {
    p.drawImage(0, 0, intro_.Picture());
    return;
  }
  if (!Ground().isNull())
    p.drawImage(0, 0, Ground());
  else
    p.fillRect(rect(), QColor(20, 90, 50));
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
  if (scene_kind_ == Scene::Intro) {
    EndIntro();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
  if (scene_kind_ == Scene::Intro) {
    EndIntro();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  // The menu key opens the pop-up menu wherever the mouse stands.
  const bool mouse = event->reason() == QContextMenuEvent::Mouse;
  if (mouse && (childAt(event->pos()) == hands_[kPlayerSeat] || childAt(event->pos()) == table_)) return;
  popup_->popup(mouse ? event->globalPos() : mapToGlobal(rect().center()));
}

}  // namespace mt
