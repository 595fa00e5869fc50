#include "club/world_read_window.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include "club/club_widgets.h"
#include "club/country_flags.h"
#include "club/passport_window.h"
#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "records/window_animation.h"

namespace mt {
namespace {

constexpr int kButtonLeft = 48, kButtonWidth = 236, kButtonHeight = 30, kButtonStep = 40;
constexpr int kButtonsTop = kClubHeaderHeight + 14;
constexpr int kKindsTop = kButtonsTop + kWorldTables * kButtonStep + 12;
constexpr QRect kPicturePlace(296, kClubHeaderHeight + 8, 492, kWorldReadWindowSize.height() - kClubHeaderHeight - 20);
constexpr int kBottomTop = kWorldReadWindowSize.height() - 12 - kButtonHeight;
constexpr QSize kStarSize(32, 32);
constexpr std::array<TournamentKind, 3> kKinds = {TournamentKind::Score, TournamentKind::Rating, TournamentKind::Deals};
constexpr std::array<const char*, 3> kKindNames = {"ButtonKindS", "ButtonKindR", "ButtonKindK"};

// The columns of a table and its rows.
constexpr int kPlaceX = 8, kFlagX = 52, kNickX = 74, kCityX = 236, kValueRight = 482;
constexpr int kTitleHeight = 30, kHeadHeight = 24, kRowHeight = 21;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

bool ShowsCity(WorldTable table) { return table != WorldTable::LocalWithPc && table != WorldTable::LocalNet; }

}  // namespace

TFormServerRead::TFormServerRead(ClubPoster& poster, std::string script, const ClubSession& session, Options& options,
                                 std::string programFolder, WorldTable opening, QWidget* parent)
    : QDialog(parent),
      poster_(poster),
      script_(std::move(script)),
      session_(session),
      options_(options),
      programFolder_(std::move(programFolder)),
      table_(opening),
      look_(std::make_unique<ClubLook>(LookOf(options.design, QString()))),
      star_(new QLabel(this)),
      picture_(new PagePicture(this, "Image1")),
      passport_(MakeClubButton(this, "Button2", {kButtonLeft, kBottomTop, 112, kButtonHeight}, options.design)),
      close_(MakeClubButton(this, "Button1", {kButtonLeft + 124, kBottomTop, 112, kButtonHeight}, options.design)) {
  setObjectName("FormServerRead");
  setFixedSize(kWorldReadWindowSize);
  for (int k = 0; k < kWorldTables; ++k) {
    const QRect place(kButtonLeft, kButtonsTop + k * kButtonStep, kButtonWidth, kButtonHeight);
    TZorCardsButton* button = MakeClubButton(this, "ButtonTable" + QString::number(k + 1), place, options.design);
    button->setFont(ProgramFont("Arial", 11, true));
    const auto table = static_cast<WorldTable>(k + 1);
    connect(button, &QPushButton::clicked, this, [this, table] { ChooseTable(table); });
    tableButtons_[static_cast<std::size_t>(k)] = button;
  }
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    const int width = (kButtonWidth - 16) / 3;
    const QRect place(kButtonLeft + static_cast<int>(k) * (width + 8), kKindsTop, width, kButtonHeight);
    TZorCardsButton* button = MakeClubButton(this, kKindNames[k], place, options.design);
    button->setFont(ProgramFont("Arial", 11, true));
    const TournamentKind kind = kKinds[k];
    connect(button, &QPushButton::clicked, this, [this, kind] { ChooseKind(kind); });
    kindButtons_[k] = button;
  }
  star_->setObjectName("ImageStar");
  PlayAnimation(*star_, QStringLiteral("StarG0"), options.general.gifAnimation);
  picture_->setGeometry(kPicturePlace);
  connect(passport_, &QPushButton::clicked, this, [this] { EditPassport(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  Relabel();
  ReadTable();
}

TFormServerRead::~TFormServerRead() = default;

void TFormServerRead::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Relabel();
  QDialog::changeEvent(event);
}

void TFormServerRead::showEvent(QShowEvent* event) {
  Relabel();
  QDialog::showEvent(event);
}

void TFormServerRead::Relabel() {
  setWindowTitle(QText(msg::WorldTopTen));
  for (int k = 0; k < kWorldTables; ++k)
    tableButtons_[static_cast<std::size_t>(k)]->setText(QText(WorldTableTitle(static_cast<WorldTable>(k + 1))));
  for (std::size_t k = 0; k < kKinds.size(); ++k)
    kindButtons_[k]->setText(QText(ValueHeadOf(WorldTable::Tournament, kKinds[k])));
  passport_->setText(QText(msg::Passport));
  close_->setText(QText(msg::Close));
  MarkChoice();
  PaintTable();
  update();
}

void TFormServerRead::ChooseTable(WorldTable table) {
  table_ = table;
  ReadTable();
}

void TFormServerRead::ChooseKind(TournamentKind kind) {
  kind_ = kind;
  ReadTable();
}

void TFormServerRead::ReadTable() {
  std::optional<WorldReader> member;
  if (LoggedIn(session_)) member = WorldReader{session_.member.nick, session_.member.city};
  const WorldReader passport{options_.worldTopTen.nick, options_.worldTopTen.city};
  view_ = ReadWorldTable(poster_, script_, table_, kind_, member, passport, programFolder_);
  MarkChoice();
  PaintTable();
}

void TFormServerRead::MarkChoice() {
  // The dark design's gold caption reads on blue, not on green.
  const TColorSB usual = options_.design.darkDesign ? DCards : DRed;
  const TColorSB chosen = options_.design.darkDesign ? DNavy : DGreen;
  for (int k = 0; k < kWorldTables; ++k)
    tableButtons_[static_cast<std::size_t>(k)]->SetColorSB(k + 1 == static_cast<int>(table_) ? chosen : usual);
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    kindButtons_[k]->setVisible(table_ == WorldTable::Tournament);
    kindButtons_[k]->SetColorSB(kKinds[k] == kind_ ? chosen : usual);
  }
  const QRect chosenPlace = tableButtons_[static_cast<std::size_t>(table_) - 1]->geometry();
  star_->setGeometry(QRect(QPoint(8, chosenPlace.center().y() - kStarSize.height() / 2), kStarSize));
}

void TFormServerRead::PaintTable() {
  QImage picture(picture_->size(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(QPen(look_->title, 1.5));
  painter.setBrush(look_->ground.lighter(options_.design.darkDesign ? 160 : 104));
  painter.drawRoundedRect(QRectF(picture.rect()).adjusted(1, 1, -1, -1), 8, 8);
  painter.setFont(ProgramFont("Comic Sans MS", 16, true));
  painter.drawText(QRect(0, 4, picture.width(), kTitleHeight), Qt::AlignCenter, QText(WorldTableTitle(table_)));
  if (!view_.connected) {
    painter.drawText(picture.rect(), Qt::AlignCenter, QText(msg::NoConnect));
    painter.end();
    picture_->SetPicture(std::move(picture));
    return;
  }
  // The local tables have neither flags nor cities: their names take the room.
  const bool city = ShowsCity(table_);
  const int nickX = city ? kNickX : kFlagX;
  const QFont head = ProgramFont("Comic Sans MS", 13, true);
  const QFont font = ProgramFont("Arial", 13);
  const int nickWidth = (city ? kCityX : kValueRight - 90) - nickX - 6;
  int y = kTitleHeight + 6;
  painter.setFont(head);
  painter.setPen(look_->text);
  painter.drawText(QRect(nickX, y, nickWidth, kHeadHeight), Qt::AlignVCenter, QText(msg::Nick));
  if (city) painter.drawText(QRect(kCityX, y, 150, kHeadHeight), Qt::AlignVCenter, QText(msg::City));
  painter.drawText(QRect(kValueRight - 120, y, 120, kHeadHeight), Qt::AlignRight | Qt::AlignVCenter,
                   QText(ValueHeadOf(table_, kind_)));
  y += kHeadHeight;
  painter.drawLine(kPlaceX, y, kValueRight, y);
  const auto drawLines = [&](const std::vector<WorldLine>& lines) {
    painter.setFont(font);
    for (const WorldLine& line : lines) {
      const QColor colour = line.own ? QColor(220, 20, 20) : look_->value;
      painter.setPen(look_->text);
      painter.drawText(QRect(kPlaceX, y, 42, kRowHeight), Qt::AlignVCenter, Utf8(line.place));
      if (!line.country.empty())
        painter.drawImage(kFlagX, y + (kRowHeight - kFlagSize.height()) / 2, CountryFlag(line.country));
      painter.setPen(colour);
      painter.drawText(QRect(nickX, y, nickWidth, kRowHeight), Qt::AlignVCenter,
                       ElidedText(font, Utf8(line.nick), nickWidth));
      painter.setPen(line.own ? colour : look_->text);
      if (city)
        painter.drawText(QRect(kCityX, y, 150, kRowHeight), Qt::AlignVCenter, ElidedText(font, Utf8(line.city), 150));
      painter.setPen(colour);
      painter.drawText(QRect(kValueRight - 90, y, 90, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                       Utf8(line.value));
      y += kRowHeight;
    }
  };
  y += 2;
  drawLines(view_.lines);
  const bool scoreTable = table_ == WorldTable::AccountScore || table_ == WorldTable::WindowsScore ||
                          table_ == WorldTable::AndroidScore;
  if (scoreTable) {
    y = kTitleHeight + 6 + kHeadHeight + 4 + 10 * kRowHeight + 4;
    painter.setFont(head);
    painter.setPen(look_->title);
    const QString games = view_.games ? QString::number(*view_.games) : QText(msg::NoConnect);
    painter.drawText(QRect(kPlaceX, y, kValueRight - kPlaceX, kHeadHeight), Qt::AlignCenter,
                     QText(msg::NumberOfGames) + ": " + games);
    y += kHeadHeight + 2;
    painter.drawLine(kPlaceX, y, kValueRight, y);
    y += 4;
    if (view_.around) {
      drawLines(*view_.around);
    } else if (table_ != WorldTable::AccountScore || LoggedIn(session_)) {
      painter.setFont(head);
      painter.drawText(QRect(kPlaceX, y, kValueRight - kPlaceX, 5 * kRowHeight), Qt::AlignCenter,
                       QText(msg::NoConnect));
    }
  }
  painter.end();
  picture_->SetPicture(std::move(picture));
}

void TFormServerRead::EditPassport() {
  TFormServerInfo passport(options_.worldTopTen, options_.design, this);
  passport.exec();
  ReadTable();
}

void TFormServerRead::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintClubWindow(painter, rect(), *look_, QText(msg::WorldTopTen), QString());
}

}  // namespace mt
