#include "club/country_flags.h"

#include "presentation/resource_library.h"

namespace mt {

QImage CountryFlag(CountryPlace place) {
  QImage strip;
  if (!LoadLibraryImage(FlagStripName(place.region), QString(), strip)) return {};
  const auto rows = static_cast<int>(CountryTable(place.region).size());
  const int row = place.row >= 0 && place.row < rows ? place.row : 0;
  return strip.copy(row * kFlagSize.width(), 0, kFlagSize.width(), kFlagSize.height());
}

QImage CountryFlag(std::string_view code) { return CountryFlag(ParseCountryCode(code)); }

}  // namespace mt
