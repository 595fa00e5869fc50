#pragma once
// The keyboard's frame over a control that paints itself, and pictures that
// react to the mouse made reachable with Tab and pressable with Space or
// Enter, as a button is, or turned up and down with the arrows, as a slider.

#include <QWidget>
#include <functional>

#include "presentation/display_scale.h"

namespace mt {

// Draws the focus frame just inside its own rectangle; the mouse passes
// through it. Place it over the control and raise it.
class FocusRing : public QWidget {
 public:
  explicit FocusRing(QWidget* parent, DisplayScale scale = {});
  void SetScale(const DisplayScale& scale);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DisplayScale scale_;
};

// From now on `control` takes the keyboard focus, shows the frame while it
// has it, does `activate` on Space or Enter and is named for a screen reader
// by its hint.
void ActLikeAButton(QWidget* control, std::function<void()> activate);
// The same for a control that sets a level: Right, Up or Plus call `step`
// with 1, Left, Down or Minus with -1.
void ActLikeASlider(QWidget* control, std::function<void(int)> step);

}  // namespace mt
