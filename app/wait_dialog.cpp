#include "app/wait_dialog.h"

#include <QEvent>
#include <QLabel>

#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "records/ok_button.h"

namespace mt {
namespace {

constexpr int kWidth = 400;
constexpr int kMargin = 20;
constexpr int kLineWidth = kWidth - 2 * kMargin;
constexpr int kTickMs = 1000;
// Two lines, for the longer texts of some languages.
constexpr int kStatusTop = 16;
constexpr int kStatusHeight = 42;
constexpr int kPlayersTop = kStatusTop + kStatusHeight + 8;
constexpr int kPlayerHeight = 24;
constexpr int kButtonWidth = 130;
constexpr int kButtonHeight = 30;
constexpr int kButtonGap = 20;
constexpr int kButtonTop = kPlayersTop + 3 * kPlayerHeight + 12;
constexpr int kHeight = kButtonTop + kButtonHeight + 20;
constexpr QRgb kStatusColour = qRgb(0, 0, 128);
constexpr QRgb kPlayerColour = qRgb(0, 128, 0);

constexpr std::array<Message, 3> kPlayerTexts = {msg::TheSecondPlayerWasConnected, msg::TheThirdPlayerWasConnected,
                                                 msg::TheFourthPlayerWasConnected};

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& geometry, QRgb colour, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setFont(ProgramFont("Arial", 15, bold));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(colour));
  label->setPalette(palette);
  return label;
}

}  // namespace

TFormWait::TFormWait(const DesignOptions& design, QWidget* parent)
    : QDialog(parent),
      status_(MakeLabel(this, "Label1", QRect(kMargin, kStatusTop, kLineWidth, kStatusHeight), kStatusColour, true)),
      ok_(new TZorCardsButton(this)),
      cancel_(new TZorCardsButton(this)),
      timer_([this] { Tick(); }) {
  setObjectName("FormWait");
  setFixedSize(kWidth, kHeight);
  for (std::size_t line = 0; line < players_.size(); ++line) {
    const QRect geometry(kMargin, kPlayersTop + static_cast<int>(line) * kPlayerHeight, kLineWidth, kPlayerHeight);
    players_[line] = MakeLabel(this, "Label" + QString::number(line + 2), geometry, kPlayerColour, false);
  }

  const int buttonsLeft = (kWidth - 2 * kButtonWidth - kButtonGap) / 2;
  ok_->setObjectName("Button1");
  ok_->setGeometry(buttonsLeft, kButtonTop, kButtonWidth, kButtonHeight);
  StyleRecordButton(*ok_, design);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  cancel_->setObjectName("Button2");
  cancel_->setGeometry(buttonsLeft + kButtonWidth + kButtonGap, kButtonTop, kButtonWidth, kButtonHeight);
  StyleRecordButton(*cancel_, design);
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &TFormWait::reject);
  // One of the two is always off; its caption greys, so that it shows.
  for (TZorCardsButton* button : {ok_, cancel_}) button->SetGrayDis(true);

  Prepare(WaitRole::Host);
}

void TFormWait::Prepare(WaitRole role) {
  statusText_ = role == WaitRole::Host ? msg::ExpectationOfConnectionOfOtherPlayers : msg::ExpectationOfGame;
  ShowConnected(0);
  Relabel();
}

void TFormWait::ShowConnected(int clients) {
  for (std::size_t line = 0; line < players_.size(); ++line)
    players_[line]->setVisible(static_cast<int>(line) < clients);
  ok_->setEnabled(clients > 0);
  cancel_->setEnabled(clients <= 0);
}

void TFormWait::Accept() { accept(); }

void TFormWait::reject() {
  // Once somebody has joined, the host can only start the game.
  if (!cancel_->isEnabled()) return;
  if (cancelled) cancelled();
  QDialog::reject();
}

void TFormWait::Tick() {
  if (!connectFailed || !connectFailed()) return;
  statusText_ = msg::ThereAreNoAccessibleGames;
  Relabel();
}

void TFormWait::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Relabel();
  QDialog::changeEvent(event);
}

void TFormWait::showEvent(QShowEvent* event) {
  Relabel();
  timer_.Start(kTickMs);
  QDialog::showEvent(event);
}

void TFormWait::hideEvent(QHideEvent* event) {
  timer_.Stop();
  QDialog::hideEvent(event);
}

void TFormWait::Relabel() {
  setWindowTitle(QText(msg::PleaseWaitNet));
  status_->setText(QText(statusText_));
  for (std::size_t line = 0; line < players_.size(); ++line) players_[line]->setText(QText(kPlayerTexts[line]));
  // The caption is the same in every language; the tables have no entry for it.
  ok_->setText(QStringLiteral("Ok"));
  cancel_->setText(QText(msg::Cancel));
}

}  // namespace mt
