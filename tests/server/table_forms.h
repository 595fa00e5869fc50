#pragma once
// The table script's seat write as the program posts it, and the token its
// answer gives.

#include <string>

#include "tests/server/http_call.h"

namespace mt::club::test {

// `can` 1 takes seat `seat` of table `table` for `nick`, 2 gives it up, 0 clears it.
Fields SeatWrite(const std::string& nick, int table, int seat, int can, const std::string& pw = "secret1");
// The token of "$ok <token>$", or "" when the answer is not that.
std::string TokenOf(const std::string& answer);

}  // namespace mt::club::test
