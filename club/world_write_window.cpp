#include "club/world_write_window.h"

#include <QEvent>
#include <QPainter>

#include "club/club_widgets.h"
#include "club/countries.h"
#include "club/country_flags.h"
#include "club/passport_checks.h"
#include "club/passport_window.h"
#include "club/results_requests.h"
#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "presentation/notice_window.h"

namespace mt {
namespace {

constexpr int kLabelLeft = 40, kValueLeft = 210, kRowsTop = kClubHeaderHeight + 20, kRowHeight = 34;
constexpr int kButtonWidth = 120, kButtonHeight = 30, kButtonGap = 16;
constexpr int kButtonsTop = kWorldWriteWindowSize.height() - 16 - kButtonHeight;
constexpr int kButtonsLeft = (kWorldWriteWindowSize.width() - 3 * kButtonWidth - 2 * kButtonGap) / 2;

QRect ButtonPlace(int k) {
  return {kButtonsLeft + k * (kButtonWidth + kButtonGap), kButtonsTop, kButtonWidth, kButtonHeight};
}

}  // namespace

TFormServerWrite::TFormServerWrite(ClubPoster& poster, std::string script, Options& options, std::int64_t score,
                                   std::string gameToken, QWidget* parent)
    : QDialog(parent),
      poster_(poster),
      script_(std::move(script)),
      options_(options),
      score_(score),
      gameToken_(std::move(gameToken)),
      look_(std::make_unique<ClubLook>(LookOf(options.design, QString()))),
      send_(MakeClubButton(this, "Button3", ButtonPlace(0), options.design)),
      passport_(MakeClubButton(this, "Button2", ButtonPlace(1), options.design)),
      close_(MakeClubButton(this, "Button1", ButtonPlace(2), options.design)) {
  setObjectName("FormServerWrite");
  setFixedSize(kWorldWriteWindowSize);
  connect(send_, &QPushButton::clicked, this, [this] { Send(); });
  connect(passport_, &QPushButton::clicked, this, [this] { EditPassport(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  Relabel();
}

TFormServerWrite::~TFormServerWrite() = default;

void TFormServerWrite::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Relabel();
  QDialog::changeEvent(event);
}

void TFormServerWrite::showEvent(QShowEvent* event) {
  Relabel();
  QDialog::showEvent(event);
}

void TFormServerWrite::Relabel() {
  setWindowTitle(QText(msg::WorldTopTen));
  send_->setText(QText(msg::Send));
  passport_->setText(QText(msg::Passport));
  close_->setText(QText(msg::Close));
  Refresh();
}

void TFormServerWrite::Refresh() {
  send_->setEnabled(!place_ && PassportAcceptable(options_.worldTopTen));
  update();
}

void TFormServerWrite::Send() {
  place_ = WriteScore(poster_, script_, kWindowsTable, EntryOf(options_.worldTopTen), score_, gameToken_);
  Refresh();
  if (!place_) ShowNotice(QText(msg::UnableToWriteTheResultOf), {}, {}, this);
}

void TFormServerWrite::EditPassport() {
  TFormServerInfo passport(options_.worldTopTen, options_.design, this);
  passport.exec();
  Refresh();
}

void TFormServerWrite::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintClubWindow(painter, rect(), *look_, QText(msg::WorldTopTen), QString());
  painter.setRenderHint(QPainter::TextAntialiasing);
  const WorldTopTen& passport = options_.worldTopTen;
  const Country& country = CountryAt(ParseCountryCode(passport.countryCode));
  struct Row {
    Message label;
    QString value;
  };
  std::vector<Row> rows = {
      {msg::Nick, FromCp1251(passport.nick)},
      {msg::Country, QText(CountryName(country, CurrentLanguage()))},
      {msg::City, FromCp1251(passport.city)},
      {msg::YourScore, QString::number(score_)},
  };
  if (place_) rows.push_back({msg::YourPlace, QString::number(*place_)});
  const QFont label = ProgramFont("Comic Sans MS", 15);
  const QFont value = ProgramFont("Comic Sans MS", 15, true);
  int y = kRowsTop;
  for (const Row& row : rows) {
    const QRect line(kLabelLeft, y, kWorldWriteWindowSize.width() - 2 * kLabelLeft, kRowHeight);
    painter.setFont(label);
    painter.setPen(look_->text);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QText(row.label) + ":");
    painter.setFont(value);
    painter.setPen(row.label == msg::YourPlace ? look_->title : look_->value);
    int left = kValueLeft;
    if (row.label == msg::Country) {
      painter.drawImage(left, y + (kRowHeight - kFlagSize.height()) / 2, CountryFlag(passport.countryCode));
      left += kFlagSize.width() + 8;
    }
    painter.drawText(QRect(left, y, line.right() - left, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, row.value);
    y += kRowHeight;
  }
}

}  // namespace mt
