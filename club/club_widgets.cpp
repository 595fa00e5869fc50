#include "club/club_widgets.h"

#include <QBuffer>
#include <QComboBox>
#include <QFontMetrics>
#include <QImageReader>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <optional>
#include <span>

#include "club/country_flags.h"
#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/card_tables.h"
#include "presentation/cards_button.h"
#include "presentation/dark_backdrop.h"
#include "presentation/resource_library.h"
#include "presentation/table_painter.h"
#include "records/ok_button.h"
#include "util/cp1251.h"

namespace mt {
namespace {

constexpr QColor kGold(200, 175, 50);
constexpr QSize kTitleSize(300, 48);

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A picture of the skin library in the current language; null without it.
QImage SkinPicture(const QString& baseName) {
  QImage picture;
  LoadLibraryImage(baseName + FromView(LanguageSuffix(CurrentLanguage())), FromView(kSkinLibrary), picture);
  return picture;
}

constexpr std::array<Message, 6> kRegionNames = {msg::Europe,       msg::Asia,    msg::NorthAmerica,
                                                 msg::SouthAmerica, msg::Oceania, msg::Africa};

std::size_t CharactersOutsideNames(const QString& text) {
  std::size_t outside = 0;
  for (const QChar c : text) {
    const std::optional<std::string> byte = Utf8ToCp1251(QString(c).toStdString());
    if (!byte || byte->size() != 1 || !FieldCharacter(static_cast<unsigned char>((*byte)[0]))) ++outside;
  }
  return outside;
}

}  // namespace

QValidator::State Cp1251Validator::validate(QString& input, int&) const {
  return Utf8ToCp1251(input.toStdString()) ? Acceptable : Invalid;
}

NameValidator::NameValidator(QLineEdit* field) : QValidator(field), before_(field->text()) {
  connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

QValidator::State NameValidator::validate(QString& input, int&) const {
  return CharactersOutsideNames(input) <= CharactersOutsideNames(before_) ? Acceptable : Invalid;
}

std::string FieldBytes(const QLineEdit& field) { return Utf8ToCp1251(field.text().toStdString()).value_or(""); }

QString FromCp1251(std::string_view bytes) { return QString::fromStdString(Cp1251ToUtf8(bytes)); }

TZorCardsButton* MakeClubButton(QWidget* parent, const QString& name, const QRect& place,
                                const DesignOptions& design) {
  auto* button = new TZorCardsButton(parent);
  button->setObjectName(name);
  button->setGeometry(place);
  StyleRecordButton(*button, design);
  button->SetGrayDis(true);
  button->setAutoDefault(false);
  return button;
}

ClubLook LookOf(const DesignOptions& design, const QString& backdropName) {
  if (design.darkDesign) return {{}, Qt::black, kGold, QColor(255, 230, 150), kGold};
  ClubLook look{{}, QColor(240, 232, 214), QColor(90, 30, 20), QColor(0, 0, 128), QColor(128, 0, 0)};
  if (design.windowDesign != WindowDesign::Design2) {
    look.backdrop = SkinPicture(backdropName);
    if (!look.backdrop.isNull()) look.ground = look.backdrop.pixelColor(look.backdrop.width() / 2, 120);
  }
  return look;
}

ClubLook DarkSkinLook(const DesignOptions& design, const QString& darkBackdrop) {
  DarkBackdrop shown = LoadDarkBackdrop(design, darkBackdrop);
  ClubLook look = LookOf(shown.design, QString());
  look.backdrop = std::move(shown.backdrop);
  return look;
}

namespace {

void PaintClubHeader(QPainter& painter, int width, const ClubLook& look, const QString& caption,
                     const QString& lettering) {
  const QRect band(0, 0, width, kClubHeaderHeight);
  if (look.backdrop.isNull()) {
    painter.fillRect(band, look.ground);
    painter.setPen(look.title.darker(130));
    painter.drawLine(12, kClubHeaderHeight - 2, width - 12, kClubHeaderHeight - 2);
  }
  const QImage title = look.backdrop.isNull() || lettering.isEmpty() ? QImage() : SkinPicture(lettering);
  if (!title.isNull()) {
    const QImage fitted = title.scaled(kTitleSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage((width - fitted.width()) / 2, (kClubHeaderHeight - fitted.height()) / 2, fitted);
    return;
  }
  painter.setFont(ProgramFont("Comic Sans MS", 20, true));
  painter.setPen(look.title);
  painter.drawText(band, Qt::AlignCenter, caption);
}

}  // namespace

void PaintClubWindow(QPainter& painter, const QRect& area, const ClubLook& look, const QString& caption,
                     const QString& lettering) {
  if (!look.backdrop.isNull())
    painter.drawImage(area, look.backdrop);
  else
    painter.fillRect(area, look.ground);
  PaintClubHeader(painter, area.width(), look, caption, lettering);
}

QString ElidedText(const QFont& font, const QString& text, int width) {
  return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString LampPictureName(Lamp lamp) {
  switch (lamp) {
    case Lamp::Yellow: return QStringLiteral("LampY24");
    case Lamp::Green: return QStringLiteral("LampG24");
    case Lamp::Red: break;
  }
  return QStringLiteral("LampR24");
}

void FillRegionPicker(QComboBox& regions) {
  regions.clear();
  for (const Message name : kRegionNames) regions.addItem(QText(name));
}

void ShowCountryPickers(QComboBox& regions, QComboBox& countries, std::string_view code) {
  const CountryPlace place = ParseCountryCode(code);
  const std::span<const Country> table = CountryTable(place.region);
  if (countries.count() != static_cast<int>(table.size()) ||
      countries.itemData(0).toInt() != static_cast<int>(place.region)) {
    countries.clear();
    QImage strip;
    LoadLibraryImage(FlagStripName(place.region), QString(), strip);
    for (std::size_t row = 0; row < table.size(); ++row) {
      const QImage flag = strip.copy(static_cast<int>(row) * kFlagSize.width(), 0, kFlagSize.width(),
                                     kFlagSize.height());
      const std::string_view name = CountryName(table[row], CurrentLanguage());
      countries.addItem(QIcon(QPixmap::fromImage(flag)), QText(name), static_cast<int>(place.region));
    }
  }
  regions.setCurrentIndex(static_cast<int>(place.region) - 1);
  countries.setCurrentIndex(place.row);
}


PagePicture::PagePicture(QWidget* parent, const QString& name) : QWidget(parent) { setObjectName(name); }

void PagePicture::CoverParent() {
  setGeometry(parentWidget()->rect());
  parentWidget()->installEventFilter(this);
}

bool PagePicture::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
    if (onResize) onResize();
  }
  return QWidget::eventFilter(watched, event);
}

void PagePicture::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void PagePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

void PagePicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onRelease) onRelease(event->position().toPoint());
  QWidget::mouseReleaseEvent(event);
}

bool IsClubPhoto(const QByteArray& bytes) {
  if (!bytes.startsWith("\xFF\xD8\xFF")) return false;
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, "jpeg");
  return reader.canRead() && reader.size() == kPhotoSize;
}

QImage FramedPhoto(const std::string& jpeg) {
  QImage framed(kFramedPhotoSize, QImage::Format_ARGB32_Premultiplied);
  framed.fill(Qt::transparent);
  QImage photo;
  if (!jpeg.empty()) photo.loadFromData(reinterpret_cast<const uchar*>(jpeg.data()), static_cast<int>(jpeg.size()), "JPEG");
  if (photo.isNull()) photo = ProgramPicture(QStringLiteral("GNoPhoto"));
  const QPoint inside((kFramedPhotoSize.width() - kPhotoSize.width()) / 2,
                      (kFramedPhotoSize.height() - kPhotoSize.height()) / 2);
  QPainter painter(&framed);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(inside, kPhotoSize), photo);
  painter.drawImage(0, 0, ProgramPicture(QStringLiteral("GAcFrame")));
  return framed;
}

QString StateLampName(AccountState state) {
  switch (state) {
    case AccountState::LoggedIn: return QStringLiteral("LampY24");
    case AccountState::RatingGame: return QStringLiteral("LampG24");
    case AccountState::LoggedOut: break;
  }
  return QStringLiteral("LampR24");
}

QString StateStarName(AccountState state) {
  switch (state) {
    case AccountState::LoggedIn: return QStringLiteral("StarY0");
    case AccountState::RatingGame: return QStringLiteral("StarG0");
    case AccountState::LoggedOut: break;
  }
  return QStringLiteral("StarR0");
}

}  // namespace mt
