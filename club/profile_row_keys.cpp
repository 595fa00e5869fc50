#include "club/profile_row_keys.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "club/club_widgets.h"
#include "presentation/focus_ring.h"

namespace mt {

ProfileRowKeys::ProfileRowKeys(QWidget* page, std::function<const TInfo14*()> shown,
                               std::function<void(ProfileRow)> activate)
    : QObject(page), page_(page), ring_(new FocusRing(page)), shown_(std::move(shown)), activate_(std::move(activate)) {
  ring_->hide();
  page_->setFocusPolicy(Qt::StrongFocus);
  page_->installEventFilter(this);
}

void ProfileRowKeys::Follow() {
  const TInfo14* info = shown_();
  if (!info) {
    Frame(std::nullopt);
    return;
  }
  if (framed_ && !ProfileValue(*info, *framed_).empty()) {
    Frame(framed_);
    return;
  }
  Frame(NextFilledRow(*info, std::nullopt, 1));
}

void ProfileRowKeys::Frame(std::optional<ProfileRow> row) {
  framed_ = row;
  const TInfo14* info = shown_();
  if (!row || !info) {
    ring_->hide();
    page_->setAccessibleName(QString());
    return;
  }
  ring_->setGeometry(kProfileColumnLeft - 4, ProfileRowTop(*row), kProfileColumnRight - kProfileColumnLeft + 8,
                     kProfileRowHeight);
  ring_->raise();
  ring_->setVisible(page_->hasFocus());
  page_->setAccessibleName(FromCp1251(ProfileValue(*info, *row)));
  if (page_->hasFocus()) {
    QAccessibleEvent moved(page_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&moved);
  }
}

bool ProfileRowKeys::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn: Follow(); return false;
    case QEvent::FocusOut: ring_->hide(); return false;
    case QEvent::KeyPress: {
      const auto* press = static_cast<QKeyEvent*>(event);
      const bool plain = press->modifiers() == Qt::NoModifier || press->modifiers() == Qt::KeypadModifier;
      const TInfo14* info = shown_();
      if (!plain || !info) return false;
      switch (press->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
          const std::optional<ProfileRow> next = NextFilledRow(*info, framed_, press->key() == Qt::Key_Down ? 1 : -1);
          if (next) Frame(next);
          return true;
        }
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
          if (framed_) activate_(*framed_);
          return true;
        default: return false;
      }
    }
    default: return false;
  }
}

}  // namespace mt
