#pragma once
// The profile editor "My account": the member's public profile, fourteen
// fields saved together, and his photo, a JPEG of 200 x 250 pixels sent
// with his password.

#include <QByteArray>
#include <QDialog>
#include <array>
#include <memory>

#include "club/club_session.h"
#include "settings/options.h"

class QLabel;
class QLineEdit;

namespace mt {

class PagePicture;
class TZorCardsButton;
struct ClubLook;

inline constexpr QSize kProfileWindowSize(700, 580);
inline constexpr int kProfileFields = 14;

class TFAcc2 : public QDialog {
 public:
  TFAcc2(ClubSession& session, ClubPoster& poster, const DesignOptions& design, QWidget* parent = nullptr);
  ~TFAcc2() override;

  // Takes the picture file the player chose: a JPEG of 200 x 250 is shown
  // and may be sent; anything else is refused with a notice. False when
  // refused.
  bool TakePhotoFile(const QString& path);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Relabel();
  void PaintPhoto();
  void ChoosePhoto();
  void SendPhoto();
  void UpdateInfo();
  TInfo14 Entries() const;

  ClubSession& session_;
  ClubPoster& poster_;
  std::unique_ptr<ClubLook> look_;
  // The photo chosen and not yet sent.
  QByteArray chosen_;
  PagePicture* photo_;  // `ImagePhoto`
  std::array<QLabel*, kProfileFields> labels_{};
  std::array<QLineEdit*, kProfileFields> fields_{};  // `EditName1`, `EditName2`, ... in the profile's order
  QLabel* note_;
  TZorCardsButton *sendPhoto_, *update_, *close_;  // `ButtonPhoto`, `ButtonUpdate`, `ButtonClose`
};

}  // namespace mt
