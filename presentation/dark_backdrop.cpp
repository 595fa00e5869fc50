/*
 * Picks the design a window shows. A dark design keeps its backdrop from the skin library, and
 * when that picture cannot be loaded the window gets the second design with dark turned off.
 */
#include "presentation/dark_backdrop.h"

#include "presentation/card_tables.h"
#include "presentation/resource_library.h"

namespace mt {

DarkBackdrop LoadDarkBackdrop(const DesignOptions& design, const QString& backdropName) {
  DarkBackdrop result{design, {}};
  if (!design.darkDesign) return result;
  // The name is built from the bytes with an explicit length, so no terminating zero is needed.
  const QString library = QString::fromUtf8(kSkinLibrary.data(), static_cast<qsizetype>(kSkinLibrary.size()));
  if (LoadLibraryImage(backdropName, library, result.backdrop)) return result;
  result.design.darkDesign = false;
  result.design.windowDesign = WindowDesign::Design2;
  return result;
}

}  // namespace mt
