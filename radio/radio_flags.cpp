/*
 * Looks a station-list country code up in kRadioCountries, then its ISO code in the club's tables;
 * a code missing from either gets the flag of an empty CountryPlace.
 */
#include "radio/radio_flags.h"

#include <algorithm>

#include "club/country_flags.h"
#include "radio/stations.h"

namespace mt {

QImage RadioCountryFlag(std::string_view radioCode) {
  const auto country = std::find_if(kRadioCountries.begin(), kRadioCountries.end(),
                                    [radioCode](const RadioCountry& c) { return radioCode == c.code; });
  const std::optional<CountryPlace> place =
      country == kRadioCountries.end() ? std::nullopt : FindCountryIso(country->iso);
  return CountryFlag(place.value_or(CountryPlace{}));
}

}  // namespace mt
