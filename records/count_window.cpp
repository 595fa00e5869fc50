#include "records/count_window.h"

#include <QEvent>
#include <QLabel>
#include <QStringList>

#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "presentation/resource_library.h"
#include "records/ok_button.h"
#include "records/window_animation.h"
#include "util/cp1251.h"

namespace mt {
namespace {

// The column left of the texts: the abacus above the emblems.
constexpr int kColumn = 120;
constexpr int kTextsWidth = 460;
constexpr int kWidth = kColumn + kTextsWidth;
constexpr int kMargin = 20;
constexpr int kValueWidth = 110;
constexpr int kFirstRowTop = 56;
constexpr int kRowHeight = 28;
constexpr int kButtonTop = kFirstRowTop + 7 * kRowHeight + 14;
constexpr int kHeight = kButtonTop + 30 + 16;
const QColor kNavy(0, 0, 128);
constexpr QRect kAbacusPlace(10, 14, 100, 80);
constexpr int kEmblemSide = 64;
constexpr int kEmblemLeft = (kColumn - kEmblemSide) / 2;
constexpr int kEmblemsTop = 106;
constexpr int kEmblemGap = 14;
constexpr int kAccountSide = 48;
constexpr QRect kAccountPlace(kWidth - 10 - kAccountSide, 6, kAccountSide, kAccountSide);
// The lamp sits in the account picture's clear top right quarter.
constexpr QRect kLampPlace(24, 0, 24, 24);

constexpr std::array<Message, 7> kRowNames = {msg::GeneralNumberOfGame, msg::NumberOfRoundInACurrent,
                                              msg::TheInitialScore,     msg::TheCurrentScore,
                                              msg::TheGeneralScore,     msg::TheInitialRating,
                                              msg::TheCurrentRating};

Message LabelOf(BalloonLabel label) {
  switch (label) {
    case BalloonLabel::GeneralNumberOfGame:
      return msg::GeneralNumberOfGame;
    case BalloonLabel::RoundInCycle:
      return msg::NumberOfRoundInACurrent;
    case BalloonLabel::RoundInSession:
      return msg::NumberOfRoundInACurrentClub;
  }
  return msg::GeneralNumberOfGame;
}

// The emblems of a kind of game, light or in the dark design's neon; a club
// account game shows "A" and "B": the key and the member's badge.
QStringList EmblemsOf(CountGame game, bool dark) {
  const QString look = dark ? QStringLiteral("Gif") : QStringLiteral("GClub");
  switch (game) {
    case CountGame::Computer:
      return {look + 'C', look + 'F'};
    case CountGame::Network:
      return {look + 'G'};
    case CountGame::Tournament:
      return {look + 'E'};
    case CountGame::ClubAccount:
      return {look + 'A', look + 'B'};
  }
  return {};
}

QPixmap PictureOf(const QString& name) {
  QImage picture;
  return LoadLibraryImage(name, QString(), picture) ? QPixmap::fromImage(picture) : QPixmap();
}

}  // namespace

DealBalloonText DealBalloonTexts(CountGame game, const GameStanding& standing) {
  QStringList lines;
  for (const BalloonLine& line : DealBalloonLines(game, standing))
    lines << QText(LabelOf(line.label)) + ' ' + QString::fromStdString(line.value);
  return {QText(msg::CurrentGame), lines.join('\n')};
}

QString CountCaption(std::string_view playerName) {
  const auto end = playerName.find_last_not_of(' ');
  const std::string_view name = end == std::string_view::npos ? std::string_view() : playerName.substr(0, end + 1);
  return QText(msg::Player) + QStringLiteral(":  ") + QText(Cp1251ToUtf8(name));
}

TFormCount::TFormCount(std::string_view playerName, const TCount& count, CountGame game, const DesignOptions& design,
                       bool animate, QWidget* parent)
    : QDialog(parent),
      playerName_(playerName),
      title_(new QLabel(this)),
      abacus_(new QLabel(this)),
      clubs_{new QLabel(this), new QLabel(this)},
      account_(new QLabel(this)),
      ok_(new TZorCardsButton(this)) {
  setObjectName("FormCount");
  setFixedSize(kWidth, kHeight);
  title_->setObjectName("Label1");
  // Centred over the texts, clear of the account picture.
  title_->setGeometry(kColumn + kAccountSide + 12, 14, kTextsWidth - 2 * (kAccountSide + 12), 30);
  title_->setAlignment(Qt::AlignCenter);
  title_->setFont(ProgramFont("Arial", 18, true));
  const std::array<const std::string*, 7> values = {&count.konAll, &count.konCur, &count.scoBeg, &count.scoCur,
                                                    &count.scoAll, &count.reiBeg, &count.reiCur};
  QPalette valuePalette = palette();
  valuePalette.setColor(QPalette::WindowText, kNavy);
  for (std::size_t row = 0; row < names_.size(); ++row) {
    const QString number = QString::number(row + 1);
    const int top = kFirstRowTop + static_cast<int>(row) * kRowHeight;
    names_[row] = new QLabel(this);
    names_[row]->setObjectName("Label" + number + 'a');
    names_[row]->setGeometry(kColumn + kMargin, top, kTextsWidth - 2 * kMargin - kValueWidth, kRowHeight);
    names_[row]->setFont(ProgramFont("Arial", 14));
    values_[row] = new QLabel(QText(*values[row]), this);
    values_[row]->setObjectName("Label" + number + 'b');
    values_[row]->setGeometry(kWidth - kMargin - kValueWidth, top, kValueWidth, kRowHeight);
    values_[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    values_[row]->setFont(ProgramFont("Courier New", 15, true));
    values_[row]->setPalette(valuePalette);
  }
  abacus_->setObjectName("ImageCount");
  abacus_->setGeometry(kAbacusPlace);
  PlayAnimation(*abacus_, QStringLiteral("GGenCount"), animate);
  const QStringList emblems = EmblemsOf(game, design.darkDesign);
  // One emblem stands where two would meet.
  int top = emblems.size() == 1 ? kEmblemsTop + (kEmblemSide + kEmblemGap) / 2 : kEmblemsTop;
  for (std::size_t k = 0; k < clubs_.size(); ++k) {
    clubs_[k]->setObjectName(QStringLiteral("ImageClub%1").arg(k + 1));
    clubs_[k]->setGeometry(kEmblemLeft, top, kEmblemSide, kEmblemSide);
    top += kEmblemSide + kEmblemGap;
    if (k < static_cast<std::size_t>(emblems.size()))
      PlayAnimation(*clubs_[k], emblems[static_cast<qsizetype>(k)], animate);
    else
      clubs_[k]->hide();
  }
  // No club account exists yet, so the player is never logged in to one.
  account_->setObjectName("ImageAccount");
  account_->setGeometry(kAccountPlace);
  account_->setPixmap(PictureOf(QStringLiteral("Account48")));
  auto* lamp = new QLabel(account_);
  lamp->setObjectName("ImageLamp");
  lamp->setGeometry(kLampPlace);
  lamp->setPixmap(PictureOf(QStringLiteral("LampR24")));
  ok_->setGeometry((kWidth - 120) / 2, kButtonTop, 120, 30);
  MakeOkButton(*ok_, *this, design);
  Relabel();
}

void TFormCount::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Relabel();
  QDialog::changeEvent(event);
}

void TFormCount::showEvent(QShowEvent* event) {
  Relabel();
  QDialog::showEvent(event);
}

void TFormCount::Relabel() {
  setWindowTitle(CountCaption(playerName_));
  title_->setText(QText(msg::InformationAboutGame));
  for (std::size_t row = 0; row < names_.size(); ++row) names_[row]->setText(QText(kRowNames[row]));
  ok_->setText(QStringLiteral("&Ok"));
}

}  // namespace mt
