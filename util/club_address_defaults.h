#pragma once
// The club's built-in addresses as the program stores them: enciphered with
// kAddressKey and deciphered only when used, so none of them lies in the
// program or in the options file as plain text. Until the club server is
// deployed they point at this machine. This is the one place to change them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mt {

// The key of the stored addresses.
inline constexpr std::uint16_t kAddressKey = 0x4D33;

// "http://127.0.0.1:25680/": the club's web server.
inline constexpr char kClubServerStored[] = "lEEK4wFK+OPKoharyW9jSl85aR6Q5vK";
// "http://127.0.0.1:25680/club/config.txt": the remote configuration document.
inline constexpr char kRemoteConfigStored[] = "lEEK4wFK+OPKoharyW9jSl85aR6Q5vKkLCeG6hTykzccy9YrzoK";
// "http://127.0.0.1:25680/club/records": the world results (score tables) script.
inline constexpr char kWorldResultsStored[] = "lEEK4wFK+OPKoharyW9jSl85aR6Q5vKkLCeG6ly39tWgeSL";
// "http://127.0.0.1:25680/club/stats": the statistics script.
inline constexpr char kStatisticsStored[] = "lEEK4wFK+OPKoharyW9jSl85aR6Q5vKkLCeG6hCMEmYm";

// The address a stored text holds. Any text of the scrambler's alphabet
// deciphers to some bytes, so an address must also look like one: printable
// ASCII without blanks. nullopt otherwise, and for an empty text.
std::optional<std::string> DecipherAddress(std::string_view stored);

}  // namespace mt
