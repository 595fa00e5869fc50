/*
 * Shows a QImage as a widget painted from its top-left. It forwards presses, releases, moves,
 * enter and leave to optional callbacks; any callback left unset is skipped.
 */
#include "app/picture_control.h"

#include <QMouseEvent>
#include <QPainter>

namespace mt {

PictureControl::PictureControl(QWidget* parent, const QString& name) : QWidget(parent) {
  setObjectName(name);
  // Mouse tracking lets moves reach onMove even with no button held.
  setMouseTracking(true);
  // Qt then does not clear the background before painting, so the picture has to cover the widget.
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
