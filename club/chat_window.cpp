#include "club/chat_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "club/chat_text.h"
#include "club/club_widgets.h"
#include "club/country_flags.h"
#include "club/passport_checks.h"
#include "club/passport_window.h"
#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "presentation/focus_ring.h"
#include "presentation/notice_window.h"
#include "presentation/table_painter.h"
#include "util/sound.h"

namespace mt {
namespace {

constexpr int kRowHeight = 50, kBandHeight = kRowHeight / 2;
constexpr QRect kBoardPlace(10, kClubHeaderHeight + 4, 700, kChatBoardRows * kRowHeight + 4);
constexpr int kFieldTop = kBoardPlace.bottom() + 10;
constexpr QRect kFieldPlace(10, kFieldTop + 2, 520, 28);
constexpr QRect kSendPlace(540, kFieldTop, 120, 30);
constexpr QRect kRefreshPlace(670, kFieldTop - 5, 40, 40);
constexpr int kBoxesTop = kFieldTop + 40;
constexpr int kButtonsTop = kChatWindowSize.height() - 10 - 30;
// Where a row's parts stand, from the row's left.
constexpr int kNumberX = 5, kFlagX = 60, kSexX = 80, kHeaderX = 105, kNewX = 650;
const QColor kNumberColour(255, 0, 0);
const QColor kHeaderColour(128, 0, 0);
const QColor kTextColour(0, 0, 128);
const QColor kBoardColour(250, 244, 228);

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The round refresh button: red at rest, green while the pointer is over
// it, one pixel down and right while pressed.
class RefreshPicture : public QWidget {
 public:
  RefreshPicture(QWidget* parent, std::function<void()> clicked) : QWidget(parent), clicked_(std::move(clicked)) {
    setObjectName("Image3");
    setGeometry(kRefreshPlace);
    setCursor(Qt::PointingHandCursor);
    ActLikeAButton(this, [this] { clicked_(); });
  }

 protected:
  void enterEvent(QEnterEvent*) override { SetOver(true); }
  void leaveEvent(QEvent*) override { SetOver(false); }
  void hideEvent(QHideEvent*) override {
    over_ = false;
    pressed_ = false;
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    update();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    update();
    if (rect().contains(event->position().toPoint())) clicked_();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int shift = pressed_ ? 1 : 0;
    painter.drawImage(shift, shift, ProgramPicture(over_ ? "AdvButG" : "AdvButR"));
  }

 private:
  void SetOver(bool over) {
    over_ = over;
    update();
  }
  std::function<void()> clicked_;
  bool over_ = false;
  bool pressed_ = false;
};

QCheckBox* MakeBox(QWidget* parent, const QString& name, const QRect& place, bool checked) {
  auto* box = new QCheckBox(parent);
  box->setObjectName(name);
  box->setGeometry(place);
  box->setFont(ProgramFont("Comic Sans MS", 13));
  box->setChecked(checked);
  return box;
}

}  // namespace

TFormChat::TFormChat(ClubPoster& poster, std::string script, const ClubSession& session, Options& options,
                     ChatState& chat, std::string chatFile, QWidget* parent)
    : QDialog(parent),
      poster_(poster),
      script_(std::move(script)),
      session_(session),
      options_(options),
      chat_(chat),
      chatFile_(std::move(chatFile)),
      look_(std::make_unique<ClubLook>(DarkSkinLook(options.design, QStringLiteral("GFormChat")))),
      board_(new PagePicture(this, "ImageChat")),
      message_(new QLineEdit(this)),
      send_(MakeClubButton(this, "Button3", kSendPlace, options.design)),
      refresh_(new RefreshPicture(this, [this] { Refresh(); })),
      atBottom_(MakeBox(this, "CheckBox1", {10, kBoxesTop, 340, 24}, chat.seen.atBottom)),
      autoOpen_(MakeBox(this, "CheckBox2", {360, kBoxesTop, 350, 24}, chat.seen.autoOpen)),
      passport_(MakeClubButton(this, "Button2", {10, kButtonsTop, 150, 30}, options.design)),
      close_(MakeClubButton(this, "Button1", {kChatWindowSize.width() - 160, kButtonsTop, 150, 30}, options.design)),
      timer_([this] { Tick(); }) {
  setObjectName("FormChat");
  setFixedSize(kChatWindowSize);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, look_->text);
  setPalette(palette);
  board_->setGeometry(kBoardPlace);
  message_->setObjectName("Edit1");
  message_->setGeometry(kFieldPlace);
  message_->setFont(ProgramFont("Arial", 14));
  message_->setMaxLength(kChatMessageLimit);
  message_->setValidator(new Cp1251Validator(message_));
  connect(message_, &QLineEdit::returnPressed, this, [this] { Send(); });
  connect(send_, &QPushButton::clicked, this, [this] { Send(); });
  connect(atBottom_, &QCheckBox::clicked, this, [this](bool on) { ChooseOrder(on); });
  connect(autoOpen_, &QCheckBox::clicked, this, [this](bool on) {
    chat_.seen.autoOpen = on;
    SaveChat();
  });
  connect(passport_, &QPushButton::clicked, this, [this] { EditPassport(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  Relabel();
  ReadList();
  EnableField();
  timer_.Start(kChatTimerMs);
}

TFormChat::~TFormChat() = default;

void TFormChat::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Relabel();
  QDialog::changeEvent(event);
}

void TFormChat::showEvent(QShowEvent* event) {
  Relabel();
  QDialog::showEvent(event);
}

void TFormChat::Relabel() {
  setWindowTitle(QText(msg::ZorGamesChat));
  send_->setText(QText(msg::Send));
  atBottom_->setText(QText(msg::LastMessageAtTheBottom));
  autoOpen_->setText(QText(msg::OpenThisWindowWhenANew));
  passport_->setText(QText(msg::Passport));
  close_->setText(QText(msg::Close));
  update();
}

void TFormChat::ReadList() {
  const std::optional<std::vector<TZorRecord>> list = ReadScoreList(poster_, script_, kChatTable);
  // A failed read leaves the newest as it was known: the chat file and the
  // last seen would otherwise fall back to nothing seen.
  if (list && !list->empty()) chat_.newest = list->front().score;
  messages_ = list;
  PaintRows();
}

void TFormChat::PaintRows() {
  rows_.reset();
  if (messages_) rows_ = ChatBoardRows(*messages_, chat_.seen.atBottom, chat_.seen.lastSeen);
  QImage picture(board_->size(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(QPen(kHeaderColour, 1.2));
  painter.setBrush(kBoardColour);
  painter.drawRoundedRect(QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  if (!rows_) {
    painter.setFont(ProgramFont("Comic Sans MS", 18, true));
    painter.drawText(QRect(0, 10, picture.width(), 40), Qt::AlignCenter, QText(msg::NoConnect));
  } else {
    const QFont numberFont = ProgramFont("Arial", 13, true);
    const QFont headerFont = ProgramFont("Arial", 12, true);
    const QFont textFont = ProgramFont("Arial", 14);
    const QImage unseen = ProgramPicture("GNew");
    painter.setPen(QPen(kHeaderColour.lighter(250), 1));
    for (int slot = 1; slot < kChatBoardRows; ++slot) painter.drawLine(4, 2 + slot * kRowHeight, picture.width() - 4, 2 + slot * kRowHeight);
    for (const ChatBoardRow& row : *rows_) {
      const int top = 2 + row.slot * kRowHeight;
      const auto band = [top](int x, int lower, int width) {
        return QRect(x, top + lower * kBandHeight, width, kBandHeight);
      };
      painter.setFont(numberFont);
      painter.setPen(kNumberColour);
      painter.drawText(band(kNumberX, 0, kFlagX - kNumberX), Qt::AlignLeft | Qt::AlignVCenter, Utf8(row.number));
      painter.drawImage(kFlagX, top + (kBandHeight - kFlagSize.height()) / 2, CountryFlag(row.country));
      painter.drawImage(kSexX, top + (kBandHeight - 16) / 2, ProgramPicture(row.sex == 'W' ? "GSexW" : "GSexM"));
      // A stranger's long text stops short of the "new" mark.
      painter.setFont(headerFont);
      painter.setPen(kHeaderColour);
      painter.drawText(band(kHeaderX, 0, kNewX - kHeaderX - 4), Qt::AlignLeft | Qt::AlignVCenter,
                       ElidedText(headerFont, Utf8(row.header), kNewX - kHeaderX - 4));
      painter.setFont(textFont);
      painter.setPen(kTextColour);
      painter.drawText(band(kNumberX, 1, kNewX - kNumberX - 4), Qt::AlignLeft | Qt::AlignVCenter,
                       ElidedText(textFont, Utf8(row.text), kNewX - kNumberX - 4));
      if (row.unseen)
        for (int lower = 0; lower < 2; ++lower)
          painter.drawImage(kNewX, top + lower * kBandHeight + (kBandHeight - unseen.height()) / 2, unseen);
    }
  }
  painter.end();
  board_->SetPicture(std::move(picture));
}

void TFormChat::EnableField() {
  const bool open = LoggedIn(session_) && PassportAcceptable(options_.worldTopTen);
  message_->setEnabled(open);
  send_->setEnabled(open);
}

void TFormChat::Send() {
  const std::string typed = FieldBytes(*message_);
  if (typed.empty()) return;
  const std::optional<std::int64_t> number =
      PostChatMessage(poster_, script_, EntryOf(options_.worldTopTen), session_, typed, ChatStampNow());
  if (!number) {
    ShowNotice(QText(msg::UnableToSendAMessage), {}, {}, this);
    return;
  }
  message_->clear();
  message_->setEnabled(false);
  send_->setEnabled(false);
  refresh_->hide();
  chat_.seen.lastSeen = *number;
  ReadList();
  chat_.newest = std::max(chat_.newest, *number);
  SaveChat();
}

void TFormChat::Refresh() {
  ReadList();
  refresh_->hide();
}

void TFormChat::Tick() {
  refresh_->show();
  EnableField();
  atBottom_->setEnabled(true);
}

void TFormChat::ChooseOrder(bool atBottom) {
  chat_.seen.atBottom = atBottom;
  SaveChat();
  ReadList();
  atBottom_->setEnabled(false);
}

void TFormChat::EditPassport() {
  PlaySoundResource(QStringLiteral("WOpenFo"), false, options_.general.soundOn);
  TFormServerInfo passport(options_.worldTopTen, options_.design, this);
  passport.exec();
  EnableField();
}

void TFormChat::SaveChat() { SaveChatFile(chatFile_, ChatFileOf(chat_)); }

void TFormChat::done(int result) {
  // Without a list read the newest may be unknown (0) or behind: what was
  // seen stays seen.
  chat_.seen.lastSeen = std::max(chat_.seen.lastSeen, chat_.newest);
  QDialog::done(result);
}

void TFormChat::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintClubWindow(painter, rect(), *look_, QText(msg::ZorGamesChat), QStringLiteral("ZorGamesChat"));
}

}  // namespace mt
