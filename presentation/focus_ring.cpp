/*
 * Gives controls that paint themselves keyboard behaviour. AnswerKeys sets strong focus and
 * installs a ButtonKeys filter, which turns plain key presses into `activate` or `step` calls. The
 * filter keeps a FocusRing child laid over the control and shown only while it has focus, and
 * copies the tooltip into the accessible name. FocusRing itself only paints the frame through
 * DrawFocusFrame at its stored scale.
 */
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
  // The ring is a child of the control with the default scale and is hidden until focus arrives.
  ButtonKeys(QWidget* control, std::function<void()> activate, std::function<void(int)> step)
      : QObject(control),
        control_(control),
        ring_(new FocusRing(control)),
        activate_(std::move(activate)),
        step_(std::move(step)) {
    ring_->hide();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        // The keypad modifier is allowed so that the keypad's Enter, Plus and Minus count too;
        // keys with any other modifier, such as Shift+Right, pass on to the control.
        const bool plain = press->modifiers() == Qt::NoModifier || press->modifiers() == Qt::KeypadModifier;
        if (!plain) return false;
        // A slider has no `activate_`, so Space and Enter pass through to the control.
        if (activate_ && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
          activate_();
          // Returning true consumes the key, so the control's own handling does not also run.
          return true;
        }
        if (step_ && (key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Plus)) {
          step_(1);
          return true;
        }
        if (step_ && (key == Qt::Key_Left || key == Qt::Key_Down || key == Qt::Key_Minus)) {
          step_(-1);
          return true;
        }
        return false;
      }
      case QEvent::FocusIn:
      case QEvent::Resize:
        // The ring follows the control's size; raise keeps it above children added since.
        ring_->setGeometry(control_->rect());
        ring_->raise();
        // On a resize the ring is shown only if the control has focus.
        ring_->setVisible(control_->hasFocus());
        return false;
      case QEvent::FocusOut: ring_->hide(); return false;
      // Keeps the accessible name in step with later tooltip changes.
      case QEvent::ToolTipChange: control_->setAccessibleName(control_->toolTip()); return false;
      default: return false;
    }
  }

 private:
  QWidget* control_;
  FocusRing* ring_;
  std::function<void()> activate_;
  std::function<void(int)> step_;
};

void AnswerKeys(QWidget* control, std::function<void()> activate, std::function<void(int)> step) {
  control->setFocusPolicy(Qt::StrongFocus);
  control->installEventFilter(new ButtonKeys(control, std::move(activate), std::move(step)));
  // A tooltip set before the filter existed is copied now, because the filter only sees later
  // changes.
  if (!control->toolTip().isEmpty()) control->setAccessibleName(control->toolTip());
}

}  // namespace

FocusRing::FocusRing(QWidget* parent, DisplayScale scale) : QWidget(parent), scale_(scale) {
  setObjectName("FocusRing");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The ring never takes focus, so it cannot take the focus away from the control it frames.
  setFocusPolicy(Qt::NoFocus);
}

void FocusRing::SetScale(const DisplayScale& scale) {
  scale_ = scale;
  // Repaints the frame at the new scale.
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DrawFocusFrame(p, scale_, rect());
}

void ActLikeAButton(QWidget* control, std::function<void()> activate) { AnswerKeys(control, std::move(activate), {}); }

void ActLikeASlider(QWidget* control, std::function<void(int)> step) { AnswerKeys(control, {}, std::move(step)); }

}  // namespace mt
