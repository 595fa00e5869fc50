#include "records/top_ten_window.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "presentation/resource_library.h"
#include "records/ok_button.h"
#include "records/window_animation.h"

namespace mt {
namespace {

constexpr int kTextHeight = 30;
constexpr int kFontSize = 18;
// A face with Cyrillic letters of its own, so that a Russian name on the
// scroll keeps the size and look of the Latin ones.
const QString kScrollFace = QStringLiteral("Times New Roman");
constexpr int kButtonTop = kTopTenPictureHeight + 8;
constexpr int kClientHeight = kButtonTop + 30 + 12;
// The column right of the scroll: the cup level with the title, the
// emblem as far above the lower roll as the cup is below the upper one.
constexpr int kColumnWidth = 120;
constexpr int kClientWidth = kTopTenPictureWidth + kColumnWidth;
constexpr QRect kTrophyPlace(kTopTenPictureWidth + 10, 56, 100, 100);
constexpr QRect kClubPlace(kTopTenPictureWidth + 28, kTopTenPictureHeight - 106 - 32, 64, 64);
const QColor kMaroon(128, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kNavy(0, 0, 128);

// The scroll the places are written on, for when the program's own picture
// is not there: a sheet of parchment between two rolled ends.
QImage PlainScroll() {
  QImage scroll(kTopTenPictureWidth, kTopTenPictureHeight, QImage::Format_ARGB32_Premultiplied);
  scroll.fill(Qt::transparent);
  QPainter painter(&scroll);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF sheet(30, 62, kTopTenPictureWidth - 60, kTopTenPictureHeight - 80);
  QLinearGradient paper(sheet.topLeft(), sheet.topRight());
  paper.setColorAt(0, QColor(226, 200, 150));
  paper.setColorAt(0.5, QColor(250, 236, 200));
  paper.setColorAt(1, QColor(226, 200, 150));
  painter.setPen(QPen(QColor(150, 110, 60), 1.5));
  painter.setBrush(paper);
  painter.drawRect(sheet);
  for (const double y : {sheet.top() - 14, sheet.bottom() - 6}) {
    const QRectF roll(sheet.left() - 16, y, sheet.width() + 32, 24);
    QLinearGradient wood(roll.topLeft(), roll.bottomLeft());
    wood.setColorAt(0, QColor(240, 214, 160));
    wood.setColorAt(0.5, QColor(196, 150, 90));
    wood.setColorAt(1, QColor(130, 90, 40));
    painter.setBrush(wood);
    painter.drawRoundedRect(roll, 12, 12);
  }
  return scroll;
}

}  // namespace

std::vector<TopTenText> TopTenTexts(const std::optional<TopTenPlaces>& places, bool netList) {
  const int centred = Qt::AlignHCenter | Qt::AlignTop;
  const int left = Qt::AlignLeft | Qt::AlignTop;
  const int right = Qt::AlignRight | Qt::AlignTop;
  const QString title = QText(FixedTitle(netList ? FixedTitleId::NetGames : FixedTitleId::LocalGamesWithPc));
  std::vector<TopTenText> texts = {
      {title, QRect(0, 85, kTopTenPictureWidth, kTextHeight), centred, kMaroon, true},
      {QText(msg::TopTen), QRect(70, 120, 160, kTextHeight), centred, kMaroon, false},
      {QText(msg::Score), QRect(250, 120, 150, kTextHeight), centred, kMaroon, false},
  };
  if (!places) return texts;
  for (int p = 1; p <= kTopTenLines; ++p) {
    const TopTenPlace& place = (*places)[static_cast<std::size_t>(p - 1)];
    const int y = 150 + 33 * (p - 1);
    const QColor colour = p <= 3 ? kRed : kNavy;
    texts.push_back({QString::number(p) + '.', QRect(70, y, 25, kTextHeight), left, colour, false});
    texts.push_back({QText(place.name), QRect(95, y, 215, kTextHeight), left, colour, false});
    texts.push_back({QText(place.score), QRect(300, y, 80, kTextHeight), right, colour, false});
  }
  return texts;
}

TFormTopTen::TFormTopTen(const std::string& playerListPath, bool netList, const DesignOptions& design, bool animate,
                         QWidget* parent)
    : QDialog(parent),
      places_(ReadTopTen(playerListPath)),
      netList_(netList),
      image_(new QLabel(this)),
      trophy_(new QLabel(this)),
      club_(new QLabel(this)),
      ok_(new TZorCardsButton(this)) {
  setObjectName("FormTopTen");
  image_->setObjectName("Image1");
  setFixedSize(kClientWidth, kClientHeight);
  image_->setGeometry(0, 0, kTopTenPictureWidth, kTopTenPictureHeight);
  trophy_->setObjectName("ImageTopTen");
  trophy_->setGeometry(kTrophyPlace);
  club_->setObjectName("ImageClub");
  club_->setGeometry(kClubPlace);
  PlayAnimation(*trophy_, QStringLiteral("GTopTen"), animate);
  PlayAnimation(*club_, netList ? QStringLiteral("GClubG") : QStringLiteral("GClubF"), animate);
  ok_->setGeometry((kClientWidth - 120) / 2, kButtonTop, 120, 30);
  MakeOkButton(*ok_, *this, design);
  Relabel();
}

void TFormTopTen::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Relabel();
  QDialog::changeEvent(event);
}

void TFormTopTen::showEvent(QShowEvent* event) {
  Relabel();
  QDialog::showEvent(event);
}

void TFormTopTen::Relabel() {
  setWindowTitle(QText(msg::TopTen));
  ok_->setText(QStringLiteral("&Ok"));
  PaintScroll();
}

void TFormTopTen::PaintScroll() {
  texts_ = TopTenTexts(places_, netList_);
  picture_ = QImage(kTopTenPictureWidth, kTopTenPictureHeight, QImage::Format_ARGB32_Premultiplied);
  picture_.fill(palette().color(QPalette::Window));
  QPainter painter(&picture_);
  QImage scroll;
  if (!LoadLibraryImage(QStringLiteral("GSvitok"), QString(), scroll)) scroll = PlainScroll();
  painter.drawImage((kTopTenPictureWidth - scroll.width()) / 2, 0, scroll);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const TopTenText& text : texts_) {
    painter.setFont(ProgramFont(kScrollFace, kFontSize, text.bold));
    painter.setPen(text.colour);
    painter.drawText(text.box, text.alignment, text.text);
  }
  painter.end();
  image_->setPixmap(QPixmap::fromImage(picture_));
}

}  // namespace mt
