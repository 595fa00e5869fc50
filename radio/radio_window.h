#pragma once
// The radio window: the switch, the station's logo, the country and station
// lists and the volume buttons, all acting on the radio at once.

#include <QDialog>
#include <functional>

#include "radio/internet_radio.h"
#include "settings/options.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace mt {

class TZorCardsButton;

class TFormRadio : public QDialog {
 public:
  // The dark design needs the skin's backdrop "GFormRadio"; without it the
  // window shows the second design.
  TFormRadio(InternetRadio& radio, const DesignOptions& design, const FontOptions& fonts, QWidget* parent = nullptr);

  // Called after the switch was clicked, so that the menu's shelf follows.
  std::function<void()> onSwitch;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void StyleControls(const DesignOptions& shown, const FontOptions& fonts);
  void FillStations(int filter);
  void SelectStation(int entry);
  void PaintSwitch();
  // Turns the radio on or off: a click on the switch, or Space on it.
  void Switch();
  void PaintRadioPictures();

  InternetRadio& radio_;
  QImage backdrop_;
  std::vector<Station> shown_;
  QLabel *header_, *switch_, *logo_, *volume_;
  QComboBox *countries_, *stations_;
  QPushButton *minus_, *plus_;
  TZorCardsButton* ok_;
};

// The pictures of the radio window, from "ZorRadio02.dll"; null when absent.
QImage RadioPicture(const QString& name);

}  // namespace mt
