// The table for a screen reader: the hands, the slots with their cards and
// the focused place are named on the pictures that show them.

#include <QAbstractButton>
#include <QAccessible>
#include <QStringList>

#include "app/main_window.h"
#include "app/picture_parts.h"
#include "lang/apply_language.h"
#include "presentation/table_names.h"

namespace mt {

void TForm1::ListTableParts() {
  InstallPicturePartsAccess();
  hands_[kPlayerSeat]->parts = [this] {
    std::vector<PicturePart> parts;
    const DealState& deal = match_.deal;
    for (int slot = 1; slot <= deal.HandCount[kPlayerSeat]; ++slot)
      parts.push_back({CardLabel(deal.Hands[kPlayerSeat][slot]),
                       VisibleHandCard(hands_[kPlayerSeat]->Picture(), scene_, deal, slot),
                       Focus() == TableFocus{FocusPlace::Hand, slot}});
    return parts;
  };
  table_->parts = [this] {
    std::vector<PicturePart> parts;
    for (int slot = 1; slot <= kPlaySlot; ++slot)
      parts.push_back({SlotLabel(match_.deal, slot), layout_.slotCells[slot],
                       Focus() == TableFocus{FocusPlace::Slot, slot}});
    return parts;
  };
}

void TForm1::NameTableParts() {
  const DealState& deal = match_.deal;
  for (int seat = 1; seat <= kSeats; ++seat) hands_[seat]->setAccessibleName(HandLabel(deal, seat));
  QStringList places;
  for (int slot = 1; slot <= kPlaySlot; ++slot) places << SlotLabel(deal, slot);
  table_->setAccessibleName(QText(msg::Table));
  table_->setAccessibleDescription(places.join("; "));
  // The focused place is what a reader says first.
  const TableFocus focus = Focus();
  QString focused;
  if (focus.place == FocusPlace::Hand) focused = CardLabel(deal.Hands[kPlayerSeat][focus.index]);
  if (focus.place == FocusPlace::Slot) focused = SlotLabel(deal, focus.index);
  if (focus.place == FocusPlace::Action) focused = button7_->text();
  if (focus.place == FocusPlace::Score) focused = button8_->text();
  if (accessibleDescription() == focused) return;
  setAccessibleDescription(focused);
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
  // A reader follows the frame from card to card as it follows the focus.
  PictureControl* picture = focus.place == FocusPlace::Hand   ? hands_[kPlayerSeat]
                            : focus.place == FocusPlace::Slot ? table_
                                                              : nullptr;
  if (QAccessibleInterface* part =
          picture && QAccessible::isActive() ? PartInterface(picture, focus.index - 1) : nullptr) {
    QAccessibleEvent moved(part, QAccessible::Focus);
    QAccessible::updateAccessibility(&moved);
  }
}

}  // namespace mt
