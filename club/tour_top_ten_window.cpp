#include "club/tour_top_ten_window.h"

#include <QEvent>
#include <QPainter>

#include "club/club_widgets.h"
#include "club/country_flags.h"
#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "presentation/table_painter.h"

namespace mt {
namespace {

constexpr std::array<TournamentKind, 3> kKinds = {TournamentKind::Score, TournamentKind::Rating, TournamentKind::Deals};
constexpr std::array<const char*, 3> kKindNames = {"ButtonKindS", "ButtonKindR", "ButtonKindK"};
constexpr std::array<Message, 3> kKindCaptions = {msg::ScoreClub, msg::RatingClub2, msg::GamesClub};

// Row r (1-10) stands at y = 50 + 20 r; its columns.
constexpr int kRowsTop = 50, kRowStep = 20;
constexpr int kPlaceX = 72, kFlagX = 100, kSexX = 130, kNickX = 160, kCityX = 310, kValueRight = 530;
constexpr QPoint kMedalAt(280, 300);
constexpr QSize kMedalSize(64, 80);
constexpr int kButtonWidth = 120, kButtonHeight = 30;
constexpr int kButtonsTop = kTourTopTenSize.height() - 16 - kButtonHeight;

}  // namespace

TFormTourTop10::TFormTourTop10(ClubPoster& poster, TZorClient own, const DesignOptions& design, QWidget* parent)
    : QDialog(parent),
      poster_(poster),
      own_(std::move(own)),
      dark_(design.darkDesign),
      look_(std::make_unique<ClubLook>(LookOf(design, QString()))),
      ok_(MakeClubButton(this, "Button1",
                         {kTourTopTenSize.width() - 24 - kButtonWidth, kButtonsTop, kButtonWidth, kButtonHeight},
                         design)) {
  setObjectName("FormTourTop10");
  setFixedSize(kTourTopTenSize);
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    const QRect place(24 + static_cast<int>(k) * (kButtonWidth + 12), kButtonsTop, kButtonWidth, kButtonHeight);
    TZorCardsButton* button = MakeClubButton(this, kKindNames[k], place, design);
    const TournamentKind kind = kKinds[k];
    connect(button, &QPushButton::clicked, this, [this, kind] { ChooseKind(kind); });
    kinds_[k] = button;
  }
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ChooseKind(TournamentKind::Score);
  Relabel();
}

TFormTourTop10::~TFormTourTop10() = default;

void TFormTourTop10::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Relabel();
  QDialog::changeEvent(event);
}

void TFormTourTop10::showEvent(QShowEvent* event) {
  Relabel();
  QDialog::showEvent(event);
}

void TFormTourTop10::Relabel() {
  setWindowTitle(QText(msg::TournamentTopTen));
  for (std::size_t k = 0; k < kKinds.size(); ++k) kinds_[k]->setText(QText(kKindCaptions[k]));
  ok_->setText(QStringLiteral("Ok"));
  update();
}

void TFormTourTop10::ChooseKind(TournamentKind kind) {
  kind_ = kind;
  view_ = ReadTourTopView(poster_, kind_, own_);
  // The dark design's gold caption reads on blue, not on green.
  const TColorSB usual = dark_ ? DCards : DRed;
  const TColorSB chosen = dark_ ? DNavy : DGreen;
  for (std::size_t k = 0; k < kKinds.size(); ++k) kinds_[k]->SetColorSB(kKinds[k] == kind_ ? chosen : usual);
  update();
}

void TFormTourTop10::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintClubWindow(painter, rect(), *look_, QText(FixedTitle(FixedTitleId::OnlineTopTen)), QString());
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QFont font = ProgramFont("Arial", 13);
  painter.setFont(font);
  if (!view_.connected) {
    painter.setPen(look_->title);
    painter.drawText(QRect(0, kRowsTop + kRowStep, width(), 10 * kRowStep), Qt::AlignCenter, QText(msg::NoConnect));
  }
  int row = 0;
  for (const TourTopLine& line : view_.lines) {
    const int y = kRowsTop + kRowStep * ++row;
    painter.setPen(look_->text);
    painter.drawText(QRect(kPlaceX, y, kFlagX - kPlaceX, kRowStep), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(line.place) + ".");
    painter.drawImage(kFlagX, y + (kRowStep - kFlagSize.height()) / 2, CountryFlag(line.country));
    painter.drawImage(kSexX, y + 2, ProgramPicture(line.sex == 'W' ? "GSexW" : "GSexM"));
    painter.setPen(look_->value);
    painter.drawText(QRect(kNickX, y, kCityX - kNickX - 6, kRowStep), Qt::AlignLeft | Qt::AlignVCenter,
                     ElidedText(font, FromCp1251(line.nick), kCityX - kNickX - 6));
    painter.setPen(look_->text);
    painter.drawText(QRect(kCityX, y, 130, kRowStep), Qt::AlignLeft | Qt::AlignVCenter,
                     ElidedText(font, FromCp1251(line.city), 130));
    painter.setPen(look_->value);
    painter.drawText(QRect(kValueRight - 80, y, 80, kRowStep), Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromStdString(TourValueText(kind_, line.value)));
  }
  if (!view_.place) return;
  const std::string placePicture = PlacePictureName(*view_.place);
  if (!placePicture.empty()) {
    painter.drawImage(kMedalAt, ProgramPicture(QStringLiteral("GMedal")));
    painter.drawImage(kMedalAt, ProgramPicture(QString::fromStdString(placePicture)));
    return;
  }
  painter.setFont(ProgramFont("Comic Sans MS", 17, true));
  painter.setPen(look_->title);
  const QRect column(kMedalAt.x() - 100, kMedalAt.y(), kMedalSize.width() + 200, 30);
  painter.drawText(column, Qt::AlignCenter, QText(msg::YourPlace) + ":");
  painter.drawText(column.translated(0, 32), Qt::AlignCenter, QString::number(*view_.place));
}

}  // namespace mt
