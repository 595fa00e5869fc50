#include "netplay/session_records.h"

#include "netplay/wire_fields.h"

namespace mt::net {
namespace {

constexpr std::string_view kJoinKeyword = "connect1";

std::optional<std::string> NamesField(const SeatNameList& names) {
  std::string field;
  for (const std::string& name : names) {
    if (!IsShownText(name)) return std::nullopt;
    field += NetName(name);
  }
  return field;
}

Decoded<SeatNameList> ParseNames(std::string_view field) {
  SeatNameList names;
  for (std::size_t seat = 0; seat < names.size(); ++seat) {
    names[seat] = field.substr(seat * kNetNameLength, kNetNameLength);
    if (!IsShownText(names[seat]))
      return Refused<SeatNameList>("the name of seat " + std::to_string(seat + 1) + " holds control bytes");
  }
  return {names, {}};
}

}  // namespace

std::string NetName(std::string_view name) { return Filled(name, kNetNameLength, ' '); }

std::optional<std::string> EncodeJoinRequest(const JoinRequest& request) {
  if (!IsShownText(request.name)) return std::nullopt;
  return std::string(kJoinLead) + DigitByte(kGameCode / 10) + DigitByte(kGameCode % 10) +
         std::string(kProtocolVersion) + std::string(kJoinKeyword) + NetName(request.name);
}

std::optional<std::string> EncodeAcceptance(const Acceptance& acceptance) {
  if (acceptance.seat != 2 && acceptance.seat != 3) return std::nullopt;
  std::optional<std::string> names = NamesField(acceptance.names);
  if (!names) return std::nullopt;
  return std::string(kAcceptanceLead) + DigitByte(acceptance.seat) + *names;
}

std::optional<std::string> EncodeTableUpdate(const TableUpdate& update) {
  std::optional<std::string> names = NamesField(update.names);
  if (!names) return std::nullopt;
  return std::string(kTableUpdateLead) + *names;
}

Decoded<JoinRequest> DecodeJoinRequest(std::string_view bytes) {
  if (bytes.size() != kJoinLength) return Refused<JoinRequest>("a join request is 21 bytes");
  if (!bytes.starts_with(kJoinLead)) return Refused<JoinRequest>("a join request starts with \"zor\"");
  const std::string_view code = bytes.substr(3, 2), version = bytes.substr(5, 2), keyword = bytes.substr(7, 8);
  if (!IsDigitByte(code[0]) || !IsDigitByte(code[1]) || DigitValue(code[0]) * 10 + DigitValue(code[1]) != kGameCode)
    return Refused<JoinRequest>("a join request for game \"" + std::string(code) + "\", not 67");
  if (version != kProtocolVersion)
    return Refused<JoinRequest>("a join request of protocol version \"" + std::string(version) + "\", not 25");
  if (keyword != kJoinKeyword) return Refused<JoinRequest>("a join request without \"connect1\"");
  JoinRequest request{std::string(bytes.substr(15))};
  if (!IsShownText(request.name)) return Refused<JoinRequest>("the joining name holds control bytes");
  return {request, {}};
}

Decoded<Acceptance> DecodeAcceptance(std::string_view bytes) {
  if (bytes.size() != kAcceptanceLength) return Refused<Acceptance>("an acceptance is 28 bytes");
  if (!bytes.starts_with(kAcceptanceLead)) return Refused<Acceptance>("an acceptance starts with \"connect2+\"");
  const char seat = bytes[9];
  if (seat != '2' && seat != '3') return Refused<Acceptance>("accepted into seat " + ByteForLog(seat) + ", not 2 or 3");
  Decoded<SeatNameList> names = ParseNames(bytes.substr(10));
  if (!names) return Refused<Acceptance>(std::move(names.error));
  return {Acceptance{DigitValue(seat), *names}, {}};
}

Decoded<TableUpdate> DecodeTableUpdate(std::string_view bytes) {
  if (bytes.size() != kTableUpdateLength) return Refused<TableUpdate>("a table update is 27 bytes");
  if (!bytes.starts_with(kTableUpdateLead)) return Refused<TableUpdate>("a table update starts with \"connect3+\"");
  Decoded<SeatNameList> names = ParseNames(bytes.substr(9));
  if (!names) return Refused<TableUpdate>(std::move(names.error));
  return {TableUpdate{*names}, {}};
}

}  // namespace mt::net
