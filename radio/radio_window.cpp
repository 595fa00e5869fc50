/*
 * Builds the radio dialog and keeps it in step with the InternetRadio it is given. The constructor
 * lays the controls out on the rows of RadioRowsFor for the design actually shown. It fills the
 * country list and the saved country's stations, then connects each control to a radio call
 * followed by a repaint of the pictures that call affects. `shown_` holds the stations now in the
 * station list, so an entry index maps straight to a Station.
 */
#include "radio/radio_window.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "lang/apply_language.h"
#include "lang/text_ids.h"
#include "presentation/cards_button.h"
#include "presentation/dark_backdrop.h"
#include "presentation/focus_ring.h"
#include "presentation/frame_overlay.h"
#include "presentation/option_fonts.h"
#include "presentation/resource_library.h"
#include "radio/radio_flags.h"
#include "radio/radio_look.h"

namespace mt {

namespace {

constexpr QColor kGold(200, 175, 50);
constexpr int kLogoSide = 90;

QLabel* NamedLabel(QWidget* parent, const QString& name, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

}  // namespace

QImage RadioPicture(const QString& name) {
  QImage image;
  // A missing picture leaves the image null; PaintRadioPictures tests for that to fall back to the
  // general logo.
  LoadLibraryImage(name, "ZorRadio02.dll", image);
  return image;
}

TFormRadio::TFormRadio(InternetRadio& radio, const DesignOptions& design, const FontOptions& fonts, QWidget* parent)
    : QDialog(parent), radio_(radio) {
  setWindowTitle(QText(msg::ZorInternetRadio));
  DarkBackdrop dark = LoadDarkBackdrop(design, "GFormRadio");
  backdrop_ = std::move(dark.backdrop);
  // Everything below is laid out from `shown`, the design LoadDarkBackdrop settled on, not from
  // the requested `design`.
  const DesignOptions& shown = dark.design;
  const RadioRows rows = RadioRowsFor(shown);
  setFixedSize(kRadioWidth, rows.client);

  header_ = NamedLabel(this, "Image0", QRect(0, 0, kRadioWidth, rows.header));
  // The dark design's header height is 0, so the label is hidden rather than given a picture.
  if (shown.darkDesign)
    header_->hide();
  else
    header_->setPixmap(QPixmap::fromImage(RadioHeader(shown.windowDesign, OptionFont(fonts, "serif", 40))));
  switch_ = NamedLabel(this, "Image1", QRect(10, rows.pictures, 145, 90));
  switch_->setCursor(Qt::PointingHandCursor);
  ActLikeAButton(switch_, [this] { Switch(); });
  // The framed logo is drawn at 180 x 180 and shown at the switch's height,
  // which is all the row holds above the lists.
  logo_ = NamedLabel(this, "Image2", QRect(kRadioWidth - 10 - kLogoSide, rows.pictures, kLogoSide, kLogoSide));

  countries_ = new QComboBox(this);
  countries_->setObjectName("ComboBox1");
  countries_->setGeometry(10, rows.countries, kRadioWidth - 20, 24);
  // Entries follow kRadioCountries' order, so a list index is the settings' country entry.
  for (const RadioCountry& country : kRadioCountries)
    countries_->addItem(QPixmap::fromImage(RadioCountryFlag(country.code)), country.text);
  stations_ = new QComboBox(this);
  stations_->setObjectName("ComboBox2");
  stations_->setGeometry(10, rows.stations, kRadioWidth - 20, 24);

  minus_ = new QPushButton("-", this);
  minus_->setObjectName("ButtonMinus");
  minus_->setGeometry(10, rows.volume, 30, 30);
  volume_ = NamedLabel(this, "Image3", QRect(45, rows.volume, 78, 30));
  plus_ = new QPushButton("+", this);
  plus_->setObjectName("ButtonPlus");
  plus_->setGeometry(128, rows.volume, 30, 30);
  ok_ = new TZorCardsButton(this);
  ok_->setObjectName("Button1");
  ok_->setText("Ok");
  ok_->setGeometry(kRadioWidth / 2 - 50, rows.ok, 100, 30);
  ok_->setDefault(true);
  StyleControls(shown, fonts);

  PaintSwitch();
  countries_->setCurrentIndex(radio_.Settings().country);
  // Filters are the country entry plus one, filter 0 meaning all stations; for example, entry 2
  // reads filter 3.
  FillStations(radio_.Settings().country + 1);
  PaintRadioPictures();

  connect(countries_, &QComboBox::activated, this, [this](int entry) {
    radio_.SetCountry(entry);
    FillStations(entry + 1);
  });
  connect(stations_, &QComboBox::activated, this, [this](int entry) { SelectStation(entry); });
  // Each volume button moves the radio one step and repaints the volume picture at once.
  const auto step = [this](bool up) {
    radio_.StepVolume(up);
    PaintRadioPictures();
  };
  connect(minus_, &QPushButton::clicked, this, [step] { step(false); });
  connect(plus_, &QPushButton::clicked, this, [step] { step(true); });
  // `saluteButtons` is copied into the lambda, so the Ok button does not rely on `design`
  // outliving the constructor.
  connect(ok_, &QPushButton::clicked, this, [this, salute = design.saluteButtons] {
    if (salute) PlayTouchEffect(*this, ok_->geometry().center());
    accept();
  });
}

void TFormRadio::StyleControls(const DesignOptions& shown, const FontOptions& fonts) {
  setFont(OptionFont(fonts, "serif", 24));
  ok_->setFont(OptionFont(fonts, "serif", 24, true));
  for (QComboBox* list : {countries_, stations_}) list->setFont(OptionFont(fonts, "serif", 16));
  ok_->SetNata(shown.newButtons);
  ok_->SetColorSB(shown.darkDesign ? DCards : DRed);
  QPalette button = ok_->palette();
  button.setColor(QPalette::ButtonText, shown.darkDesign ? kGold : QColor(Qt::yellow));
  ok_->setPalette(button);

  QPalette window = palette();
  window.setColor(QPalette::Window, shown.darkDesign ? QColor(Qt::black) : palette().color(QPalette::Button));
  setPalette(window);
  setAutoFillBackground(true);
  setStyleSheet(shown.darkDesign
                    ? "QComboBox, QComboBox QAbstractItemView { background: rgb(136, 0, 226); color: yellow; }"
                    : "QComboBox, QComboBox QAbstractItemView { background: white; color: black; }");
}

void TFormRadio::paintEvent(QPaintEvent* event) {
  // Without a backdrop the dialog paints its own background from the palette set in StyleControls.
  if (backdrop_.isNull()) {
    QDialog::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.drawImage(rect(), backdrop_);
}

void TFormRadio::Switch() {
  radio_.Toggle();
  PaintSwitch();
  if (onSwitch) onSwitch();
}

void TFormRadio::mousePressEvent(QMouseEvent* event) {
  // Positions are in dialog coordinates, the same as the switch label's geometry, so the test
  // needs no mapping.
  if (event->button() == Qt::LeftButton && switch_->geometry().contains(event->position().toPoint())) {
    Switch();
    return;
  }
  QDialog::mousePressEvent(event);
}

void TFormRadio::FillStations(int filter) {
  shown_ = radio_.Stations(filter);
  // With no stations the list stays empty, and the saved station and tooltip are left untouched.
  stations_->clear();
  for (const Station& station : shown_)
    stations_->addItem(QPixmap::fromImage(RadioCountryFlag(station.country)), QString::fromStdString(station.name));
  if (shown_.empty()) return;
  bool found = false;
  // `found` tells whether the saved station name is among these stations.
  const int entry = StationIndex(shown_, radio_.Settings().stationName, &found);
  stations_->setCurrentIndex(entry);
  // The saved station is not in this country's list: its first one takes over.
  if (!found) SelectStation(entry);
  stations_->setToolTip(QString::fromStdString(radio_.Settings().stationName));
}

void TFormRadio::SelectStation(int entry) {
  // An entry outside `shown_` is ignored, so a stale index cannot reach the vector.
  if (entry < 0 || entry >= static_cast<int>(shown_.size())) return;
  // Choose restarts the stream only when the radio is on; otherwise it only stores the station in
  // the settings.
  radio_.Choose(shown_[static_cast<size_t>(entry)]);
  stations_->setToolTip(QString::fromStdString(radio_.Settings().stationName));
  PaintRadioPictures();
}

void TFormRadio::PaintSwitch() {
  // The picture's name doubles as the accessible name, so the switch's state can be read without
  // the picture.
  const QString name = radio_.On() ? "RRADIO_MAING" : "RRADIO_MAINR";
  switch_->setPixmap(QPixmap::fromImage(RadioPicture(name)));
  switch_->setAccessibleName(name);
}

void TFormRadio::PaintRadioPictures() {
  const QString volume = QString::fromStdString(RadioVolumePicture(radio_.Settings().volume));
  volume_->setPixmap(QPixmap::fromImage(RadioPicture(volume)));
  volume_->setAccessibleName(volume);

  // The frame and the logo are composed at 180 x 180, the logo 15 pixels in from the frame's
  // corner, then scaled down once.
  QImage framed(180, 180, QImage::Format_ARGB32_Premultiplied);
  framed.fill(Qt::transparent);
  QPainter painter(&framed);
  painter.drawImage(0, 0, RadioPicture("RRADIO_RAMKA"));
  QString logoName = QString::fromStdString(radio_.Settings().stationLogo);
  QImage logo = RadioPicture(logoName);
  // A logo the library lacks: the general one rather than an empty frame.
  if (logo.isNull()) {
    logoName = "RRADIO_LOGO_RADIOUN";
    logo = RadioPicture(logoName);
  }
  painter.drawImage(15, 15, logo);
  painter.end();
  // KeepAspectRatio from a square source to a square target gives exactly kLogoSide x kLogoSide.
  const QImage shown = framed.scaled(kLogoSide, kLogoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  logo_->setPixmap(QPixmap::fromImage(shown));
  logo_->setAccessibleName(logoName);
}

}  // namespace mt
