#pragma once
// The speed window: the flight speed of the cards on a track bar. The speed
// changes as the bar moves; nothing waits for "Ok", which only closes.

#include <QDialog>
#include <QImage>

#include "settings/options.h"

class QLabel;
class QSlider;

namespace mt {

class TZorCardsButton;

class TFormSpeed : public QDialog {
  Q_OBJECT

 public:
  // `flightSpeed` (1-6) is shown when the window is shown and set at once
  // whenever the bar moves; `design` chooses the look. Both must outlive the
  // window.
  TFormSpeed(int& flightSpeed, const DesignOptions& design, QWidget* parent = nullptr);

  QSlider* TrackBar1() const { return trackBar1_; }
  QLabel* Label1() const { return label1_; }
  TZorCardsButton* Button1() const { return button1_; }
  // True while the window draws the skin's background and title pictures.
  bool ShowsSkin() const { return !background_.isNull(); }

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Relabel();
  void ApplyDesign();

  int& flightSpeed_;
  const DesignOptions& design_;
  QLabel* label1_;
  QSlider* trackBar1_;
  TZorCardsButton* button1_;
  QImage background_;  // the skin's window picture in the current language; null without it
  QImage title_;       // the skin's title lettering, drawn in the background's header band
};

// Opens the speed window modally on `options`; the flight speed it leaves
// is in options.general.flightSpeed.
void ShowSpeed(Options& options, QWidget* parent = nullptr);

}  // namespace mt
