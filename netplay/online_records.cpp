#include "netplay/online_records.h"

#include <algorithm>

#include "netplay/session_records.h"
#include "netplay/wire_fields.h"

namespace mt::net {
namespace {

constexpr std::size_t kResultWidth = 5;

// The message proper filled up with '#' and the seat digit in byte 20.
std::optional<std::string> Framed(std::string_view message, int seat) {
  if (message.size() > kOnlineMessageLength || seat < 1 || seat > 3) return std::nullopt;
  return Filled(message, kOnlineMessageLength, '#') + DigitByte(seat);
}

bool AllFilling(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '#'; });
}

// The sender's seat from byte 20 of a record of the right length.
Decoded<int> SenderSeat(std::string_view bytes) {
  if (bytes.size() != kOnlineLength) return Refused<int>("an online record is 20 bytes");
  const char seat = bytes.back();
  if (!IsSeatDigit(seat)) return Refused<int>("byte 20 names seat " + ByteForLog(seat) + ", not 1-3");
  return {DigitValue(seat), {}};
}

std::string_view LeadOf(RecordKind kind) {
  switch (kind) {
    case RecordKind::TimeOut: return "TOut";
    case RecordKind::LeaveTable: return "disA";
    case RecordKind::Abort: return kAbort;
    case RecordKind::TimeUp: return "T";
    default: return {};
  }
}

// The message carries the seat digit after its lead.
bool SeatInMessage(RecordKind kind) { return kind == RecordKind::Abort; }

constexpr std::string_view kConnectLead = "connect";

}  // namespace

std::optional<std::string> EncodeOnlineMove(const SeatMove& move) {
  const std::optional<std::string> text = MoveText(move.move);
  if (!text) return std::nullopt;
  return Framed(*text, move.seat);
}

std::optional<std::string> EncodeOnlineChat(const ChatLine& line) {
  if (line.text.size() > kOnlineChatTextLength || line.text.find('#') != std::string::npos ||
      !IsShownText(line.text))
    return std::nullopt;
  return Framed("s" + line.text, line.seat);
}

std::optional<std::string> EncodeResults(const OnlineResults& results, int seat) {
  std::string message = "o";
  for (const int result : results) {
    if (result < -9999 || result > 99999) return std::nullopt;
    const std::string digits = std::to_string(result);
    message += std::string(kResultWidth - digits.size(), ' ') + digits;
  }
  return Framed(message, seat);
}

bool IsSeatToken(std::string_view token) {
  return token.size() == kSeatTokenLength && std::all_of(token.begin(), token.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || IsDigitByte(c);
         });
}

std::optional<std::string> EncodeConnect(const ConnectRecord& connect) {
  if (!IsSeatToken(connect.token)) return std::nullopt;
  return Framed(std::string(kConnectLead) + DigitByte(connect.seat) + connect.token, connect.seat);
}

Decoded<ConnectRecord> DecodeConnect(std::string_view bytes) {
  const Decoded<int> seat = SenderSeat(bytes);
  if (!seat) return Refused<ConnectRecord>(seat.error);
  if (!bytes.starts_with(kConnectLead)) return Refused<ConnectRecord>("the record does not start with \"connect\"");
  if (bytes[kConnectLead.size()] != bytes.back())
    return Refused<ConnectRecord>("the seat in the message is not the one in byte 20");
  const std::string_view token = bytes.substr(kConnectLead.size() + 1, kSeatTokenLength);
  if (!IsSeatToken(token)) return Refused<ConnectRecord>("the seat's token is not 11 lower-case letters and digits");
  return {ConnectRecord{*seat, std::string(token)}, {}};
}

std::optional<std::string> EncodeSeatNotice(RecordKind kind, int seat) {
  const std::string_view lead = LeadOf(kind);
  if (lead.empty() || seat < 1 || seat > 3) return std::nullopt;
  std::string message(lead);
  if (SeatInMessage(kind)) message += DigitByte(seat);
  // The server's abort names the seat in its message; byte 20 says nothing more.
  return kind == RecordKind::Abort ? Filled(message, kOnlineLength, '#') : Framed(message, seat);
}

std::string EncodeGameOver() { return Filled("e", kOnlineLength, '#'); }

std::string EncodeOnlineDeal(const DealRecord& deal) {
  const std::string deck = EncodeOnlineDeck(deal);
  if (deck.empty()) return {};
  return Filled(deck, kOnlineDealLength, '#');
}

Decoded<SeatMove> DecodeOnlineMove(std::string_view bytes) {
  const Decoded<int> seat = SenderSeat(bytes);
  if (!seat) return Refused<SeatMove>(seat.error);
  constexpr std::size_t kText = kMoveLength - 1;
  if (!AllFilling(bytes.substr(kText, kOnlineMessageLength - kText)))
    return Refused<SeatMove>("a move is followed by '#' alone");
  Decoded<MoveRecord> move = ParseMoveText(bytes.substr(0, kText));
  if (!move) return Refused<SeatMove>(std::move(move.error));
  return {SeatMove{*move, *seat}, {}};
}

Decoded<ChatLine> DecodeOnlineChat(std::string_view bytes) {
  const Decoded<int> seat = SenderSeat(bytes);
  if (!seat) return Refused<ChatLine>(seat.error);
  if (bytes[0] != 's') return Refused<ChatLine>("a chat line starts with 's'");
  std::string_view text = bytes.substr(1, kOnlineChatTextLength);
  text = text.substr(0, text.find('#'));
  if (!IsShownText(text)) return Refused<ChatLine>("a chat line holds control bytes");
  return {ChatLine{*seat, std::string(text)}, {}};
}

Decoded<OnlineResults> DecodeResults(std::string_view bytes) {
  const Decoded<int> seat = SenderSeat(bytes);
  if (!seat) return Refused<OnlineResults>(seat.error);
  if (bytes[0] != 'o') return Refused<OnlineResults>("results start with 'o'");
  OnlineResults results{};
  for (std::size_t i = 0; i < results.size(); ++i) {
    std::string_view field = bytes.substr(1 + i * kResultWidth, kResultWidth);
    field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
    const bool negative = field.starts_with('-');
    if (negative) field.remove_prefix(1);
    if (field.empty() || !std::all_of(field.begin(), field.end(), IsDigitByte))
      return Refused<OnlineResults>("result " + std::to_string(i + 1) + " is not a right-aligned whole number");
    int value = 0;
    for (const char c : field) value = 10 * value + DigitValue(c);
    results[i] = negative ? -value : value;
  }
  if (!AllFilling(bytes.substr(1 + results.size() * kResultWidth, 3)))
    return Refused<OnlineResults>("the results are followed by '#' alone");
  return {results, {}};
}

Decoded<int> DecodeSeatNotice(RecordKind kind, std::string_view bytes) {
  const std::string_view lead = LeadOf(kind);
  if (lead.empty()) return Refused<int>("not a record that names a seat");
  if (bytes.size() != kOnlineLength) return Refused<int>("an online record is 20 bytes");
  if (!bytes.starts_with(lead)) return Refused<int>("the record does not start with \"" + std::string(lead) + "\"");
  if (kind == RecordKind::Abort) {
    const char seat = bytes[lead.size()];
    if (!IsSeatDigit(seat)) return Refused<int>("an abort names seat " + ByteForLog(seat) + ", not 1-3");
    return {DigitValue(seat), {}};
  }
  const Decoded<int> seat = SenderSeat(bytes);
  if (!seat) return seat;
  // The server's time-up message may say more; the program's notices are their lead alone.
  if (kind == RecordKind::TimeUp) return seat;
  const std::size_t end = lead.size() + (SeatInMessage(kind) ? 1 : 0);
  if (SeatInMessage(kind) && bytes[lead.size()] != bytes.back())
    return Refused<int>("the seat in the message is not the one in byte 20");
  if (!AllFilling(bytes.substr(end, kOnlineMessageLength - end)))
    return Refused<int>(std::string(lead).insert(0, 1, '"').append("\" is followed by '#' alone"));
  return seat;
}

Decoded<DealRecord> DecodeOnlineDeal(std::string_view bytes) {
  if (bytes.size() != kOnlineDealLength) return Refused<DealRecord>("an online deal is 320 bytes");
  if (!AllFilling(bytes.substr(kDeckBytes))) return Refused<DealRecord>("an online deal is followed by '#' alone");
  return DecodeOnlineDeck(bytes.substr(0, kDeckBytes));
}

}  // namespace mt::net
