#include "records/count_window.h"

#include <QEvent>
#include <QLabel>
#include <QStringList>

#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "records/ok_button.h"
#include "util/cp1251.h"

namespace mt {
namespace {

constexpr int kWidth = 460;
constexpr int kMargin = 20;
constexpr int kValueWidth = 110;
constexpr int kFirstRowTop = 56;
constexpr int kRowHeight = 28;
constexpr int kButtonTop = kFirstRowTop + 7 * kRowHeight + 14;
constexpr int kHeight = kButtonTop + 30 + 16;
const QColor kNavy(0, 0, 128);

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

}  // namespace

DealBalloonText DealBalloonTexts(CountGame game, std::int64_t dealNumber) {
  QStringList lines;
  for (const BalloonLine& line : DealBalloonLines(game, dealNumber))
    lines << QText(LabelOf(line.label)) + ' ' + QString::fromStdString(line.value);
  return {QText(msg::CurrentGame), lines.join('\n')};
}

QString CountCaption(std::string_view playerName) {
  const auto end = playerName.find_last_not_of(' ');
  const std::string_view name = end == std::string_view::npos ? std::string_view() : playerName.substr(0, end + 1);
  return QText(msg::Player) + QStringLiteral(":  ") + QText(Cp1251ToUtf8(name));
}

TFormCount::TFormCount(std::string_view playerName, const TCount& count, const DesignOptions& design,
                       QWidget* parent)
    : QDialog(parent), playerName_(playerName), title_(new QLabel(this)), ok_(new TZorCardsButton(this)) {
  setObjectName("FormCount");
  setFixedSize(kWidth, kHeight);
  title_->setObjectName("Label1");
  title_->setGeometry(0, 14, kWidth, 30);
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
    names_[row]->setGeometry(kMargin, top, kWidth - 2 * kMargin - kValueWidth, kRowHeight);
    names_[row]->setFont(ProgramFont("Arial", 14));
    values_[row] = new QLabel(QText(*values[row]), this);
    values_[row]->setObjectName("Label" + number + 'b');
    values_[row]->setGeometry(kWidth - kMargin - kValueWidth, top, kValueWidth, kRowHeight);
    values_[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    values_[row]->setFont(ProgramFont("Courier New", 15, true));
    values_[row]->setPalette(valuePalette);
  }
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
