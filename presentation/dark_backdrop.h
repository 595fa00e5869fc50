#pragma once
// The dark design of a window that has a backdrop of its own in the skin
// library: without that picture the window takes the second design instead.
// The options keep the player's choice; only this window falls back.

#include <QImage>
#include <QString>

#include "settings/options.h"

namespace mt {

struct DarkBackdrop {
  DesignOptions design;  // the design the window shows
  QImage backdrop;       // null unless the dark design shows
};

DarkBackdrop LoadDarkBackdrop(const DesignOptions& design, const QString& backdropName);

}  // namespace mt
