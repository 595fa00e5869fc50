/*
 * Supplies the radio window's geometry and header picture for each window design. RadioRowsFor
 * picks one entry of kRows by design, and RadioHeader takes its height from there. RadioHeader
 * then paints that design's pictures into a transparent image of the window's width.
 */
#include "radio/radio_look.h"

#include <QPainter>

#include "presentation/card_tables.h"
#include "presentation/picture_tools.h"
#include "presentation/resource_library.h"
#include "presentation/table_painter.h"

namespace mt {

namespace {

// One entry per light design, in RadioRows' field order: client height, header height, then the
// tops of the pictures, country list, station list, volume and Ok rows.
constexpr RadioRows kRows[3] = {
    {279, 48, 59, 159, 184, 209, 244},
    {295, 64, 75, 175, 200, 225, 260},
    {325, 90, 105, 205, 230, 255, 290},
};

QImage SkinPicture(const QString& name) {
  QImage picture;
  LoadLibraryImage(name, QString::fromUtf8(kSkinLibrary.data(), static_cast<qsizetype>(kSkinLibrary.size())), picture);
  return picture;
}

}  // namespace

RadioRows RadioRowsFor(const DesignOptions& design) {
  if (design.darkDesign) {
    RadioRows rows = kRows[2];
    rows.client = 320;
    rows.header = 0;
    return rows;
  }
  // The design's value is clamped to 1 … 3 before the row is chosen, so kRows is never indexed out
  // of range.
  return kRows[std::clamp(static_cast<int>(design.windowDesign), 1, 3) - 1];
}

QImage RadioHeader(WindowDesign design, const QFont& captionFont) {
  const int height = RadioRowsFor(DesignOptions{.windowDesign = design}).header;
  QImage header(kRadioWidth, height, QImage::Format_ARGB32_Premultiplied);
  header.fill(Qt::transparent);
  QPainter painter(&header);
  switch (design) {
    case WindowDesign::Design1:
      painter.drawImage(0, 0, SkinPicture("Radio"));
      break;
    case WindowDesign::Design2: {
      const QImage& plate = ProgramPicture("GCap300");
      painter.drawImage((kRadioWidth - plate.width()) / 2, (height - plate.height()) / 2, plate);
      painter.setFont(captionFont);
      DrawTextShadowed(painter, "RADIO", 0, kRadioWidth, 'c', Qt::yellow, 10);
      break;
    }
    case WindowDesign::Design3: {
      const QImage& ribbon = ProgramPicture("GLenta280x090");
      painter.drawImage(25, 0, ResizePng(ribbon, kRadioWidth - 50, ribbon.height()));
      painter.drawImage(25, 6, ResizePng(SkinPicture("GFormRadioL"), kRadioWidth - 50, height - 10));
      break;
    }
  }
  return header;
}

}  // namespace mt
