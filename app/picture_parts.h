#pragma once
// What a screen reader finds inside a picture that shows several things, a
// hand of cards or the table's slots: each part as an item of a list, with
// its name, its place and whether the keyboard's frame is on it.

#include <QAccessible>
#include <QRect>
#include <QString>
#include <vector>

namespace mt {

class PictureControl;

struct PicturePart {
  QString name;
  QRect rect;  // in the picture
  bool focused = false;
};

// From now on pictures with parts (PictureControl::parts) are lists of
// their parts for a screen reader. Call before the pictures are first asked
// for; calling again changes nothing.
void InstallPicturePartsAccess();

// The reader's item for part `index` of `picture`; null when it has none.
QAccessibleInterface* PartInterface(PictureControl* picture, int index);

}  // namespace mt
