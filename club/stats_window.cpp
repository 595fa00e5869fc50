#include "club/stats_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "club/club_widgets.h"
#include "club/passport_checks.h"
#include "club/world_stats.h"
#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "presentation/notice_window.h"
#include "util/cp1251.h"

namespace mt {
namespace {

constexpr int kLabelLeft = 40, kValueLeft = 330, kRowsTop = kClubHeaderHeight + 14, kRowHeight = 30;
constexpr int kNoteTop = kRowsTop + 10 * kRowHeight + 10;
constexpr int kButtonHeight = 30;
constexpr int kButtonsTop = kStatsWindowSize.height() - 16 - kButtonHeight;

}  // namespace

TFStat::TFStat(ClubPoster& poster, std::string script, const ClubSession& session, WorldTopTen& passport,
               bool likeSent, const DesignOptions& design, std::function<void()> liked, QWidget* parent)
    : QDialog(parent),
      poster_(poster),
      script_(std::move(script)),
      session_(session),
      passport_(passport),
      liked_(std::move(liked)),
      stats_(ReadStats(poster_, script_)),
      look_(std::make_unique<ClubLook>(LookOf(design, QString()))),
      note_(new QLabel(this)),
      like_(MakeClubButton(this, "Button1", {40, kButtonsTop, 300, kButtonHeight}, design)),
      close_(MakeClubButton(this, "Button2", {kStatsWindowSize.width() - 40 - 140, kButtonsTop, 140, kButtonHeight},
                            design)) {
  setObjectName("FStat");
  setFixedSize(kStatsWindowSize);
  note_->setObjectName("LabelNote");
  note_->setGeometry(20, kNoteTop, kStatsWindowSize.width() - 40, 26);
  note_->setAlignment(Qt::AlignCenter);
  note_->setFont(ProgramFont("Comic Sans MS", 13, false));
  QPalette palette = note_->palette();
  palette.setColor(QPalette::WindowText, look_->title);
  note_->setPalette(palette);
  like_->setEnabled(!likeSent);
  connect(like_, &QPushButton::clicked, this, [this] { Like(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  Relabel();
}

TFStat::~TFStat() = default;

void TFStat::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Relabel();
  QDialog::changeEvent(event);
}

void TFStat::showEvent(QShowEvent* event) {
  Relabel();
  QDialog::showEvent(event);
}

void TFStat::Relabel() {
  setWindowTitle(QText(msg::Statistics));
  note_->setText(QText(msg::ThisStatisticIsMaintainedSinceVersion));
  like_->setText(QText(msg::ILikeThisGame));
  close_->setText(QText(msg::Close));
  update();
}

std::optional<std::string> TFStat::LikeNick() {
  if (passport_.nick != kIncognito) return passport_.nick;
  QInputDialog ask(this);
  ask.setObjectName("InputNick");
  ask.setWindowTitle(QText(msg::ILikeThisGame));
  ask.setLabelText(QText(msg::Nick));
  ask.setInputMode(QInputDialog::TextInput);
  if (auto* field = ask.findChild<QLineEdit*>()) field->setMaxLength(static_cast<int>(kNickLimit));
  for (;;) {
    if (ask.exec() != QDialog::Accepted) return std::nullopt;
    const std::optional<std::string> nick = Utf8ToCp1251(ask.textValue().toStdString());
    if (nick && PassportLamp(AccountField::Nick, *nick) != Lamp::Red) {
      passport_.nick = *nick;
      return nick;
    }
  }
}

void TFStat::Like() {
  if (!LoggedIn(session_)) {
    ShowNotice(QText(msg::LogInToYourAccount), {}, {}, this);
    return;
  }
  const std::optional<std::string> nick = LikeNick();
  if (!nick) return;
  if (!SendLike(poster_, script_, *nick, session_.member.nick, session_.member.pw)) {
    ShowNotice(QText(msg::NoConnectNotice), {}, {}, this);
    return;
  }
  like_->setEnabled(false);
  if (stats_) CountOwnLike(*stats_, *nick);
  update();
  if (liked_) liked_();
}

void TFStat::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintClubWindow(painter, rect(), *look_, QText(FixedTitle(FixedTitleId::WorldStats)), QString());
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QFont label = ProgramFont("Comic Sans MS", 15);
  const QFont value = ProgramFont("Comic Sans MS", 15, true);
  const std::vector<StatRow> rows = StatRows(stats_);
  // The values line up after the longest label of the language.
  int widest = 0;
  for (const StatRow& row : rows)
    widest = std::max(widest, QFontMetrics(label).horizontalAdvance(QText(row.label) + ":"));
  const int valueLeft = std::max(kValueLeft, kLabelLeft + widest + 16);
  int y = kRowsTop;
  for (const StatRow& row : rows) {
    painter.setFont(label);
    painter.setPen(look_->text);
    painter.drawText(QRect(kLabelLeft, y, valueLeft - kLabelLeft, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QText(row.label) + ":");
    painter.setFont(value);
    painter.setPen(look_->value);
    painter.drawText(QRect(valueLeft, y, kStatsWindowSize.width() - valueLeft - 20, kRowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QText(row.value));
    y += kRowHeight;
  }
}

}  // namespace mt
