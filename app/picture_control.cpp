#include "app/picture_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "presentation/table_painter.h"

namespace mt {

PictureControl::PictureControl(QWidget* parent, const QString& name) : QWidget(parent) {
  setObjectName(name);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureControl::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void PictureControl::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setClipRegion(event->region());
  p.drawImage(0, 0, picture_);
  if (hasFocus()) DrawFocusFrame(p, {}, rect());
}

void PictureControl::ActLikeAButton(std::function<void()> activate) {
  activate_ = std::move(activate);
  setFocusPolicy(Qt::StrongFocus);
}

bool PictureControl::event(QEvent* event) {
  if (event->type() == QEvent::ToolTipChange && activate_) setAccessibleName(toolTip());
  return QWidget::event(event);
}

void PictureControl::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (activate_ && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    activate_();
    return;
  }
  QWidget::keyPressEvent(event);
}

void PictureControl::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void PictureControl::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
  if (onPress) onPress(event->position().toPoint(), event->button());
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  if (onRelease) onRelease(event->position().toPoint(), event->button());
}

void PictureControl::mouseMoveEvent(QMouseEvent* event) {
  if (onMove) onMove(event->position().toPoint());
}

void PictureControl::enterEvent(QEnterEvent*) {
  if (onEnter) onEnter();
}

void PictureControl::leaveEvent(QEvent*) {
  if (onLeave) onLeave();
}

}  // namespace mt
