#include "settings/speed_window.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QSlider>

#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/card_tables.h"
#include "presentation/cards_button.h"
#include "presentation/resource_library.h"

namespace mt {
namespace {

constexpr QColor kGold(255, 215, 0);
constexpr QColor kMaroon(128, 0, 0);

// Where the controls stand: below the header band when the skin's picture
// carries one, at the top otherwise.
struct SpeedLayout {
  QSize client;
  QRect label, trackBar, button;
};
constexpr SpeedLayout kSkinLayout{{360, 220}, {20, 58, 320, 40}, {30, 100, 300, 36}, {130, 146, 100, 30}};
constexpr SpeedLayout kPlainLayout{{360, 144}, {20, 12, 320, 40}, {30, 54, 300, 36}, {130, 100, 100, 30}};

// The title lettering sits centred in the background's header band.
constexpr QPoint kTitleAt(30, 4);

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A picture of the skin library in the current language; null without it.
QImage SkinPicture(const char* baseName) {
  QImage picture;
  LoadLibraryImage(QString::fromLatin1(baseName) + FromView(LanguageSuffix(CurrentLanguage())), FromView(kSkinLibrary),
                   picture);
  return picture;
}

}  // namespace

TFormSpeed::TFormSpeed(int& flightSpeed, const DesignOptions& design, QWidget* parent)
    : QDialog(parent),
      flightSpeed_(flightSpeed),
      design_(design),
      label1_(new QLabel(this)),
      trackBar1_(new QSlider(Qt::Horizontal, this)),
      button1_(new TZorCardsButton(this)) {
  setObjectName("FormSpeed");
  label1_->setObjectName("Label1");
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setWordWrap(true);
  label1_->setFont(ProgramFont("Comic Sans MS", 16));

  trackBar1_->setObjectName("TrackBar1");
  trackBar1_->setRange(kFlightSpeedRange.low, kFlightSpeedRange.high);
  trackBar1_->setSingleStep(1);
  trackBar1_->setPageStep(2);
  trackBar1_->setTickPosition(QSlider::TicksBelow);
  trackBar1_->setTickInterval(1);
  connect(trackBar1_, &QSlider::valueChanged, this, [this](int value) { flightSpeed_ = value; });

  button1_->setObjectName("Button1");
  button1_->setFont(ProgramFont("Comic Sans MS", 15, true));
  button1_->setDefault(true);
  // The caption is the same in every language; the tables have no entry for it.
  button1_->setText("Ok");
  connect(button1_, &QPushButton::clicked, this, &QDialog::accept);

  // The keys move the bar from the moment the window opens.
  trackBar1_->setFocus();
  Relabel();
  ApplyDesign();
}

void TFormSpeed::Relabel() {
  setWindowTitle(QText(msg::ChoiceOfSpeed));
  label1_->setText(QText(msg::SelectAFlightSpeedOfCards));
}

// The skin designs draw the window's picture and title from the skin
// library (plain when it is missing); the dark design is black with gold.
void TFormSpeed::ApplyDesign() {
  background_ = QImage();
  title_ = QImage();
  if (!design_.darkDesign && design_.windowDesign != WindowDesign::Design2) {
    background_ = SkinPicture("GFormSpeed");
    if (!background_.isNull()) title_ = SkinPicture("Speed");
  }
  const SpeedLayout& layout = ShowsSkin() ? kSkinLayout : kPlainLayout;
  setFixedSize(layout.client);
  label1_->setGeometry(layout.label);
  trackBar1_->setGeometry(layout.trackBar);
  button1_->setGeometry(layout.button);

  QPalette windowPalette = palette();
  QPalette labelPalette = label1_->palette();
  QPalette buttonPalette = button1_->palette();
  QPalette trackBarPalette;
  if (design_.darkDesign) {
    windowPalette.setColor(QPalette::Window, Qt::black);
    windowPalette.setColor(QPalette::WindowText, kGold);
    labelPalette.setColor(QPalette::WindowText, kGold);
    // The bar's ticks and groove are shades of its window colour, which
    // would leave them black on black.
    trackBarPalette.setColor(QPalette::Window, kGold);
    buttonPalette.setColor(QPalette::ButtonText, kGold);
    button1_->SetColorSB(DCards);
  } else {
    windowPalette = QPalette();
    labelPalette.setColor(QPalette::WindowText, ShowsSkin() ? kMaroon : windowPalette.color(QPalette::WindowText));
    buttonPalette.setColor(QPalette::ButtonText, Qt::yellow);
    button1_->SetColorSB(DRed);
  }
  setPalette(windowPalette);
  label1_->setPalette(labelPalette);
  trackBar1_->setPalette(trackBarPalette);
  button1_->setPalette(buttonPalette);
  button1_->SetNata(design_.newButtons);
  update();
}

void TFormSpeed::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    Relabel();
    ApplyDesign();
  }
  QDialog::changeEvent(event);
}

void TFormSpeed::showEvent(QShowEvent* event) {
  Relabel();
  ApplyDesign();
  trackBar1_->setValue(flightSpeed_);
  QDialog::showEvent(event);
}

void TFormSpeed::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (!ShowsSkin()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, background_);
  painter.drawImage(kTitleAt, title_);
}

void ShowSpeed(Options& options, QWidget* parent) {
  TFormSpeed window(options.general.flightSpeed, options.design, parent);
  window.exec();
}

}  // namespace mt
