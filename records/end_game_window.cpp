#include "records/end_game_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QMovie>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "presentation/resource_library.h"
#include "records/ok_button.h"
#include "records/window_animation.h"
#include "util/sound.h"

namespace mt {
namespace {

const QString kFace = QString::fromLatin1(kEndGameFace);
// The column right of the picture: the animation above the emblem and the medal.
constexpr QRect kAnimationPlace(kEndGamePictureWidth + 15, 14, 120, 120);
constexpr QRect kClubPlace(kEndGamePictureWidth + 8, 150, 64, 64);
constexpr QRect kMedalPlace(kEndGamePictureWidth + 78, 142, 64, 80);
constexpr int kLoneClubShift = kAnimationPlace.center().x() - kClubPlace.center().x();
constexpr int kColumnBottom = 232;
constexpr int kClientWidth = kEndGamePictureWidth + 150;
constexpr QSize kZorsSize(80, 80);
constexpr QSize kAccountSize(32, 32);
constexpr int kAmountWidth = 96;
constexpr int kRewardGap = 10;
const QColor kAmountColour(220, 30, 30);
const QColor kAmountDarkColour(255, 200, 40);

// Where a line too long for its box breaks: at the blank nearest its
// middle, so that the two halves are alike. A text without blanks is left
// to the painter's own wrapping.
QString Balanced(const QString& text) {
  const qsizetype middle = text.size() / 2;
  qsizetype best = -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' && (best < 0 || std::abs(i - middle) < std::abs(best - middle))) best = i;
  }
  if (best < 0) return text;
  QString broken = text;
  broken[best] = '\n';
  return broken;
}

// Measured on the picture itself and in fractions of a pixel, with a pixel
// to spare: a line measured as just fitting may still be wrapped when drawn.
bool Fits(const QFont& font, const QString& text, QSize room, QPaintDevice* device) {
  const QFontMetricsF metrics(font, device);
  const QStringList rows = text.split('\n');
  qreal widest = 0;
  for (const QString& row : rows) widest = std::max(widest, metrics.horizontalAdvance(row));
  return widest + 2 <= room.width() && rows.size() * metrics.lineSpacing() <= room.height();
}

// The text at its size, or smaller down to three quarters of it when it is
// too long for its box; then on two balanced rows; what still does not fit
// wraps where it must.
void DrawLine(QPainter& painter, const EndGameLine& line) {
  const QRect box = line.box.adjusted(kEndGameTextPadding, 0, -kEndGameTextPadding, 0);
  const int least = line.size * 3 / 4;
  QString text = line.text;
  QFont font = ProgramFont(kFace, least, true);
  for (const QString& candidate : {line.text, Balanced(line.text)}) {
    int size = line.size;
    while (size > least && !Fits(ProgramFont(kFace, size, true), candidate, box.size(), painter.device())) --size;
    if (Fits(ProgramFont(kFace, size, true), candidate, box.size(), painter.device())) {
      text = candidate;
      font = ProgramFont(kFace, size, true);
      break;
    }
  }
  painter.setFont(font);
  painter.setPen(line.colour);
  painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

// The light design's ground: warm paper, and left of the lines a strip of
// the four suits in the colour of the result.
void PaintLightGround(QPainter& painter, QSize size, const QColor& colour) {
  QLinearGradient paper(0, 0, 0, size.height());
  paper.setColorAt(0, QColor(255, 250, 232));
  paper.setColorAt(1, QColor(242, 226, 190));
  painter.setPen(QPen(QColor(190, 150, 70), 2));
  painter.setBrush(paper);
  painter.drawRoundedRect(QRectF(3, 3, size.width() - 6, size.height() - 6), 10, 10);
  const QRectF strip(12, 12, 30, size.height() - 24);
  QColor band = colour;
  band.setAlpha(40);
  painter.setPen(Qt::NoPen);
  painter.setBrush(band);
  painter.drawRoundedRect(strip, 8, 8);
  painter.setFont(ProgramFont(QStringLiteral("Arial"), 20, true));
  const QString suits[] = {QStringLiteral("\u2660"), QStringLiteral("\u2665"), QStringLiteral("\u2666"),
                           QStringLiteral("\u2663")};
  const double step = strip.height() / 4;
  for (int k = 0; k < 4; ++k) {
    painter.setPen(k == 1 || k == 2 ? QColor(200, 30, 40) : QColor(30, 30, 50));
    painter.drawText(QRectF(strip.left(), strip.top() + k * step, strip.width(), step), Qt::AlignCenter, suits[k]);
  }
}

// The dark design's ground: black, with a thin gold frame round the lines.
void PaintDarkGround(QPainter& painter, QSize size) {
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::black);
  painter.setPen(QPen(QColor(200, 175, 50), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(4, 4, kEndGameTextRight, size.height() - 8), 8, 8);
}

// The result's animation: played once up to its stop frame and held there,
// or looping; without animation it stands on its still frame.
void PlayResultAnimation(QLabel& label, const EndGameShow& show, bool animate) {
  QMovie* movie = PlayAnimation(label, show.animation, false);
  if (!movie) return;
  if (!animate) {
    movie->jumpToFrame(show.stillFrame);
    return;
  }
  if (show.stopFrame) {
    const int stop = *show.stopFrame;
    QObject::connect(movie, &QMovie::frameChanged, movie, [movie, stop](int frame) {
      if (frame == stop) movie->setPaused(true);
    });
  }
  movie->start();
}

QPixmap ScaledPicture(const QString& name, QSize size) {
  QImage image;
  if (name.isEmpty() || !LoadLibraryImage(name, QString(), image)) return {};
  if (image.size() != size) image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return QPixmap::fromImage(image);
}

// The medal with the place's number laid over it; nothing without the medal.
QPixmap MedalWithPlace(const QString& medalName, const QString& placeName) {
  QImage medal;
  if (medalName.isEmpty() || !LoadLibraryImage(medalName, QString(), medal)) return {};
  medal = medal.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage number;
  if (LoadLibraryImage(placeName, QString(), number)) {
    QPainter painter(&medal);
    painter.drawImage(0, 0, number);
  }
  return QPixmap::fromImage(medal);
}

QLabel* NamedLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

TFormEndGame::TFormEndGame(const EndGameResult& result, const DesignOptions& design, bool animate, bool soundOn,
                           QWidget* parent)
    : QDialog(parent),
      result_(result),
      design_(design),
      soundOn_(soundOn),
      show_(EndGameShowFor(result, design.darkDesign)),
      image_(NamedLabel(this, "Image1")),
      animation_(NamedLabel(this, "RxGIFAn1")),
      club_(NamedLabel(this, "ImageClub")),
      medal_(NamedLabel(this, "ImageMedal")),
      zors_(NamedLabel(this, "ImageZors")),
      amount_(NamedLabel(this, "LabelAmount")),
      zorsMark_(NamedLabel(this, "ImageZorsT")),
      account_(NamedLabel(this, "ImageAccount")),
      ok_(new TZorCardsButton(this)) {
  setObjectName("FormEndGame");
  if (design.darkDesign) {
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, QColor(255, 255, 0));
    setPalette(dark);
    setAutoFillBackground(true);
  }
  const int buttonTop = std::max(show_.pictureHeight, kColumnBottom) + 10;
  setFixedSize(kClientWidth, buttonTop + 30 + 12);
  image_->setGeometry(0, 0, kEndGamePictureWidth, show_.pictureHeight);
  animation_->setGeometry(kAnimationPlace);
  // Without a medal the emblem stands alone under the animation.
  club_->setGeometry(show_.medal.isEmpty() ? kClubPlace.translated(kLoneClubShift, 0) : kClubPlace);
  medal_->setGeometry(kMedalPlace);
  PlayResultAnimation(*animation_, show_, animate);
  PlayAnimation(*club_, show_.club, animate);
  medal_->setPixmap(MedalWithPlace(show_.medal, show_.place));
  PlaceReward();
  ok_->setGeometry((kClientWidth - 120) / 2, buttonTop, 120, 30);
  MakeOkButton(*ok_, *this, design);
  Relabel();
}

void TFormEndGame::PlaceReward() {
  for (QLabel* label : {zors_, amount_, zorsMark_, account_}) label->setVisible(show_.reward > 0);
  if (show_.reward <= 0) return;
  const QRect band = show_.rewardBand;
  const int width = 2 * kZorsSize.width() + kAmountWidth + kAccountSize.width() + 3 * kRewardGap;
  int x = band.left() + (band.width() - width) / 2;
  const int middle = band.center().y();
  zors_->setGeometry(QRect(QPoint(x, middle - kZorsSize.height() / 2), kZorsSize));
  zors_->setPixmap(ScaledPicture(show_.zorsPictures.value(0), kZorsSize));
  x += kZorsSize.width() + kRewardGap;
  amount_->setGeometry(x, middle - 30, kAmountWidth, 60);
  amount_->setAlignment(Qt::AlignCenter);
  amount_->setFont(ProgramFont(kFace, 44, true));
  QPalette digits = amount_->palette();
  digits.setColor(QPalette::WindowText, design_.darkDesign ? kAmountDarkColour : kAmountColour);
  amount_->setPalette(digits);
  amount_->setText(QString::number(show_.reward));
  x += kAmountWidth + kRewardGap;
  zorsMark_->setGeometry(QRect(QPoint(x, middle - kZorsSize.height() / 2), kZorsSize));
  zorsMark_->setPixmap(ScaledPicture(show_.zorsPictures.value(1), kZorsSize));
  x += kZorsSize.width() + kRewardGap;
  account_->setGeometry(QRect(QPoint(x, middle - kAccountSize.height() / 2), kAccountSize));
  account_->setPixmap(ScaledPicture(show_.account, kAccountSize));
}

void TFormEndGame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Relabel();
  QDialog::changeEvent(event);
}

void TFormEndGame::showEvent(QShowEvent* event) {
  Relabel();
  QDialog::showEvent(event);
  if (soundPlayed_) return;
  soundPlayed_ = true;
  PlaySoundResource(show_.sound, false, soundOn_);
}

void TFormEndGame::Relabel() {
  show_ = EndGameShowFor(result_, design_.darkDesign);
  setWindowTitle(QText(msg::TheCompletionOfGame));
  ok_->setText(QStringLiteral("&Ok"));
  PaintPicture();
}

void TFormEndGame::PaintPicture() {
  const QSize size(kEndGamePictureWidth, show_.pictureHeight);
  picture_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
  picture_.fill(palette().color(QPalette::Window));
  QPainter painter(&picture_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (design_.darkDesign)
    PaintDarkGround(painter, size);
  else
    PaintLightGround(painter, size, show_.lines.front().colour);
  for (const EndGameLine& line : show_.lines) DrawLine(painter, line);
  painter.end();
  image_->setPixmap(QPixmap::fromImage(picture_));
}

}  // namespace mt
