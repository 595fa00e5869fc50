#pragma once
// A retained picture on the window: it shows its own image, which the table
// repaints only when its content changes, and reports mouse presses,
// releases and moves. A picture that acts like a button can be reached with
// Tab and pressed with Space or Enter.

#include <QImage>
#include <QWidget>
#include <functional>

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

  // From now on the picture takes the keyboard focus, shows a frame while it
  // has it, and Space or Enter does `activate`.
  void ActLikeAButton(std::function<void()> activate);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // A button-like picture is named by its hint for a screen reader.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QImage picture_;
  std::function<void()> activate_;
};

}  // namespace mt
