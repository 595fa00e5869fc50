#include "club/account_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QSpinBox>
#include <QTabWidget>

#include "club/account_checks.h"
#include "club/account_pages.h"
#include "club/club_widgets.h"
#include "club/countries.h"
#include "club/country_flags.h"
#include "club/profile_row_keys.h"
#include "club/profile_window.h"
#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "presentation/hash_echo_style.h"
#include "presentation/notice_window.h"
#include "presentation/table_painter.h"
#include "records/window_animation.h"
#include "util/cp1251.h"

namespace mt {
namespace {

constexpr QRect kPagesRect(10, kClubHeaderHeight + 2, 720, kAccountWindowSize.height() - kClubHeaderHeight - 12);
constexpr QPoint kIconAt(12, 4);
constexpr QPoint kStarAt(66, 12);
constexpr int kFieldHeight = 24;
constexpr int kButtonHeight = 30;
// The most a transfer may ask for at once.
constexpr int kMostTransfer = 1'000'000;

// The fields of the account page, their places and the lamps beside them.
struct FieldPlace {
  AccountField field;
  QRect label;
  QRect edit;
  QPoint lamp;
};
constexpr std::array<FieldPlace, 4> kFields = {{
    {AccountField::Nick, {20, 66, 155, 22}, {20, 91, 155, kFieldHeight}, {180, 91}},
    {AccountField::City, {250, 66, 155, 22}, {250, 91, 155, kFieldHeight}, {410, 91}},
    {AccountField::Password, {20, 140, 155, 22}, {20, 165, 155, kFieldHeight}, {180, 165}},
    {AccountField::EMail, {250, 140, 155, 22}, {250, 165, 155, kFieldHeight}, {410, 165}},
}};
constexpr std::array<Message, 4> kFieldLabels = {msg::NickClub, msg::CityClub, msg::Password, msg::YourEMail};
constexpr std::array<Message, kAccountPages> kPageNames = {msg::MyAccount, msg::MyResults, msg::TopTen,
                                                           msg::Zors,      msg::AboutMe,   msg::President};
// The profile rows' badges, in the order of kProfileRows.
constexpr std::array<const char*, 12> kRowBadges = {"GPrAbout", "GPrPhone", "GPrMail",     "GPrWeb",
                                                    "GPrSkype", "GPrOK",    "GPrVK",       "GPrTelegram",
                                                    "GPrFacebook", "GPrTwitter", "GPrInstagram", "GPrYouTube"};

// Top 10 columns.
constexpr int kPlaceX = 20, kFlagX = 60, kNickX = 90, kCityX = 260, kSexX = 430, kRatingRight = 640;
constexpr int kTopTenHeadY = 44, kTopTenRowsY = 70, kTopTenRowHeight = 28;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(ProgramFont("Comic Sans MS", 15));
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& name, const QRect& place, int limit) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(place);
  edit->setFont(ProgramFont("Arial", 15));
  edit->setMaxLength(limit);
  edit->setValidator(new Cp1251Validator(edit));
  return edit;
}

void SetEditText(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

void DrawCentred(QPainter& painter, const QRect& area, const QString& text, const QColor& colour) {
  painter.setFont(ProgramFont("Comic Sans MS", 18, true));
  painter.setPen(colour);
  painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void DrawTitle(QPainter& painter, int width, const QString& text, const QColor& colour) {
  painter.setFont(ProgramFont("Comic Sans MS", 18, true));
  painter.setPen(colour);
  painter.drawText(QRect(10, 6, width - 20, 30), Qt::AlignHCenter | Qt::AlignVCenter, text);
}

}  // namespace

TFAcc1::TFAcc1(ClubSession& session, ClubPoster& poster, std::string accountFile, QUrl paymentPage,
               const DesignOptions& design, QWidget* parent)
    : QDialog(parent),
      session_(session),
      poster_(poster),
      accountFile_(std::move(accountFile)),
      paymentPage_(std::move(paymentPage)),
      design_(design),
      look_(std::make_unique<ClubLook>(LookOf(design, QStringLiteral("GFormAcc1")))),
      pages_(new QTabWidget(this)),
      star_(new QLabel(this)) {
  setObjectName("FAcc1");
  setFixedSize(kAccountWindowSize);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, look_->text);
  palette.setColor(QPalette::Window, look_->ground);
  setPalette(palette);

  star_->setObjectName("ImageStar");
  star_->setGeometry(QRect(kStarAt, QSize(32, 32)));
  pages_->setObjectName("PageControl1");
  pages_->setGeometry(kPagesRect);
  pages_->setFont(ProgramFont("Comic Sans MS", 14, true));
  std::array<QWidget*, kAccountPages> page{};
  for (int k = 0; k < kAccountPages; ++k) {
    page[static_cast<std::size_t>(k)] = new QWidget;
    page[static_cast<std::size_t>(k)]->setObjectName("TabSheet" + QString::number(k + 1));
    pages_->addTab(page[static_cast<std::size_t>(k)], QString());
  }
  MakeAccountPage(page[0]);
  MakeResultsPage(page[1]);
  MakeTopTenPage(page[2]);
  MakeZorsPage(page[3]);
  MakeAboutPage(page[4]);
  MakePresidentPage(page[5]);
  pages_->setCurrentIndex(0);
  Relabel();
  Refresh();
}

TFAcc1::~TFAcc1() = default;

void TFAcc1::MakeAccountPage(QWidget* page) {
  accountPicture_ = new PagePicture(page, "ImageAcc1");
  accountPicture_->CoverParent();
  accountPicture_->onResize = [this] { PaintAccountPage(); };
  accountInfo_ = MakeLabel(page, "LabelInfo", {20, 14, 400, 28});
  accountInfo_->setFont(ProgramFont("Comic Sans MS", 17, true));
  QLineEdit** edits[] = {&nick_, &city_, &password_, &eMail_};
  const char* editNames[] = {"Edit1", "Edit4", "Edit2", "Edit5"};
  for (std::size_t k = 0; k < kFields.size(); ++k) {
    fieldLabels_[k] = MakeLabel(page, "LabelField" + QString::number(k + 1), kFields[k].label);
    *edits[k] = MakeEdit(page, editNames[k], kFields[k].edit, static_cast<int>(FieldLimit(kFields[k].field)));
    connect(*edits[k], &QLineEdit::textEdited, this, [this] { TakeEntries(); });
  }
  auto* hashEcho = new HashEchoStyle;
  // Made after the field, so that it outlives it as the window's children go.
  hashEcho->setParent(this);
  password_->setStyle(hashEcho);

  hidePassword_ = new QCheckBox(page);
  hidePassword_->setObjectName("CheckBox1");
  hidePassword_->setGeometry(20, 198, 220, 22);
  hidePassword_->setFont(ProgramFont("Comic Sans MS", 14));
  hidePassword_->setChecked(true);
  connect(hidePassword_, &QCheckBox::toggled, this, [this](bool hidden) {
    password_->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
  });
  password_->setEchoMode(QLineEdit::Password);

  countryLabel_ = MakeLabel(page, "LabelCountry", {450, 42, 240, 22});
  region_ = new QComboBox(page);
  region_->setObjectName("ComboBox1");
  region_->setGeometry(450, 66, 240, kFieldHeight);
  countries_ = new QComboBox(page);
  countries_->setObjectName("ComboBox2");
  countries_->setGeometry(450, 96, 240, kFieldHeight);
  countries_->setIconSize(kFlagSize);
  country_ = MakeEdit(page, "Edit3", {450, 126, 240, kFieldHeight}, 15);
  country_->setReadOnly(true);
  sexLabel_ = MakeLabel(page, "LabelSex", {450, 160, 240, 22});
  sex_ = new QComboBox(page);
  sex_->setObjectName("ComboBox3");
  sex_->setGeometry(450, 184, 140, kFieldHeight);
  dateLabel_ = MakeLabel(page, "LabelDate", {450, 216, 240, 22});
  date_ = MakeEdit(page, "Edit6", {450, 240, 140, kFieldHeight}, 10);
  date_->setReadOnly(true);
  for (QComboBox* box : {region_, countries_, sex_}) box->setFont(ProgramFont("Arial", 14));
  connect(region_, &QComboBox::currentIndexChanged, this, [this](int index) { ChooseRegion(index); });
  connect(countries_, &QComboBox::currentIndexChanged, this, [this](int index) { ChooseCountry(index); });
  connect(sex_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (refreshing_ || LoggedIn(session_)) return;
    session_.member.sex = index == 1 ? 'W' : 'M';
  });

  create_ = MakeClubButton(page, "Button1", {20, 240, 190, kButtonHeight}, design_);
  logIn_ = MakeClubButton(page, "Button2", {220, 240, 190, kButtonHeight}, design_);
  connect(create_, &QPushButton::clicked, this, [this] { CreateAccount(); });
  connect(logIn_, &QPushButton::clicked, this, [this] { LogInOrOut(); });
  globalRating_ = new QCheckBox(page);
  globalRating_->setObjectName("CheckBox2");
  globalRating_->setGeometry(20, 282, 390, 22);
  globalRating_->setFont(ProgramFont("Comic Sans MS", 14));
  connect(globalRating_, &QCheckBox::clicked, this, [this](bool on) {
    SetGlobalRating(session_, on);
    Refresh();
  });

  save_ = MakeClubButton(page, "Button3", {20, 330, 125, kButtonHeight}, design_);
  delete_ = MakeClubButton(page, "Button4", {155, 330, 125, kButtonHeight}, design_);
  connect(save_, &QPushButton::clicked, this, [this] {
    SaveAccountFileOf(session_, accountFile_);
    Refresh();
  });
  connect(delete_, &QPushButton::clicked, this, [this] {
    DeleteAccountFileOf(session_, accountFile_);
    Refresh();
  });
  members_ = MakeLabel(page, "LabelMembers", {450, 334, 250, 22});
}

void TFAcc1::MakeResultsPage(QWidget* page) {
  resultsPicture_ = new PagePicture(page, "ImageAcc2");
  resultsPicture_->CoverParent();
  resultsPicture_->onResize = [this] { PaintResultsPage(); };
  refreshResults_ = MakeClubButton(page, "ButtonRef2", {40, 360, 160, kButtonHeight}, design_);
  connect(refreshResults_, &QPushButton::clicked, this, [this] {
    ReadOwnResultsAndPlace(session_, poster_);
    Refresh();
  });
}

void TFAcc1::MakeTopTenPage(QWidget* page) {
  topTenPicture_ = new PagePicture(page, "ImageAcc3");
  topTenPicture_->CoverParent();
  topTenPicture_->onResize = [this] { PaintTopTenPage(); };
  refreshTopTen_ = MakeClubButton(page, "ButtonRef3", {20, 360, 160, kButtonHeight}, design_);
  connect(refreshTopTen_, &QPushButton::clicked, this, [this] {
    ReadTopTenAndPresident(session_, poster_);
    Refresh();
  });
}

void TFAcc1::MakeZorsPage(QWidget* page) {
  zorsPicture_ = new PagePicture(page, "ImageAcc4");
  zorsPicture_->CoverParent();
  zorsPicture_->onResize = [this] { PaintZorsPage(); };
  refreshBalance_ = MakeClubButton(page, "ButtonRef4", {170, 112, 160, kButtonHeight}, design_);
  refill_ = MakeClubButton(page, "ButtonZorsAddMe", {350, 112, 330, kButtonHeight}, design_);
  toLabel_ = MakeLabel(page, "LabelZorsAddUs", {24, 190, 660, 22});
  to_ = MakeEdit(page, "EditZorsAddUs", {24, 214, 200, 26}, static_cast<int>(FieldLimit(AccountField::Nick)));
  amountLabel_ = MakeLabel(page, "LabelZorsAmount", {24, 252, 400, 22});
  amount_ = new QSpinBox(page);
  amount_->setObjectName("SpinZorsAddUs");
  amount_->setGeometry(24, 276, 120, 26);
  amount_->setFont(ProgramFont("Arial", 15));
  amount_->setRange(0, kMostTransfer);
  transfer_ = MakeClubButton(page, "ButtonZorsAddUs", {24, 320, 220, kButtonHeight}, design_);
  connect(refreshBalance_, &QPushButton::clicked, this, [this] {
    if (const std::optional<Message> failed = ReadOwnBalance(session_, poster_)) Notice(*failed);
    Refresh();
  });
  connect(refill_, &QPushButton::clicked, this, [this] { Refill(); });
  connect(transfer_, &QPushButton::clicked, this, [this] { Transfer(); });
}

void TFAcc1::MakeAboutPage(QWidget* page) {
  aboutPicture_ = new PagePicture(page, "ImageAcc5");
  aboutPicture_->CoverParent();
  aboutPicture_->onResize = [this] { PaintAboutPage(); };
  editProfile_ = MakeClubButton(page, "ButtonAva1", {20, 320, kFramedPhotoSize.width(), kButtonHeight}, design_);
  connect(editProfile_, &QPushButton::clicked, this, [this] { EditProfile(); });
}

void TFAcc1::MakePresidentPage(QWidget* page) {
  presidentPicture_ = new PagePicture(page, "ImageAcc6");
  presidentPicture_->CoverParent();
  presidentPicture_->onResize = [this] { PaintPresidentPage(); };
  presidentPicture_->onRelease = [this](QPoint at) {
    if (const std::optional<ProfileRow> row = ProfileRowAt(at.x(), at.y())) UsePresidentRow(*row);
  };
  presidentRows_ = new ProfileRowKeys(
      presidentPicture_, [this] { return session_.president ? &*session_.president : nullptr; },
      [this](ProfileRow row) { UsePresidentRow(row); });
}

void TFAcc1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    Relabel();
    Refresh();
  }
  QDialog::changeEvent(event);
}

void TFAcc1::showEvent(QShowEvent* event) {
  Relabel();
  Refresh();
  QDialog::showEvent(event);
}

void TFAcc1::Relabel() {
  refreshing_ = true;
  setWindowTitle(QText(msg::CLUBCITADELGAMES));
  for (int k = 0; k < kAccountPages; ++k) pages_->setTabText(k, QText(kPageNames[static_cast<std::size_t>(k)]));
  accountInfo_->setText(QText(msg::YourAccountInformation));
  for (std::size_t k = 0; k < fieldLabels_.size(); ++k) fieldLabels_[k]->setText(QText(kFieldLabels[k]));
  countryLabel_->setText(QText(msg::CountryClub));
  sexLabel_->setText(QText(msg::SexClub));
  dateLabel_->setText(QText(msg::Registration));
  hidePassword_->setText(QText(msg::HidePassword));
  globalRating_->setText(QText(msg::PlayGlobalRating));
  create_->setText(QText(msg::CreateAnAccount));
  save_->setText(QText(msg::Save));
  delete_->setText(QText(msg::Delete));
  for (TZorCardsButton* refresh : {refreshResults_, refreshTopTen_, refreshBalance_, editProfile_})
    refresh->setText(QText(msg::Refresh));
  refill_->setText(QText(msg::AddZorsToYourAccount));
  transfer_->setText(QText(msg::TransferZors));
  toLabel_->setText(QText(msg::NickOfTheClubMemberYou));
  amountLabel_->setText(QText(msg::TransferAmount));
  FillRegionPicker(*region_);
  sex_->clear();
  sex_->addItem(QText(msg::Male));
  sex_->addItem(QText(msg::Female));
  // The country names are in the language too.
  countries_->clear();
  refreshing_ = false;
}

void TFAcc1::Refresh() {
  RefreshControls();
  PaintAccountPage();
  PaintResultsPage();
  PaintTopTenPage();
  PaintZorsPage();
  PaintAboutPage();
  PaintPresidentPage();
  PaintStateMarks();
}

void TFAcc1::RefreshControls() {
  refreshing_ = true;
  const TZorUser& member = session_.member;
  const bool in = LoggedIn(session_);
  SetEditText(nick_, FromCp1251(member.nick));
  SetEditText(password_, FromCp1251(member.pw));
  SetEditText(city_, FromCp1251(member.city));
  SetEditText(eMail_, FromCp1251(member.eMail));
  SetEditText(country_, FromCp1251(member.country1));
  SetEditText(date_, FromCp1251(member.dateR));
  ShowCountryPickers(*region_, *countries_, member.country2);
  sex_->setCurrentIndex(member.sex == 'W' ? 1 : 0);
  // The club keeps what an account was created with; a member changes
  // none of it here.
  for (QWidget* entry : std::initializer_list<QWidget*>{nick_, password_, city_, eMail_, region_, countries_, sex_})
    entry->setEnabled(!in);

  const AccountLamps lamps = {FieldLamp(AccountField::Nick, member.nick), FieldLamp(AccountField::City, member.city),
                              FieldLamp(AccountField::Password, member.pw),
                              FieldLamp(AccountField::EMail, member.eMail)};
  create_->setEnabled(!in && CreateAllowed(lamps));
  logIn_->setText(QText(in ? msg::SignOut : msg::LoginToAccount));
  logIn_->setEnabled(in || LogInAllowed(lamps));
  globalRating_->setEnabled(in);
  globalRating_->setChecked(session_.state == AccountState::RatingGame);
  save_->setEnabled(in && !session_.accountFileExists);
  delete_->setEnabled(session_.accountFileExists);
  members_->setText(QText(msg::ClubMembers) + (session_.memberCount ? QString::number(*session_.memberCount)
                                                                    : QText(msg::NoConnect)));
  for (QWidget* own : std::initializer_list<QWidget*>{refreshResults_, refreshBalance_, refill_, to_, amount_,
                                                       transfer_, editProfile_, toLabel_, amountLabel_})
    own->setEnabled(in);
  refreshing_ = false;
}

QImage TFAcc1::PageGround(const PagePicture* picture) const {
  QImage ground(picture->size(), QImage::Format_ARGB32_Premultiplied);
  ground.fill(look_->ground);
  if (!look_->backdrop.isNull()) {
    QPainter painter(&ground);
    const QImage backdrop = look_->backdrop.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(QPoint(0, 0), backdrop, QRect(picture->mapTo(this, QPoint(0, 0)), picture->size()));
  }
  return ground;
}

void TFAcc1::PaintAccountPage() {
  if (accountPicture_->size().isEmpty()) return;
  QImage picture = PageGround(accountPicture_);
  QPainter painter(&picture);
  for (const FieldPlace& place : kFields) {
    const std::string* text = nullptr;
    switch (place.field) {
      case AccountField::Nick: text = &session_.member.nick; break;
      case AccountField::City: text = &session_.member.city; break;
      case AccountField::Password: text = &session_.member.pw; break;
      case AccountField::EMail: text = &session_.member.eMail; break;
    }
    painter.drawImage(place.lamp, ProgramPicture(LampPictureName(FieldLamp(place.field, *text))));
  }
  painter.setPen(look_->title.lighter(140));
  painter.drawLine(20, 312, picture.width() - 20, 312);
  painter.end();
  accountPicture_->SetPicture(std::move(picture));
}

void TFAcc1::PaintResultsPage() {
  if (resultsPicture_->size().isEmpty()) return;
  QImage picture = PageGround(resultsPicture_);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (!LoggedIn(session_)) {
    DrawCentred(painter, picture.rect(), QText(msg::YouAreNotLoggedInTo), look_->title);
  } else {
    DrawTitle(painter, picture.width(), QText(msg::InformationAboutYourGames), look_->title);
    const QFont font = ProgramFont("Comic Sans MS", 16);
    const QFont bold = ProgramFont("Comic Sans MS", 16, true);
    int y = 52;
    for (const ResultRow& row : ResultRows(session_)) {
      painter.setFont(font);
      painter.setPen(look_->text);
      painter.drawText(QRect(40, y, 280, 30), Qt::AlignLeft | Qt::AlignVCenter, QText(row.label) + ":");
      painter.setFont(bold);
      painter.setPen(look_->value);
      painter.drawText(QRect(330, y, 360, 30), Qt::AlignLeft | Qt::AlignVCenter, QText(row.value));
      y += 33;
    }
  }
  painter.end();
  resultsPicture_->SetPicture(std::move(picture));
}

void TFAcc1::PaintTopTenPage() {
  if (topTenPicture_->size().isEmpty()) return;
  QImage picture = PageGround(topTenPicture_);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  DrawTitle(painter, picture.width(), QText(msg::Top10BestRatedPlayers), look_->title);
  if (!session_.topTen) {
    DrawCentred(painter, picture.rect(), QText(msg::NoConnect), look_->title);
  } else {
    const QFont head = ProgramFont("Comic Sans MS", 15, true);
    const QFont font = ProgramFont("Comic Sans MS", 15);
    painter.setFont(head);
    painter.setPen(look_->text);
    const auto cell = [](int x, int y, int width) { return QRect(x, y, width, kTopTenRowHeight); };
    painter.drawText(cell(kPlaceX, kTopTenHeadY, 40), Qt::AlignVCenter, QStringLiteral("№"));
    painter.drawText(cell(kNickX, kTopTenHeadY, 160), Qt::AlignVCenter, QText(msg::NickClub));
    painter.drawText(cell(kCityX, kTopTenHeadY, 160), Qt::AlignVCenter, QText(msg::CityClub));
    painter.drawText(cell(kSexX - 20, kTopTenHeadY, 70), Qt::AlignCenter, QText(msg::SexClub));
    painter.drawText(cell(kRatingRight - 120, kTopTenHeadY, 120), Qt::AlignRight | Qt::AlignVCenter,
                     QText(msg::RatingClub));
    painter.drawLine(kPlaceX, kTopTenRowsY - 2, kRatingRight, kTopTenRowsY - 2);
    painter.setFont(font);
    int y = kTopTenRowsY;
    int place = 1;
    for (const TZorTop10& line : *session_.topTen) {
      if (line.nick.empty() || line.nick == "#") continue;
      painter.setPen(look_->text);
      painter.drawText(cell(kPlaceX, y, 40), Qt::AlignVCenter, QString::number(place++) + ".");
      painter.drawImage(kFlagX, y + (kTopTenRowHeight - kFlagSize.height()) / 2, CountryFlag(line.country));
      painter.setPen(look_->value);
      painter.drawText(cell(kNickX, y, 165), Qt::AlignVCenter, ElidedText(font, FromCp1251(line.nick), 165));
      painter.setPen(look_->text);
      painter.drawText(cell(kCityX, y, 165), Qt::AlignVCenter, ElidedText(font, FromCp1251(line.city), 165));
      painter.drawImage(kSexX + 2, y + 6, ProgramPicture(line.sex == 'W' ? "GSexW" : "GSexM"));
      painter.drawText(cell(kRatingRight - 120, y, 120), Qt::AlignRight | Qt::AlignVCenter,
                       QText(ClubRatingText(line.rating)));
      y += kTopTenRowHeight;
    }
  }
  painter.end();
  topTenPicture_->SetPicture(std::move(picture));
}

void TFAcc1::PaintZorsPage() {
  if (zorsPicture_->size().isEmpty()) return;
  QImage picture = PageGround(zorsPicture_);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.drawImage(QRect(24, 10, 128, 128), ProgramPicture("GZors128"));
  const QRect balance(170, 20, 510, 80);
  if (LoggedIn(session_)) {
    painter.setFont(ProgramFont("Comic Sans MS", 40, true));
    painter.setPen(look_->value);
    painter.drawText(balance, Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(session_.member.r04) + " " + QText(msg::Zors));
  } else {
    DrawCentred(painter, balance, QText(msg::YouAreNotLoggedInTo), look_->title);
  }
  painter.setPen(look_->title.lighter(140));
  painter.drawLine(20, 170, picture.width() - 20, 170);
  painter.end();
  zorsPicture_->SetPicture(std::move(picture));
}

void TFAcc1::PaintAboutPage() {
  const TZorUser& member = session_.member;
  QString name = (FromCp1251(member.info.name1) + " " + FromCp1251(member.info.name2)).trimmed();
  if (name.isEmpty()) name = FromCp1251(member.nick);
  PaintProfilePage(aboutPicture_, LoggedIn(session_) ? &member.info : nullptr, session_.ownPhoto, name,
                   QText(msg::YouAreNotLoggedInTo));
}

void TFAcc1::PaintPresidentPage() {
  // An empty top ten has no President; without an answer the club said nothing.
  const bool nobody = session_.topTen && session_.topTen->empty();
  PaintProfilePage(presidentPicture_, session_.president ? &*session_.president : nullptr, session_.presidentPhoto,
                   QText(msg::PresidentOfTheOrder), nobody ? QString() : QText(msg::NoConnect));
  presidentRows_->Follow();
  if (!session_.president || presidentPicture_->Picture().isNull()) return;
  const TZorTop10& first = session_.topTen->front();
  QPainter painter(&presidentPicture_->Picture());
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(ProgramFont("Comic Sans MS", 18, true));
  painter.setPen(look_->value);
  const int below = kProfileRowsTop + kFramedPhotoSize.height();
  painter.drawText(QRect(20, below + 6, kFramedPhotoSize.width(), 30), Qt::AlignCenter, FromCp1251(first.nick));
  painter.setFont(ProgramFont("Comic Sans MS", 15));
  painter.setPen(look_->text);
  painter.drawText(QRect(20, below + 36, kFramedPhotoSize.width(), 26), Qt::AlignCenter,
                   (FromCp1251(session_.president->name1) + " " + FromCp1251(session_.president->name2)).trimmed());
  painter.end();
  presidentPicture_->update();
}

void TFAcc1::PaintProfilePage(PagePicture* target, const TInfo14* info, const std::string& photo,
                              const QString& heading, const QString& without) {
  if (target->size().isEmpty()) return;
  QImage picture = PageGround(target);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (!info) {
    DrawCentred(painter, picture.rect(), without, look_->title);
  } else {
    painter.drawImage(20, kProfileRowsTop, FramedPhoto(photo));
    painter.setFont(ProgramFont("Comic Sans MS", 18, true));
    painter.setPen(look_->title);
    painter.drawText(QRect(kProfileColumnLeft, 4, kProfileColumnRight - kProfileColumnLeft, 32),
                     Qt::AlignLeft | Qt::AlignVCenter, heading);
    const QFont font = ProgramFont("Arial", 15);
    painter.setFont(font);
    painter.setPen(look_->value);
    for (std::size_t k = 0; k < kProfileRows.size(); ++k) {
      const int top = kProfileRowsTop + static_cast<int>(k) * kProfileRowHeight;
      painter.drawImage(kProfileColumnLeft, top + 3, ProgramPicture(kRowBadges[k]));
      const int left = kProfileColumnLeft + 32;
      const int width = kProfileColumnRight - left;
      painter.drawText(QRect(left, top, width, kProfileRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       ElidedText(font, FromCp1251(ProfileValue(*info, kProfileRows[k])), width));
    }
  }
  painter.end();
  target->SetPicture(std::move(picture));
}

void TFAcc1::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintClubWindow(painter, rect(), *look_, QText(msg::MyAccount), QStringLiteral("MyAccount"));
  painter.drawImage(kIconAt, ProgramPicture("Account48"));
  painter.drawImage(kIconAt + QPoint(24, 0), ProgramPicture(StateLampName(session_.state)));
}

void TFAcc1::PaintStateMarks() {
  const QString star = StateStarName(session_.state);
  if (star_->property("star").toString() != star) {
    PlayAnimation(*star_, star, true);
    star_->setProperty("star", star);
  }
  update(QRect(kIconAt, QSize(48, 48)));
}

void TFAcc1::TakeEntries() {
  if (refreshing_ || LoggedIn(session_)) return;
  session_.member.nick = FieldBytes(*nick_);
  session_.member.pw = FieldBytes(*password_);
  session_.member.city = FieldBytes(*city_);
  session_.member.eMail = FieldBytes(*eMail_);
  // Only the account page shows the entries.
  RefreshControls();
  PaintAccountPage();
}

void TFAcc1::ChooseRegion(int index) {
  if (refreshing_ || LoggedIn(session_) || index < 0) return;
  const CountryPlace place{kRegions[static_cast<std::size_t>(index)], 0};
  session_.member.country2 = CountryCode(place);
  session_.member.country1 = CountryAt(place).key;
  RefreshControls();
}

void TFAcc1::ChooseCountry(int index) {
  if (refreshing_ || LoggedIn(session_) || index < 0) return;
  const CountryPlace place{ParseCountryCode(session_.member.country2).region, index};
  session_.member.country2 = CountryCode(place);
  session_.member.country1 = CountryAt(place).key;
  RefreshControls();
}

void TFAcc1::CreateAccount() {
  const Message notice =
      CreateMember(session_, poster_, session_.member, QDate::currentDate().toString("dd.MM.yyyy").toStdString());
  Refresh();
  Notice(notice);
}

void TFAcc1::LogInOrOut() {
  if (LoggedIn(session_)) {
    LogOut(session_);
    Refresh();
    return;
  }
  const std::optional<Message> failed = LogInMember(session_, poster_, session_.member.nick, session_.member.pw);
  Refresh();
  if (failed) Notice(*failed);
}

void TFAcc1::Refill() {
  if (!LoggedIn(session_)) return;
  QGuiApplication::clipboard()->setText(QText(RefillComment(session_.member.nick)));
  ShowNotice(QText(msg::AddACommentWhenYouPay), QText(msg::InCaseOfPaymentZorsWill), {}, this);
  QDesktopServices::openUrl(paymentPage_);
}

void TFAcc1::Transfer() {
  const std::string to = FieldBytes(*to_);
  const std::int64_t amount = amount_->value();
  if (const std::optional<Message> refusal = TransferRefusal(session_, to, amount)) {
    Notice(*refusal);
    return;
  }
  if (QMessageBox::question(this, QText(msg::TransferZors), QText(TransferQuestion(to, amount)),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  const Message notice = SendTransfer(session_, poster_, to, amount);
  Refresh();
  Notice(notice);
}

void TFAcc1::EditProfile() {
  if (!LoggedIn(session_)) return;
  TFAcc2 editor(session_, poster_, design_, this);
  editor.exec();
  ReadPresident(session_, poster_);
  Refresh();
}

void TFAcc1::UsePresidentRow(ProfileRow row) {
  if (!session_.president) return;
  const std::string& value = ProfileValue(*session_.president, row);
  if (value.empty()) return;
  if (ClickOf(row) == RowClick::Open) {
    if (const std::optional<std::string> address = BrowserAddress(value)) {
      QDesktopServices::openUrl(QUrl(FromCp1251(*address)));
      return;
    }
  }
  QGuiApplication::clipboard()->setText(FromCp1251(value));
  Notice(msg::CopiedToClipboard);
}

void TFAcc1::Notice(Message message) { ShowNotice(QText(message), {}, {}, this); }

void ShowAccountWindow(ClubSession& session, ClubPoster& poster, const std::string& accountFile,
                       const QUrl& paymentPage, const DesignOptions& design, QWidget* parent) {
  ReadOnOpening(session, poster, accountFile);
  TFAcc1 window(session, poster, accountFile, paymentPage, design, parent);
  window.exec();
}

}  // namespace mt
