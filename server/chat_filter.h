#pragma once
// What a chat message may show: the club's characters (Latin and Cyrillic
// letters, digits and ! ( ) , - . @ _), and ':' in its stamp. The server
// filters what members send, whatever their program let through.

#include <string>
#include <string_view>

namespace mt::club {

// Every other byte becomes '_'. Code page 1251.
std::string ChatText(std::string_view text);
std::string ChatStamp(std::string_view stamp);

}  // namespace mt::club
