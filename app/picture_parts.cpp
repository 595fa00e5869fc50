/*
 * Exposes the parts of a PictureControl to Qt's accessibility layer. A factory answers for each
 * PictureControl that has a parts callback with a PictureAccessible. That object is a list whose
 * children are PartAccessible items, created on demand and registered with QAccessible, which
 * keeps them by id. Each item holds only a guarded pointer to the picture and its own index. It
 * calls the parts callback again on every query, so names, places and focus follow the picture as
 * it is now.
 */
#include "app/picture_parts.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "app/picture_control.h"

namespace mt {
namespace {

std::vector<PicturePart> PartsOf(const PictureControl* picture) {
  return picture && picture->parts ? picture->parts() : std::vector<PicturePart>{};
}

// One part; it reads the picture's parts when asked, so it never holds a
// stale name. The parts live in the reader's cache until the program ends;
// one whose picture has gone, or whose place the picture no longer has, is
// invalid.
class PartAccessible : public QAccessibleInterface {
 public:
  PartAccessible(PictureControl* picture, int index) : picture_(picture), index_(index) {}

  // This is also false once the picture is destroyed: the guarded pointer becomes null and PartsOf
  // then returns no parts.
  bool isValid() const override { return index_ < static_cast<int>(PartsOf(picture_).size()); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return picture_ ? picture_->window()->windowHandle() : nullptr; }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(picture_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name && isValid() ? Part().name : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect local = Part().rect;
    // Part rects are in the picture's coordinates and the reader wants screen coordinates, so the
    // top-left is mapped and the size is kept.
    return QRect(picture_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invalid = !isValid();
    state.focusable = true;
    state.focused = isValid() && Part().focused;
    return state;
  }

 private:
  // Callers check isValid first; that check and this call each run the parts callback, so one
  // query may call it twice.
  PicturePart Part() const { return PartsOf(picture_)[static_cast<std::size_t>(index_)]; }

  QPointer<PictureControl> picture_;
  int index_;
};

class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(PictureControl* picture) : QAccessibleWidget(picture, QAccessible::List) {}

  int childCount() const override { return static_cast<int>(PartsOf(Picture()).size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Items are made in index order, one for each missing slot. Asking first for child 3 registers
    // items 0 to 3. Later asks reuse the stored ids.
    while (static_cast<int>(ids_.size()) <= index)
      ids_.push_back(QAccessible::registerAccessibleInterface(
          new PartAccessible(Picture(), static_cast<int>(ids_.size()))));
    return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t k = 0; k < ids_.size(); ++k)
      if (QAccessible::accessibleInterface(ids_[k]) == child) return static_cast<int>(k);
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    const auto parts = PartsOf(Picture());
    for (std::size_t k = 0; k < parts.size(); ++k)
      if (parts[k].focused) return child(static_cast<int>(k));
    return nullptr;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Qt passes screen coordinates; they are mapped into the picture's own before testing the
    // rects.
    const QPoint at = Picture()->mapFromGlobal(QPoint(x, y));
    const auto parts = PartsOf(Picture());
    for (std::size_t k = 0; k < parts.size(); ++k)
      if (parts[k].rect.contains(at)) return child(static_cast<int>(k));
    return nullptr;
  }

 private:
  PictureControl* Picture() const { return static_cast<PictureControl*>(widget()); }

  mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* PictureFactory(const QString&, QObject* object) {
  auto* picture = dynamic_cast<PictureControl*>(object);
  // Pictures without a parts callback get null, so Qt falls back to its usual widget interface.
  return picture && picture->parts ? new PictureAccessible(picture) : nullptr;
}

}  // namespace

void InstallPicturePartsAccess() { QAccessible::installFactory(PictureFactory); }

QAccessibleInterface* PartInterface(PictureControl* picture, int index) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(picture);
  // Null when the picture has no accessible interface or the index is out of range.
  return list ? list->child(index) : nullptr;
}

}  // namespace mt
