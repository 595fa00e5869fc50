#include "club/tour_lobby_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>

#include "club/club_widgets.h"
#include "club/tour_top_ten_window.h"
#include "club/world_read_window.h"
#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "presentation/notice_window.h"
#include "presentation/table_painter.h"
#include "util/balloon_hint.h"
#include "util/sound.h"

namespace mt {
namespace {

// The rows of the tables.
constexpr int kRowsTop = kClubHeaderHeight + 12, kRowStep = 40, kRowHeight = 32;
constexpr int kLabelLeft = 16, kLabelWidth = 104;
constexpr int kSeatsLeft = 126, kSeatWidth = 160, kSeatStep = 168;
// The column on the right: the server's state and the member's results.
constexpr int kColumnLeft = kSeatsLeft + 2 * kSeatStep + kSeatWidth + 16;
constexpr int kColumnWidth = kTourLobbySize.width() - kColumnLeft - 12;
constexpr QSize kStatusSize(64, 64);
constexpr QRect kStatusPlace(QPoint(kColumnLeft + (kColumnWidth - kStatusSize.width()) / 2, kRowsTop), kStatusSize);
constexpr QRect kPanelHeadPlace(kColumnLeft, kStatusPlace.bottom() + 12, kColumnWidth, 28);
constexpr int kPanelRowHeight = 46;
constexpr QRect kPanelPlace(kColumnLeft, kPanelHeadPlace.bottom() + 4, kColumnWidth, 6 * kPanelRowHeight);
// The server's text under the tables, and the buttons at the bottom.
constexpr int kTablesBottom = kRowsTop + kTourTables * kRowStep;
constexpr QRect kServerTextPlace(16, kTablesBottom + 4, kTourLobbySize.width() - 32, 64);
constexpr int kButtonWidth = 160, kButtonHeight = 32;
constexpr int kButtonsTop = kTourLobbySize.height() - 14 - kButtonHeight;

QRect SeatPlace(int table, int seat) {
  return {kSeatsLeft + (seat - 1) * kSeatStep, kRowsTop + (table - 1) * kRowStep, kSeatWidth, kRowHeight};
}

QString TableNumber(int table) { return QString::number(table).rightJustified(2, QLatin1Char('0')); }

// "Figures has points: No": the tournament plays without it.
QString TableRule() { return QText(msg::FiguresHasPoints) + ": " + QText(msg::NoClub); }

// How far a button that cannot be clicked is lightened, per cent.
constexpr int kDimmed = 45;

// Bright where a click does something, dimmed where it cannot; a seat's
// occupant stays readable either way.
void Dim(TZorCardsButton& seat, bool dimmed) {
  seat.SetKLightSB(dimmed ? kDimmed : 0);
  QPalette palette = seat.palette();
  palette.setColor(QPalette::ButtonText, dimmed ? QColor(20, 40, 100) : QColor(255, 255, 255));
  seat.setPalette(palette);
}

// Point sizes as the platform's fonts take them, at 96 dots an inch.
int PixelsOfPoints(int points) { return points * 4 / 3; }

}  // namespace

TFTour3::TFTour3(ClubPoster& poster, std::string recordsScript, const ClubSession& session, Options& options,
                 TourTableLink& link, std::string publicAddress, std::string programFolder, QWidget* parent)
    : QDialog(parent),
      poster_(poster),
      recordsScript_(std::move(recordsScript)),
      session_(session),
      options_(options),
      link_(link),
      programFolder_(std::move(programFolder)),
      look_(std::make_unique<ClubLook>(DarkSkinLook(options.design, QStringLiteral("GFormTour")))),
      status_(new QLabel(this)),
      serverText_(new QLabel(this)),
      panelHead_(new QLabel(this)),
      panel_(new PagePicture(this, "ImagePl")),
      refresh_(MakeClubButton(this, "ButtonUp", {16, kButtonsTop, kButtonWidth, kButtonHeight}, options.design)),
      topTen_(MakeClubButton(this, "ButtonTop",
                             {(kTourLobbySize.width() - kButtonWidth) / 2, kButtonsTop, kButtonWidth, kButtonHeight},
                             options.design)),
      close_(MakeClubButton(this, "ButtonOk",
                            {kTourLobbySize.width() - 16 - kButtonWidth, kButtonsTop, kButtonWidth, kButtonHeight},
                            options.design)),
      timer1_([this] { Exclusively([this] { Refresh(); }); }),
      timer2_([this] { Exclusively([this] { LookAtConnection(); }); }) {
  setObjectName("FTour3");
  setFixedSize(kTourLobbySize);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, look_->text);
  for (int t = 1; t <= kTourTables; ++t) {
    auto* label = new QLabel(this);
    label->setObjectName("ButtonT" + TableNumber(t));
    label->setGeometry(kLabelLeft, kRowsTop + (t - 1) * kRowStep, kLabelWidth, kRowHeight);
    label->setFont(ProgramFont("Comic Sans MS", 15, true));
    label->setPalette(palette);
    tableLabels_[static_cast<std::size_t>(t - 1)] = label;
    for (int s = 1; s <= kTourSeats; ++s) {
      const QString name = label->objectName() + QChar(static_cast<char16_t>('a' + s - 1));
      TZorCardsButton* button = MakeClubButton(this, name, SeatPlace(t, s), options.design);
      button->setFont(ProgramFont("Arial", 12, true));
      button->SetGrayDis(false);
      button->installEventFilter(this);
      connect(button, &QPushButton::clicked, this, [this, t, s] { Exclusively([this, t, s] { ClickSeat(t, s); }); });
      seats_[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(s - 1)] = button;
    }
  }
  status_->setObjectName("Image3");
  status_->setGeometry(kStatusPlace);
  status_->setAlignment(Qt::AlignCenter);
  status_->installEventFilter(this);
  serverText_->setObjectName("LabelWe");
  serverText_->setGeometry(kServerTextPlace);
  serverText_->setAlignment(Qt::AlignCenter);
  QPalette titlePalette = palette;
  titlePalette.setColor(QPalette::WindowText, look_->title);
  serverText_->setPalette(titlePalette);
  panelHead_->setObjectName("LabelPl");
  panelHead_->setGeometry(kPanelHeadPlace);
  panelHead_->setAlignment(Qt::AlignCenter);
  panelHead_->setPalette(titlePalette);
  panel_->setGeometry(kPanelPlace);
  connect(refresh_, &QPushButton::clicked, this, [this] { Exclusively([this] { Refresh(); }); });
  connect(topTen_, &QPushButton::clicked, this, [this] { Exclusively([this] { OpenTopTen(); }); });
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  OpenLobby(lobby_, poster_, link_, session_.member, std::move(publicAddress));
  timer1_.Start(kLobbyRefreshMs);
  timer2_.Start(kLobbyConnectionMs);
  Relabel();
}

TFTour3::~TFTour3() = default;

template <typename Step>
void TFTour3::Exclusively(Step step) {
  if (busy_) return;
  busy_ = true;
  step();
  busy_ = false;
  ShowLobby();
}

void TFTour3::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Relabel();
  QDialog::changeEvent(event);
}

void TFTour3::showEvent(QShowEvent* event) {
  Relabel();
  QDialog::showEvent(event);
}

void TFTour3::Relabel() {
  setWindowTitle(QText(FixedTitle(FixedTitleId::WorldOnlineTournament)));
  for (int t = 1; t <= kTourTables; ++t) {
    QLabel* label = tableLabels_[static_cast<std::size_t>(t - 1)];
    label->setText(QText(msg::Table) + QStringLiteral(" № ") + QString::number(t));
    label->setToolTip(TableRule());
    for (TZorCardsButton* seat : seats_[static_cast<std::size_t>(t - 1)]) seat->setToolTip(TableRule());
  }
  refresh_->setText(QText(msg::Refresh));
  refresh_->setToolTip(QText(msg::NumberGames) + " 1");
  topTen_->setText(QText(msg::Top10));
  close_->setText(QText(msg::CloseClub));
  // The heading keeps to the column in every language.
  const QString head = QText(msg::MyResults);
  int size = 17;
  while (size > 11 && QFontMetrics(ProgramFont("Comic Sans MS", size, true)).horizontalAdvance(head) > kColumnWidth)
    --size;
  panelHead_->setFont(ProgramFont("Comic Sans MS", size, true));
  panelHead_->setText(head);
  ShowLobby();
}

void TFTour3::ShowLobby() {
  for (int t = 1; t <= kTourTables; ++t) {
    const SeatButtons buttons = TableButtons(lobby_, t);
    for (int s = 1; s <= kTourSeats; ++s) {
      const SeatButton& shown = buttons[static_cast<std::size_t>(s - 1)];
      TZorCardsButton* button = seats_[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(s - 1)];
      button->setText(QText(SeatButtonText(shown)));
      button->setEnabled(shown.enabled);
      button->SetColorSB(shown.caption == SeatCaption::LogOff ? DRed : shown.enabled ? DGreen : DBlue);
      Dim(*button, !shown.enabled);
    }
  }
  const bool running = TournamentRunning(lobby_);
  const QImage& icon = ProgramPicture(running ? QStringLiteral("GTourOn") : QStringLiteral("GTourOff"));
  status_->setPixmap(icon.isNull() ? QPixmap()
                                   : QPixmap::fromImage(icon.scaled(kStatusSize, Qt::KeepAspectRatio,
                                                                    Qt::SmoothTransformation)));
  status_->setToolTip(QText(running ? msg::ServerOn : msg::ServerOff));
  const std::string text = lobby_.info ? lobby_.info->text : std::string();
  serverText_->setFont(ProgramFont("Comic Sans MS", PixelsOfPoints(ServerTextSize(text)), true));
  serverText_->setText(lobby_.info ? FromCp1251(text) : QText(msg::NoConnect));
  const bool free = LobbyButtonsEnabled(lobby_);
  for (TZorCardsButton* button : {refresh_, topTen_, close_}) {
    button->setEnabled(free);
    button->SetKLightSB(free ? 0 : kDimmed);
  }

  QImage picture(panel_->size(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QFont label = ProgramFont("Comic Sans MS", 13);
  const QFont value = ProgramFont("Comic Sans MS", 15, true);
  int y = 0;
  for (const ResultRow& row : OwnPanelRows(lobby_)) {
    painter.setFont(label);
    painter.setPen(look_->text);
    painter.drawText(QRect(4, y, picture.width() - 8, kPanelRowHeight / 2), Qt::AlignLeft | Qt::AlignBottom,
                     QText(row.label) + ":");
    painter.setFont(value);
    painter.setPen(look_->value);
    painter.drawText(QRect(4, y + kPanelRowHeight / 2, picture.width() - 8, kPanelRowHeight / 2),
                     Qt::AlignRight | Qt::AlignTop,
                     ElidedText(value, QString::fromStdString(row.value), picture.width() - 8));
    y += kPanelRowHeight;
  }
  painter.end();
  panel_->SetPicture(std::move(picture));
}

void TFTour3::Refresh() {
  ReadOwnPanel(lobby_, poster_);
  RefreshLobby(lobby_, poster_, link_, session_.member);
}

void TFTour3::ClickSeat(int table, int seat) {
  const SeatClick click = mt::ClickSeat(lobby_, poster_, link_, session_.member, table, seat);
  ShowLobby();
  if (click.wrongs) PlaySoundResource(QStringLiteral("WWrongs"), false, options_.general.soundOn);
  if (click.notice) ShowNotice(QText(*click.notice), {}, {}, this);
}

void TFTour3::LookAtConnection() {
  if (!lobby_.connectionError) return;
  lobby_.connectionError = false;
  QMessageBox::warning(this, windowTitle(), QText(msg::ServerConnectionError));
  ClearSeatsAfterConnectionError(lobby_, poster_, link_, session_.member);
}

void TFTour3::OpenTopTen() {
  if (options_.design.darkDesign) {
    TFormServerRead window(poster_, recordsScript_, session_, options_, programFolder_, WorldTable::Tournament, this);
    window.exec();
  } else {
    TFormTourTop10 window(poster_, lobby_.own, options_.design, this);
    window.exec();
  }
}

void TFTour3::GameDealt() {
  HandSeatToGame(lobby_);
  done(kTourGameStarted);
}

void TFTour3::ConnectionFailed() { NoteConnectionFailed(lobby_); }

void TFTour3::reject() {
  if (HoldsSeat(lobby_)) return;
  QDialog::reject();
}

void TFTour3::done(int result) {
  timer1_.Stop();
  timer2_.Stop();
  QDialog::done(result);
}

bool TFTour3::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    auto* control = static_cast<QWidget*>(watched);
    const bool status = control == status_;
    const QString title = QText(status ? msg::Server : msg::Rules);
    const QString text = status ? QText(TournamentRunning(lobby_) ? msg::On : msg::Off) : TableRule();
    ShowBalloonHint(title, text, "Comic Sans MS", control, ArrowCorner::TopLeft, BalloonKind::Information, 10, 5000,
                    Qt::black, Qt::darkBlue, Qt::black, QColor(255, 255, 225));
  }
  return QDialog::eventFilter(watched, event);
}

void TFTour3::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintClubWindow(painter, rect(), *look_, QText(FixedTitle(FixedTitleId::WorldOnlineTournament)), QString());
}

}  // namespace mt
