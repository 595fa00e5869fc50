#pragma once
// The records of an online table's connection to its game server. Each is
// 20 bytes: the message proper (at most 19 bytes) filled up with '#', and in
// byte 20 the seat digit of the machine that sent it. The deal alone is
// longer: the deck without the rule letter, filled up with '#' to 320 bytes
// so that it, too, has a length of its own.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "netplay/chat.h"
#include "netplay/deal_record.h"
#include "netplay/decoded.h"
#include "netplay/move_record.h"
#include "netplay/record_splitter.h"

namespace mt::net {

inline constexpr std::size_t kOnlineLength = 20;
inline constexpr std::size_t kOnlineMessageLength = kOnlineLength - 1;
inline constexpr std::size_t kOnlineDealLength = 16 * kOnlineLength;
// The chat text ends at the first '#', the filling.
inline constexpr std::size_t kOnlineChatTextLength = kOnlineMessageLength - 1;

// The three seats' results at the end of a game, in seat order; each travels
// right-aligned in 5 characters, so -9999 to 99999.
using OnlineResults = std::array<int, 3>;

// Encoders give nothing when a field does not fit its record or a seat is not 1-3.
std::optional<std::string> EncodeOnlineMove(const SeatMove& move);
std::optional<std::string> EncodeOnlineChat(const ChatLine& line);  // no '#' in the text
std::optional<std::string> EncodeResults(const OnlineResults& results, int seat);
// The first record on a table's connection: "connect" + the own seat + the
// seat's token from the club's seat write, which proves the seat is the
// sender's; byte 20 the seat again. Nothing when the seat is not 1-3 or the
// token is not 11 lower-case letters and digits.
inline constexpr std::size_t kSeatTokenLength = 11;
struct ConnectRecord {
  int seat = 0;
  std::string token;
  bool operator==(const ConnectRecord&) const = default;
};
bool IsSeatToken(std::string_view token);
std::optional<std::string> EncodeConnect(const ConnectRecord& connect);
Decoded<ConnectRecord> DecodeConnect(std::string_view bytes);
// The records that name a seat and nothing else: TimeOut ("TOut"),
// LeaveTable ("disA"), each with the sender's seat in byte 20; Abort ("abort" + the seat that left) and TimeUp ("T", the
// seat whose time ran out in byte 20), sent by the server.
std::optional<std::string> EncodeSeatNotice(RecordKind kind, int seat);
std::string EncodeGameOver();
// Empty when the record has a fault or figures have points in it.
std::string EncodeOnlineDeal(const DealRecord& deal);

Decoded<SeatMove> DecodeOnlineMove(std::string_view bytes);
Decoded<ChatLine> DecodeOnlineChat(std::string_view bytes);
Decoded<OnlineResults> DecodeResults(std::string_view bytes);
// The seat a notice of `kind` names, as EncodeSeatNotice puts it.
Decoded<int> DecodeSeatNotice(RecordKind kind, std::string_view bytes);
// The classic rule applies to every online deal (see DecodeOnlineDeck).
Decoded<DealRecord> DecodeOnlineDeal(std::string_view bytes);

}  // namespace mt::net
