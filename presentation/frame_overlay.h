#pragma once
// A layer over a whole window on which flights and ripples show their
// frames above the window's controls, and the click ripple over any window.

#include <QImage>
#include <QWidget>

#include "presentation/flights.h"

namespace mt {

class FrameOverlay : public QWidget {
 public:
  explicit FrameOverlay(QWidget* parent);
  // `frame` stays the caller's; only `dirty` changed since the previous one.
  void ShowFrame(const QImage& frame, const QRect& dirty);
  void End();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage* frame_ = nullptr;
};

// The ripple of a click at `centre` (the window's pixels) over the window;
// nothing happens without the skin library.
void PlayTouchEffect(QWidget& window, QPoint centre);

}  // namespace mt
