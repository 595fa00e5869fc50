#pragma once
// The six tables, Europe to Africa, as countrygen writes them at build time.

#include <array>
#include <span>

#include "club/countries.h"

namespace mt::detail {

extern const std::array<std::span<const Country>, 6> kCountryTables;

}  // namespace mt::detail
