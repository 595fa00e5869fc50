#include "netplay/chat.h"

#include "netplay/wire_fields.h"
#include "util/blanks.h"

namespace mt::net {

std::optional<std::string> EncodeChat(const ChatLine& line) {
  if (line.seat < 1 || line.seat > 3 || line.text.size() > kChatTextLength || !IsShownText(line.text))
    return std::nullopt;
  return std::string{'s', DigitByte(line.seat)} + Filled(line.text, kChatTextLength, ' ');
}

Decoded<ChatLine> DecodeChat(std::string_view bytes) {
  if (bytes.size() != kChatLength) return Refused<ChatLine>("a chat line is 17 bytes");
  if (bytes[0] != 's') return Refused<ChatLine>("a chat line starts with 's'");
  if (!IsSeatDigit(bytes[1])) return Refused<ChatLine>("a chat line from seat " + ByteForLog(bytes[1]) + ", not 1-3");
  const std::string_view text = bytes.substr(2);
  if (!IsShownText(text)) return Refused<ChatLine>("a chat line holds control bytes");
  return {ChatLine{DigitValue(bytes[1]), std::string(WithoutTrailingBlanks(text))}, {}};
}

}  // namespace mt::net
