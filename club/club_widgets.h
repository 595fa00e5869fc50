#pragma once
// What the account window and the profile editor share: their look by the
// window design, the pictures of the pages, members' photos, and the
// fields that take only what code page 1251 can hold.

#include <QColor>
#include <QImage>
#include <QValidator>
#include <QWidget>
#include <functional>
#include <string>

#include "club/account_checks.h"
#include "club/club_session.h"
#include "settings/options.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace mt {

class TZorCardsButton;

// A member's photo: a JPEG of exactly this size.
inline constexpr QSize kPhotoSize(200, 250);
// The photo in its frame ("GAcFrame").
inline constexpr QSize kFramedPhotoSize(216, 266);
// The band at the top of both windows that holds their title.
inline constexpr int kClubHeaderHeight = 56;

// Refuses a character that code page 1251 cannot hold, as it is typed.
class Cp1251Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override;
};

// Refuses an edit that brings in a character a nick or a city cannot hold
// (FieldCharacter); one that takes characters away always passes, even
// from a text that held such characters before.
class NameValidator : public QValidator {
 public:
  explicit NameValidator(QLineEdit* field);
  State validate(QString& input, int& position) const override;

 private:
  QString before_;  // the field's text before the edit
};

// The typed text as code page 1251 bytes (the validator let nothing else in).
std::string FieldBytes(const QLineEdit& field);
QString FromCp1251(std::string_view bytes);

// A button of these windows, in the look of the record windows; a
// disabled one greys its caption, since most of them wait for something.
TZorCardsButton* MakeClubButton(QWidget* parent, const QString& name, const QRect& place,
                                const DesignOptions& design);

// The colours and the backdrop of a window: the skin's parchment in the
// light designs that have one, black with gold in the dark design, the
// plain window colour otherwise.
struct ClubLook {
  QImage backdrop;  // null without the skin
  QColor ground;
  QColor text;
  QColor value;
  QColor title;
};
ClubLook LookOf(const DesignOptions& design, const QString& backdropName);
// The look of a window whose dark design has a backdrop of its own in the
// skin (`darkBackdrop`): without that picture it takes the plain look of
// the second design.
ClubLook DarkSkinLook(const DesignOptions& design, const QString& darkBackdrop);

// A whole club window's ground: the backdrop, or the ground colour, and the
// header with the skin's title lettering `lettering` ("MyAccount") over a
// backdrop, or the caption written out without either.
void PaintClubWindow(QPainter& painter, const QRect& area, const ClubLook& look, const QString& caption,
                     const QString& lettering);

// The text cut to `width` with an ellipsis: a stranger's long value stays
// in its column.
QString ElidedText(const QFont& font, const QString& text, int width);

// The lamp beside a checked field: "LampR24", "LampY24", "LampG24".
QString LampPictureName(Lamp lamp);

// The region picker's six regions, in the current language.
void FillRegionPicker(QComboBox& regions);
// The region and country pickers set to the country of `code` ("d-nnn"):
// the country picker lists the region's countries with their flags.
void ShowCountryPickers(QComboBox& regions, QComboBox& countries, std::string_view code);

// A picture redrawn by its owner; it reports mouse releases, and new sizes
// when it covers its parent.
class PagePicture : public QWidget {
 public:
  PagePicture(QWidget* parent, const QString& name);
  // Takes the parent's size from now on, whatever size that takes.
  void CoverParent();
  QImage& Picture() { return picture_; }
  void SetPicture(QImage picture);
  std::function<void(QPoint)> onRelease;
  // The parent's size changed, and with it the picture's.
  std::function<void()> onResize;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
};

// Whether the bytes are a JPEG of exactly 200 x 250 pixels.
bool IsClubPhoto(const QByteArray& bytes);
// The photo in its gilt frame; a stand-in for a missing or unreadable one.
QImage FramedPhoto(const std::string& jpeg);

// The lamp of the account state beside the window's icon: red, yellow or
// green for states 1, 2 and 3, and the star that turns in the same colour.
QString StateLampName(AccountState state);
QString StateStarName(AccountState state);

}  // namespace mt
