#include "club/profile_window.h"

#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "club/club_widgets.h"
#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "presentation/focus_ring.h"
#include "presentation/notice_window.h"
#include "util/durable_file.h"

namespace mt {
namespace {

// A 200 x 250 JPEG takes some tens of kilobytes; a file far larger is
// not one, and is not read whole.
constexpr std::size_t kMostPhotoFileBytes = 1024 * 1024;

struct ProfileField {
  const char* objectName;
  std::string TInfo14::*value;
  Message label;
  int limit;
};
constexpr std::array<ProfileField, kProfileFields> kProfileFieldsOf = {{
    {"EditName1", &TInfo14::name1, msg::YourName, 20},
    {"EditName2", &TInfo14::name2, msg::YourLastName, 20},
    {"EditAbout", &TInfo14::about, msg::BriefInformationAboutYou, 50},
    {"EditTelephone", &TInfo14::telephone, msg::YourPhoneNumber, 20},
    {"EditEMailO", &TInfo14::eMailO, msg::YourEMail, 50},
    {"EditSkype", &TInfo14::skype, msg::YourSkype, 50},
    {"EditWebSite", &TInfo14::webSite, msg::YourWebSite, 50},
    {"EditOK", &TInfo14::ok, msg::YourOK, 50},
    {"EditVK", &TInfo14::vk, msg::YourVK, 50},
    {"EditTelegram", &TInfo14::telegram, msg::YourTelegram, 50},
    {"EditFaceBook", &TInfo14::faceBook, msg::YourFacebook, 60},
    {"EditTwitter", &TInfo14::twitter, msg::YourTwitter, 50},
    {"EditInstagramm", &TInfo14::instagramm, msg::YourInstagram, 50},
    {"EditYouTube", &TInfo14::youTube, msg::YourYouTube, 50},
}};

constexpr QPoint kPhotoAt(20, kClubHeaderHeight + 10);
constexpr int kRowsTop = kClubHeaderHeight + 10;
constexpr int kRowHeight = 30;
constexpr int kLabelLeft = 256, kLabelWidth = 190, kFieldLeft = 450, kFieldWidth = 230;
constexpr int kButtonHeight = 30;
constexpr int kNoteTop = kRowsTop + kProfileFields * kRowHeight + 12;
constexpr int kButtonsTop = kNoteTop + 36;
static_assert(kButtonsTop + kButtonHeight <= kProfileWindowSize.height() - 10, "the buttons fall off the window");

}  // namespace

TFAcc2::TFAcc2(ClubSession& session, ClubPoster& poster, const DesignOptions& design, QWidget* parent)
    : QDialog(parent),
      session_(session),
      poster_(poster),
      look_(std::make_unique<ClubLook>(LookOf(design, QStringLiteral("GFormAcc1")))),
      photo_(new PagePicture(this, "ImagePhoto")),
      note_(new QLabel(this)),
      sendPhoto_(MakeClubButton(this, "ButtonPhoto",
                            {kPhotoAt.x(), kPhotoAt.y() + kFramedPhotoSize.height() + 12, kFramedPhotoSize.width(),
                             kButtonHeight},
                            design)),
      update_(MakeClubButton(this, "ButtonUpdate", {kLabelLeft, kButtonsTop, 200, kButtonHeight}, design)),
      close_(MakeClubButton(this, "ButtonClose", {kFieldLeft + kFieldWidth - 200, kButtonsTop, 200, kButtonHeight},
                        design)) {
  setObjectName("FAcc2");
  setFixedSize(kProfileWindowSize);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, look_->text);
  setPalette(palette);

  photo_->setGeometry(QRect(kPhotoAt, kFramedPhotoSize));
  photo_->setCursor(Qt::PointingHandCursor);
  photo_->onRelease = [this](QPoint) { ChoosePhoto(); };
  ActLikeAButton(photo_, [this] { ChoosePhoto(); });
  for (std::size_t k = 0; k < kProfileFieldsOf.size(); ++k) {
    const ProfileField& field = kProfileFieldsOf[k];
    const int top = kRowsTop + static_cast<int>(k) * kRowHeight;
    labels_[k] = new QLabel(this);
    labels_[k]->setObjectName(QString(field.objectName).replace("Edit", "Label"));
    labels_[k]->setGeometry(kLabelLeft, top, kLabelWidth, kRowHeight - 4);
    labels_[k]->setFont(ProgramFont("Comic Sans MS", 14));
    fields_[k] = new QLineEdit(this);
    fields_[k]->setObjectName(field.objectName);
    fields_[k]->setGeometry(kFieldLeft, top, kFieldWidth, kRowHeight - 4);
    fields_[k]->setFont(ProgramFont("Arial", 14));
    fields_[k]->setMaxLength(field.limit);
    fields_[k]->setValidator(new Cp1251Validator(fields_[k]));
    fields_[k]->setText(FromCp1251(session_.member.info.*field.value));
    connect(fields_[k], &QLineEdit::textEdited, update_, [this] { update_->setEnabled(true); });
  }
  note_->setObjectName("LabelNote");
  note_->setGeometry(20, kNoteTop, kProfileWindowSize.width() - 40, 26);
  note_->setAlignment(Qt::AlignCenter);
  note_->setFont(ProgramFont("Comic Sans MS", 14, true));
  sendPhoto_->setEnabled(false);
  update_->setEnabled(false);
  connect(sendPhoto_, &QPushButton::clicked, this, [this] { SendPhoto(); });
  connect(update_, &QPushButton::clicked, this, [this] { UpdateInfo(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  PaintPhoto();
  Relabel();
}

TFAcc2::~TFAcc2() = default;

void TFAcc2::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Relabel();
  QDialog::changeEvent(event);
}

void TFAcc2::showEvent(QShowEvent* event) {
  Relabel();
  QDialog::showEvent(event);
}

void TFAcc2::Relabel() {
  setWindowTitle(QText(msg::MyAccount));
  for (std::size_t k = 0; k < labels_.size(); ++k) labels_[k]->setText(QText(kProfileFieldsOf[k].label));
  note_->setText(QText(msg::ThisInformationMayBeVisibleTo));
  sendPhoto_->setText(QText(msg::RefreshPhoto));
  update_->setText(QText(msg::UpdateInfo));
  close_->setText(QText(msg::CloseClub));
  update();
}

void TFAcc2::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintClubWindow(painter, rect(), *look_, QText(msg::MyAccount), QStringLiteral("MyAccount"));
}

void TFAcc2::PaintPhoto() {
  photo_->SetPicture(FramedPhoto(chosen_.isEmpty() ? session_.ownPhoto : chosen_.toStdString()));
}

void TFAcc2::ChoosePhoto() {
  const QString path = QFileDialog::getOpenFileName(this, QText(msg::RefreshPhoto), QString(),
                                                    QStringLiteral("JPEG (*.jpg *.jpeg)"));
  if (!path.isEmpty()) TakePhotoFile(path);
}

bool TFAcc2::TakePhotoFile(const QString& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path.toStdString(), kMostPhotoFileBytes);
  const QByteArray photo = bytes ? QByteArray::fromStdString(*bytes) : QByteArray();
  if (!IsClubPhoto(photo)) {
    ShowNotice(QText(msg::ThePhotoMustBeInJpg), {}, {}, this);
    return false;
  }
  chosen_ = photo;
  PaintPhoto();
  sendPhoto_->setEnabled(true);
  return true;
}

void TFAcc2::SendPhoto() {
  if (UploadOwnPhoto(session_, poster_, chosen_.toStdString()) != PhotoAnswer::Done) {
    ShowNotice(QText(msg::FailedToUploadPhotoToServer), {}, {}, this);
    return;
  }
  chosen_.clear();
  sendPhoto_->setEnabled(false);
  PaintPhoto();
}

TInfo14 TFAcc2::Entries() const {
  TInfo14 info;
  for (std::size_t k = 0; k < fields_.size(); ++k) info.*kProfileFieldsOf[k].value = FieldBytes(*fields_[k]);
  return info;
}

void TFAcc2::UpdateInfo() {
  if (!SaveOwnProfile(session_, poster_, Entries())) {
    ShowNotice(QText(msg::NoConnectNotice), {}, {}, this);
    return;
  }
  update_->setEnabled(false);
  for (std::size_t k = 0; k < fields_.size(); ++k)
    fields_[k]->setText(FromCp1251(session_.member.info.*kProfileFieldsOf[k].value));
}

}  // namespace mt
