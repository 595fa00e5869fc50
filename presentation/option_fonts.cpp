/*
 * Turns FontOptions into a QFont for a named role. RolesOf gathers each role's percentage for
 * FontSize.
 */
#include "presentation/option_fonts.h"

#include "platform/fonts.h"

namespace mt {

FontRoles RolesOf(const FontOptions& fonts) {
  return {fonts.decor.scale, fonts.serif.scale, fonts.fixed.scale, fonts.courier.scale};
}

QFont OptionFont(const FontOptions& fonts, const QString& role, int size, bool bold) {
  // Any role name other than "decor", "fixed" or "conew" gets the serif face.
  const FontRole& face = role == "decor"   ? fonts.decor
                         : role == "fixed" ? fonts.fixed
                         : role == "conew" ? fonts.courier
                                           : fonts.serif;
  return ProgramFont(QString::fromStdString(face.face), FontSize(size, role, RolesOf(fonts)), bold);
}

}  // namespace mt
