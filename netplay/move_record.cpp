#include "netplay/move_record.h"

#include "netplay/wire_fields.h"

namespace mt::net {
namespace {

constexpr std::size_t kMoveTextLength = kMoveLength - 1;

bool IsSlotDigit(int value) { return value >= 1 && value <= 9; }

}  // namespace

std::optional<std::string> MoveText(const MoveRecord& move) {
  switch (move.kind) {
    case MoveRecord::Kind::Begin: return std::string("hbegin#");
    case MoveRecord::Kind::Take: return std::string("htake##");
    case MoveRecord::Kind::Put:
      if (!IsSlotDigit(move.handSlot) || !IsSlotDigit(move.tableSlot)) return std::nullopt;
      return std::string("hputs") + DigitByte(move.handSlot) + DigitByte(move.tableSlot);
    case MoveRecord::Kind::Mark:
      if (!IsSlotDigit(move.tableSlot)) return std::nullopt;
      return std::string("hsell") + DigitByte(move.tableSlot) + '#';
  }
  return std::nullopt;
}

Decoded<MoveRecord> ParseMoveText(std::string_view text) {
  using K = MoveRecord::Kind;
  if (text.size() != kMoveTextLength) return Refused<MoveRecord>("a move is 7 bytes before its seat digit");
  if (text == "hbegin#") return {MoveRecord{K::Begin, 0, 0}, {}};
  if (text == "htake##") return {MoveRecord{K::Take, 0, 0}, {}};
  const std::string_view lead = text.substr(0, 5);
  const char first = text[5], second = text[6];
  const bool firstIsSlot = first >= '1' && first <= '9';
  if (lead == "hputs") {
    if (!firstIsSlot) return Refused<MoveRecord>("put names hand card " + ByteForLog(first) + ", not 1-9");
    if (second < '1' || second > '9')
      return Refused<MoveRecord>("put names table slot " + ByteForLog(second) + ", not 1-9");
    return {MoveRecord{K::Put, DigitValue(first), DigitValue(second)}, {}};
  }
  if (lead == "hsell") {
    if (!firstIsSlot) return Refused<MoveRecord>("mark names table slot " + ByteForLog(first) + ", not 1-9");
    if (second != '#') return Refused<MoveRecord>("mark ends in " + ByteForLog(second) + ", not '#'");
    return {MoveRecord{K::Mark, 0, DigitValue(first)}, {}};
  }
  return Refused<MoveRecord>("not one of the four moves");
}

std::optional<std::string> EncodeMove(const SeatMove& move) {
  if (move.seat < 1 || move.seat > 3) return std::nullopt;
  std::optional<std::string> text = MoveText(move.move);
  if (text) *text += DigitByte(move.seat);
  return text;
}

Decoded<SeatMove> DecodeMove(std::string_view bytes) {
  if (bytes.size() != kMoveLength) return Refused<SeatMove>("a move record is 8 bytes");
  const char seat = bytes[kMoveLength - 1];
  if (!IsSeatDigit(seat)) return Refused<SeatMove>("a move from seat " + ByteForLog(seat) + ", not 1-3");
  Decoded<MoveRecord> move = ParseMoveText(bytes.substr(0, kMoveTextLength));
  if (!move) return Refused<SeatMove>(std::move(move.error));
  return {SeatMove{*move, DigitValue(seat)}, {}};
}

}  // namespace mt::net
