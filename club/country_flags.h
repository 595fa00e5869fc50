#pragma once
// The countries' flags: 16 x 11 pictures kept among the program's own
// pictures as one strip per region, in table order, row 0 the flag of the
// unknown country.

#include <QImage>
#include <QSize>
#include <QString>
#include <string_view>

#include "club/countries.h"

namespace mt {

inline constexpr QSize kFlagSize(16, 11);

// The name of a region's strip.
inline QString FlagStripName(Region region) {
  switch (region) {
    case Region::Europe: return QStringLiteral("ILEuro");
    case Region::Asia: return QStringLiteral("ILAsia");
    case Region::NorthAmerica: return QStringLiteral("ILNAme");
    case Region::SouthAmerica: return QStringLiteral("ILSAme");
    case Region::Oceania: return QStringLiteral("ILOcea");
    case Region::Africa: return QStringLiteral("ILAfri");
  }
  return {};
}

// Null only when the program's pictures have no strip for the region.
QImage CountryFlag(CountryPlace place);
// The unknown country's flag for a code that names no country.
QImage CountryFlag(std::string_view code);

}  // namespace mt
