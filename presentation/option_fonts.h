#pragma once
// The font roles as the options set them: each role's face and percentage.

#include <QFont>
#include <QString>

#include "presentation/table_layout.h"
#include "settings/options.h"

namespace mt {

FontRoles RolesOf(const FontOptions& fonts);

// The role's face ("decor", "serif", "fixed", "conew") at `size` times the
// role's percentage.
QFont OptionFont(const FontOptions& fonts, const QString& role, int size, bool bold = false);

}  // namespace mt
