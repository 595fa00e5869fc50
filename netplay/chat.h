#pragma once
// Chat lines of the local network: "s" + the seat digit of the line's author
// + the text. The text is always filled up with blanks to its full 15 bytes,
// so that a chat line has a length of its own and can be cut from the stream
// like every other record; the blanks are dropped again on receipt.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "netplay/decoded.h"

namespace mt::net {

inline constexpr std::size_t kChatTextLength = 15;
inline constexpr std::size_t kChatLength = 2 + kChatTextLength;

struct ChatLine {
  int seat = 0;      // whose line it is, 1-3; the host forwards a client's line unchanged
  std::string text;  // code page 1251, without trailing blanks
  bool operator==(const ChatLine&) const = default;
};

// Nothing when the seat is not 1-3, the text is longer than 15 bytes or holds
// control bytes.
std::optional<std::string> EncodeChat(const ChatLine& line);
Decoded<ChatLine> DecodeChat(std::string_view bytes);

}  // namespace mt::net
