#pragma once
// The radio window's rows and header picture in each window design.

#include <QFont>
#include <QImage>

#include "settings/options.h"

namespace mt {

inline constexpr int kRadioWidth = 340;

// The client height, the header's height (0: none) and the tops of the rows.
struct RadioRows {
  int client, header, pictures, countries, stations, volume, ok;
};
// The dark design takes the third design's rows without the header.
RadioRows RadioRowsFor(const DesignOptions& design);

// The header of a light design, `kRadioWidth` wide; `captionFont` writes the
// second design's word.
QImage RadioHeader(WindowDesign design, const QFont& captionFont);

}  // namespace mt
