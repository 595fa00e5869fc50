#include "club/passport_window.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "club/club_widgets.h"
#include "club/countries.h"
#include "club/country_flags.h"
#include "club/passport_checks.h"
#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/cards_button.h"
#include "presentation/table_painter.h"

namespace mt {
namespace {

constexpr int kLabelLeft = 24, kLabelWidth = 100;
constexpr int kFieldLeft = 130, kFieldHeight = 24;
constexpr QRect kNickPlace(kFieldLeft, 72, 200, kFieldHeight);
constexpr QRect kRegionPlace(kFieldLeft, 110, 250, kFieldHeight);
constexpr QRect kCountryPlace(kFieldLeft, 140, 250, kFieldHeight);
constexpr QRect kCityPlace(kFieldLeft, 180, 200, kFieldHeight);
constexpr QRect kSexPlace(kFieldLeft, 218, 140, kFieldHeight);
constexpr QPoint kNickLamp(kNickPlace.right() + 8, kNickPlace.top());
constexpr QPoint kCityLamp(kCityPlace.right() + 8, kCityPlace.top());
constexpr QRect kOkPlace((kPassportWindowSize.width() - 120) / 2, 282, 120, 30);

QLabel* MakeLabel(QWidget* parent, const QString& name, int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(kLabelLeft, top, kLabelWidth, kFieldHeight);
  label->setFont(ProgramFont("Comic Sans MS", 15));
  return label;
}

QLineEdit* MakeNameEdit(QWidget* parent, const QString& name, const QRect& place, std::size_t limit,
                        const std::string& text) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(place);
  edit->setFont(ProgramFont("Arial", 15));
  edit->setMaxLength(static_cast<int>(limit));
  edit->setText(FromCp1251(text));
  edit->setValidator(new NameValidator(edit));
  return edit;
}

QComboBox* MakePicker(QWidget* parent, const QString& name, const QRect& place) {
  auto* picker = new QComboBox(parent);
  picker->setObjectName(name);
  picker->setGeometry(place);
  picker->setFont(ProgramFont("Arial", 14));
  return picker;
}

}  // namespace

TFormServerInfo::TFormServerInfo(WorldTopTen& passport, const DesignOptions& design, QWidget* parent)
    : QDialog(parent),
      passport_(passport),
      look_(std::make_unique<ClubLook>(LookOf(design, QStringLiteral("GFormPass")))),
      nickLabel_(MakeLabel(this, "LabelNick", kNickPlace.top())),
      countryLabel_(MakeLabel(this, "LabelCountry", kRegionPlace.top())),
      cityLabel_(MakeLabel(this, "LabelCity", kCityPlace.top())),
      sexLabel_(MakeLabel(this, "LabelSex", kSexPlace.top())),
      nick_(MakeNameEdit(this, "Edit1", kNickPlace, kNickLimit, passport.nick)),
      city_(MakeNameEdit(this, "Edit2", kCityPlace, kCityLimit, passport.city)),
      region_(MakePicker(this, "ComboBox1", kRegionPlace)),
      countries_(MakePicker(this, "ComboBox2", kCountryPlace)),
      sex_(MakePicker(this, "ComboBox3", kSexPlace)),
      ok_(MakeClubButton(this, "Button1", kOkPlace, design)) {
  setObjectName("FormServerInfo");
  setFixedSize(kPassportWindowSize);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, look_->text);
  setPalette(palette);
  countries_->setIconSize(kFlagSize);
  connect(nick_, &QLineEdit::textEdited, this, [this] { Recheck(); });
  connect(city_, &QLineEdit::textEdited, this, [this] { Recheck(); });
  connect(region_, &QComboBox::currentIndexChanged, this, [this](int index) { ChooseRegion(index); });
  connect(countries_, &QComboBox::currentIndexChanged, this, [this](int index) { ChooseCountry(index); });
  connect(sex_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!filling_ && index >= 0) passport_.sex = index == 1 ? 'W' : 'M';
  });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  Relabel();
  Recheck();
}

TFormServerInfo::~TFormServerInfo() = default;

void TFormServerInfo::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Relabel();
  QDialog::changeEvent(event);
}

void TFormServerInfo::showEvent(QShowEvent* event) {
  Relabel();
  QDialog::showEvent(event);
}

void TFormServerInfo::Relabel() {
  filling_ = true;
  setWindowTitle(QText(msg::Passport));
  nickLabel_->setText(QText(msg::Nick));
  countryLabel_->setText(QText(msg::Country));
  cityLabel_->setText(QText(msg::City));
  sexLabel_->setText(QText(msg::Sex));
  ok_->setText(QStringLiteral("Ok"));
  FillRegionPicker(*region_);
  // The country names are in the language too.
  countries_->clear();
  ShowCountryPickers(*region_, *countries_, passport_.countryCode);
  sex_->clear();
  sex_->addItem(QText(msg::Male));
  sex_->addItem(QText(msg::Female));
  sex_->setCurrentIndex(passport_.sex == 'W' ? 1 : 0);
  filling_ = false;
  update();
}

void TFormServerInfo::Recheck() {
  WorldTopTen typed = passport_;
  typed.nick = FieldBytes(*nick_);
  typed.city = FieldBytes(*city_);
  const bool acceptable = PassportAcceptable(typed);
  if (acceptable) passport_ = typed;
  ok_->setEnabled(acceptable);
  update(QRect(kNickLamp, QSize(24, 24)));
  update(QRect(kCityLamp, QSize(24, 24)));
}

void TFormServerInfo::ChooseRegion(int index) {
  if (filling_ || index < 0) return;
  passport_.countryCode = CountryCode({kRegions[static_cast<std::size_t>(index)], 0});
  filling_ = true;
  ShowCountryPickers(*region_, *countries_, passport_.countryCode);
  filling_ = false;
}

void TFormServerInfo::ChooseCountry(int index) {
  if (filling_ || index < 0) return;
  passport_.countryCode = CountryCode({ParseCountryCode(passport_.countryCode).region, index});
}

void TFormServerInfo::done(int result) {
  if (PassportLamp(AccountField::Nick, FieldBytes(*nick_)) == Lamp::Red) {
    nick_->setFocus();
    return;
  }
  if (PassportLamp(AccountField::City, FieldBytes(*city_)) == Lamp::Red) {
    city_->setFocus();
    return;
  }
  QDialog::done(result);
}

void TFormServerInfo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintClubWindow(painter, rect(), *look_, QText(msg::Passport), QStringLiteral("Passport"));
  painter.drawImage(kNickLamp, ProgramPicture(LampPictureName(PassportLamp(AccountField::Nick, FieldBytes(*nick_)))));
  painter.drawImage(kCityLamp, ProgramPicture(LampPictureName(PassportLamp(AccountField::City, FieldBytes(*city_)))));
}

}  // namespace mt
