#include "presentation/focus_ring.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include "presentation/table_painter.h"

namespace mt {
namespace {

// Watches the control's keys and focus; a child of the control, so it goes
// with it.
class ButtonKeys : public QObject {
 public:
  ButtonKeys(QWidget* control, std::function<void()> activate)
      : QObject(control), control_(control), ring_(new FocusRing(control)), activate_(std::move(activate)) {
    ring_->hide();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        const bool plain = press->modifiers() == Qt::NoModifier || press->modifiers() == Qt::KeypadModifier;
        if (!plain || (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)) return false;
        activate_();
        return true;
      }
      case QEvent::FocusIn:
      case QEvent::Resize:
        ring_->setGeometry(control_->rect());
        ring_->raise();
        ring_->setVisible(control_->hasFocus());
        return false;
      case QEvent::FocusOut: ring_->hide(); return false;
      case QEvent::ToolTipChange: control_->setAccessibleName(control_->toolTip()); return false;
      default: return false;
    }
  }

 private:
  QWidget* control_;
  FocusRing* ring_;
  std::function<void()> activate_;
};

}  // namespace

FocusRing::FocusRing(QWidget* parent, DisplayScale scale) : QWidget(parent), scale_(scale) {
  setObjectName("FocusRing");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void FocusRing::SetScale(const DisplayScale& scale) {
  scale_ = scale;
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DrawFocusFrame(p, scale_, rect());
}

void ActLikeAButton(QWidget* control, std::function<void()> activate) {
  control->setFocusPolicy(Qt::StrongFocus);
  control->installEventFilter(new ButtonKeys(control, std::move(activate)));
  if (!control->toolTip().isEmpty()) control->setAccessibleName(control->toolTip());
}

}  // namespace mt
