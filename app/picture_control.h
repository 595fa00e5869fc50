#pragma once
// A retained picture on the window: it shows its own image, which the table
// repaints only when its content changes, and reports mouse presses,
// releases and moves.

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/picture_parts.h"

namespace mt {

class PictureControl : public QWidget {
 public:
  explicit PictureControl(QWidget* parent, const QString& name);

  QImage& Picture() { return picture_; }
  void SetPicture(QImage picture);
  // Shows the picture as it is now.
  void Refresh() { update(); }

  std::function<void(QPoint, Qt::MouseButton)> onPress;
  std::function<void(QPoint, Qt::MouseButton)> onRelease;
  std::function<void(QPoint)> onMove;
  std::function<void()> onEnter;
  std::function<void()> onLeave;
  // The things the picture shows, for a screen reader; unset, the picture
  // is one thing.
  std::function<std::vector<PicturePart>()> parts;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace mt
