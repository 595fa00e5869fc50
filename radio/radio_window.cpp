#include "radio/radio_window.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "lang/apply_language.h"
#include "lang/text_ids.h"
#include "presentation/resource_library.h"

namespace mt {

namespace {

constexpr int kWidth = 340;

struct Rows {
  int client, pictures, countries, stations, volume, ok;
};
// Client height and the rows' tops for designs 1, 2 and 3.
constexpr Rows kRows[3] = {
    {279, 59, 159, 184, 209, 244},
    {295, 75, 175, 200, 225, 260},
    {325, 105, 205, 230, 255, 290},
};

}  // namespace

QImage RadioPicture(const QString& name) {
  QImage image;
  LoadLibraryImage(name, "ZorRadio02.dll", image);
  return image;
}

TFormRadio::TFormRadio(InternetRadio& radio, int design, bool dark, QWidget* parent)
    : QDialog(parent), radio_(radio) {
  setWindowTitle(QText(msg::ZorInternetRadio));
  const Rows& rows = kRows[dark ? 2 : std::clamp(design, 1, 3) - 1];
  setFixedSize(kWidth, dark ? 320 : rows.client);

  switch_ = new QLabel(this);
  switch_->setGeometry(10, rows.pictures, 145, 90);
  switch_->setCursor(Qt::PointingHandCursor);
  logo_ = new QLabel(this);
  logo_->setGeometry(kWidth - 190, rows.pictures - 45, 180, 180);

  countries_ = new QComboBox(this);
  countries_->setGeometry(10, rows.countries, kWidth - 20, 24);
  for (const RadioCountry& country : kRadioCountries) countries_->addItem(country.text);
  stations_ = new QComboBox(this);
  stations_->setGeometry(10, rows.stations, kWidth - 20, 24);

  minus_ = new QPushButton("-", this);
  minus_->setGeometry(10, rows.volume, 30, 30);
  volume_ = new QLabel(this);
  volume_->setGeometry(45, rows.volume, 78, 30);
  plus_ = new QPushButton("+", this);
  plus_->setGeometry(128, rows.volume, 30, 30);
  ok_ = new QPushButton("Ok", this);
  ok_->setGeometry(kWidth / 2 - 50, rows.ok, 100, 30);

  // The dark design: a black window, violet lists with yellow text, a gold-lettered button.
  if (dark) {
    setStyleSheet("QDialog { background: black; }"
                  "QComboBox, QComboBox QAbstractItemView { background: rgb(136, 0, 226); color: yellow; }"
                  "QPushButton { color: rgb(255, 215, 0); font-weight: bold; }");
  } else {
    setStyleSheet("QComboBox, QComboBox QAbstractItemView { background: white; color: black; }"
                  "QPushButton { color: yellow; background: rgb(160, 0, 0); font-weight: bold; }");
  }

  PaintSwitch();
  countries_->setCurrentIndex(radio_.Settings().country);
  FillStations(radio_.Settings().country + 1);
  PaintRadioPictures();

  connect(countries_, &QComboBox::activated, this, [this](int entry) {
    radio_.SetCountry(entry);
    FillStations(entry + 1);
  });
  connect(stations_, &QComboBox::activated, this, [this](int entry) { SelectStation(entry); });
  const auto step = [this](bool up) {
    radio_.StepVolume(up);
    PaintRadioPictures();
  };
  connect(minus_, &QPushButton::clicked, this, [step] { step(false); });
  connect(plus_, &QPushButton::clicked, this, [step] { step(true); });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormRadio::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && switch_->geometry().contains(event->position().toPoint())) {
    radio_.Toggle();
    PaintSwitch();
    if (onSwitch) onSwitch();
    return;
  }
  QDialog::mousePressEvent(event);
}

void TFormRadio::FillStations(int filter) {
  shown_ = radio_.Stations(filter);
  stations_->clear();
  for (const Station& station : shown_) stations_->addItem(QString::fromStdString(station.name));
  if (shown_.empty()) return;
  bool found = false;
  const int entry = StationIndex(shown_, radio_.Settings().stationName, &found);
  stations_->setCurrentIndex(entry);
  // The saved station is not in this country's list: its first one takes over.
  if (!found) SelectStation(entry);
  stations_->setToolTip(QString::fromStdString(radio_.Settings().stationName));
}

void TFormRadio::SelectStation(int entry) {
  if (entry < 0 || entry >= static_cast<int>(shown_.size())) return;
  radio_.Choose(shown_[static_cast<size_t>(entry)]);
  stations_->setToolTip(QString::fromStdString(radio_.Settings().stationName));
  PaintRadioPictures();
}

void TFormRadio::PaintSwitch() {
  const QString name = radio_.On() ? "RRADIO_MAING" : "RRADIO_MAINR";
  switch_->setPixmap(QPixmap::fromImage(RadioPicture(name)));
  switch_->setAccessibleName(name);
}

void TFormRadio::PaintRadioPictures() {
  const QString volume = QString::fromStdString(RadioVolumePicture(radio_.Settings().volume));
  volume_->setPixmap(QPixmap::fromImage(RadioPicture(volume)));
  volume_->setAccessibleName(volume);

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
  logo_->setPixmap(QPixmap::fromImage(framed));
  logo_->setAccessibleName(logoName);
}

}  // namespace mt
