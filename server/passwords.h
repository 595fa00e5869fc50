#pragma once
// Members' passwords are kept only as argon2id hashes and compared in
// constant time.

#include <optional>
#include <string>
#include <string_view>

namespace mt::club {

// The cost of one hash: a log-in is meant to take a noticeable moment, so
// that guessing is slow, and little enough that a club's log-ins keep up.
struct HashCost {
  unsigned long long opsLimit;
  std::size_t memLimit;
};
inline constexpr HashCost kMemberHashCost{2, 19u * 1024 * 1024};

// Nothing when the library cannot start or the memory is not there.
std::optional<std::string> HashPassword(std::string_view password, const HashCost& cost = kMemberHashCost);
bool PasswordMatches(std::string_view password, const std::string& hash);

}  // namespace mt::club
