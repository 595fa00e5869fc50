/*
 * Shows frames composed elsewhere on a mouse-transparent layer over a window. FrameOverlay stays
 * hidden until its first frame, then paints from a pointer to the caller's image. WindowSurface
 * pairs a window grab with such an overlay so that a window without flights of its own can run one
 * ripple, and it ends the overlay when the ripple returns.
 */
#include "presentation/frame_overlay.h"

#include <QPaintEvent>
#include <QPainter>

namespace mt {

FrameOverlay::FrameOverlay(QWidget* parent) : QWidget(parent) {
  setObjectName("FlightOverlay");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Every exposed rectangle is painted from the frame, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
}

void FrameOverlay::ShowFrame(const QImage& frame, const QRect& dirty) {
  // Only a pointer is kept: the caller must keep the image alive until End or the next frame.
  frame_ = &frame;
  // The first frame shows and raises the overlay and repaints all of it; later frames repaint only
  // what changed.
  if (!isVisible()) {
    show();
    raise();
    update();
  } else {
    update(dirty);
  }
}

void FrameOverlay::End() {
  hide();
  frame_ = nullptr;
}

void FrameOverlay::paintEvent(QPaintEvent* event) {
  if (!frame_) return;
  QPainter p(this);
  // Each rectangle of the exposed region is copied pixel for pixel from the frame.
  for (const QRect& r : event->region()) p.drawImage(r, *frame_, r);
}

namespace {

// A window that has no flights of its own lends its picture to one ripple.
class WindowSurface : public FlightSurface {
 public:
  explicit WindowSurface(QWidget& window) : window_(window), overlay_(&window) {
    overlay_.setGeometry(window.rect());
  }
  // Hides the overlay and drops its pointer, since the ripple's frame images no longer exist once
  // PlayTouchRipple has returned.
  ~WindowSurface() override { overlay_.End(); }
  // grab renders the window with its child controls, matching what the player sees.
  QImage Snapshot() override { return window_.grab().toImage(); }
  void ShowFrame(const QImage& frame, const QRect& dirty) override { overlay_.ShowFrame(frame, dirty); }

 private:
  QWidget& window_;
  FrameOverlay overlay_;
};

}  // namespace

void PlayTouchEffect(QWidget& window, QPoint centre) {
  WindowSurface surface(window);
  PlayTouchRipple(surface, centre);
}

}  // namespace mt
