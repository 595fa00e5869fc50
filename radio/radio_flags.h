#pragma once
// The flags of the radio's countries, from the club's country tables.

#include <QImage>
#include <string_view>

namespace mt {

// The flag of a country code of the station list ("RUS", "UK0", …); the
// unknown country's flag for a code the radio does not know.
QImage RadioCountryFlag(std::string_view radioCode);

}  // namespace mt
