#pragma once
// The radio window: the switch, the station's logo, the country and station
// lists and the volume buttons, all acting on the radio at once.

#include <QDialog>
#include <functional>

#include "radio/internet_radio.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace mt {

class TFormRadio : public QDialog {
 public:
  // `design` is the window design 1 … 3; `dark` the dark design, which uses
  // the design-3 rows without the header.
  TFormRadio(InternetRadio& radio, int design, bool dark, QWidget* parent = nullptr);

  // Called after the switch was clicked, so that the menu's shelf follows.
  std::function<void()> onSwitch;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void FillStations(int filter);
  void SelectStation(int entry);
  void PaintSwitch();
  void PaintRadioPictures();

  InternetRadio& radio_;
  std::vector<Station> shown_;
  QLabel *switch_, *logo_, *volume_;
  QComboBox *countries_, *stations_;
  QPushButton *minus_, *plus_, *ok_;
};

// The pictures of the radio window, from "ZorRadio02.dll"; null when absent.
QImage RadioPicture(const QString& name);

}  // namespace mt
