#pragma once
// The start screen: a fixed 760 x 500 picture with the product title in
// moving colours and four figures running around a frame, until the player
// presses a key or clicks.

#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "presentation/menu_layout.h"

namespace mt {

inline constexpr char kVersionText[] = "V 5.7f";

class StartScreen {
 public:
  // Paints what stays: the black field, the two bevelled frames, the release
  // date, the credit line, the version and the two logos. `window` is the
  // main window's size; the screen keeps to its top-left 760 x 500.
  void Begin(QSize window, const QString& title, const QString& dateLine, const QString& creditLine);

  // One tick: the letters in their colours and the runners where they
  // stand; then the colours step and the runners move a pixel on.
  const QImage& Tick();

  const QImage& Picture() const { return picture_; }
  const std::array<QPoint, 4>& Runners() const { return runners_; }
  const LetterColours& Colours() const { return colours_; }

 private:
  QImage still_;
  QImage picture_;
  std::u32string title_;
  std::vector<int> letterX_;
  LetterColours colours_;
  std::array<QPoint, 4> runners_ = kRunnerStarts;
};

}  // namespace mt
