#pragma once
// The records that set up a local network game and end it early: the join
// request, the host's acceptance, the table update and the abort.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "netplay/decoded.h"

namespace mt::net {

inline constexpr int kGameCode = 67;
inline constexpr std::string_view kProtocolVersion = "25";
inline constexpr std::size_t kNetNameLength = 6;
// The name a seat played by the host's computer goes by.
inline constexpr std::string_view kComputerName = "PC    ";

inline constexpr std::string_view kJoinLead = "zor";
inline constexpr std::string_view kAcceptanceLead = "connect2+";
inline constexpr std::string_view kTableUpdateLead = "connect3+";
inline constexpr std::string_view kAbort = "abort";

inline constexpr std::size_t kJoinLength = 21;
inline constexpr std::size_t kAcceptanceLength = 28;
inline constexpr std::size_t kTableUpdateLength = 27;

// The seat names in seat order 1, 2, 3, each exactly six bytes.
using SeatNameList = std::array<std::string, 3>;

// A name as the network carries it: its first six bytes, filled up with blanks.
std::string NetName(std::string_view name);

struct JoinRequest {
  std::string name;  // six bytes
  bool operator==(const JoinRequest&) const = default;
};

struct Acceptance {
  int seat = 0;  // the new client's seat, 2 or 3
  SeatNameList names;
  bool operator==(const Acceptance&) const = default;
};

struct TableUpdate {
  SeatNameList names;
  bool operator==(const TableUpdate&) const = default;
};

// Encoders take the first six bytes of each name; nothing when a name holds
// control bytes or the accepted seat is not 2 or 3.
std::optional<std::string> EncodeJoinRequest(const JoinRequest& request);
std::optional<std::string> EncodeAcceptance(const Acceptance& acceptance);
std::optional<std::string> EncodeTableUpdate(const TableUpdate& update);

// A join request for another game, another protocol version or without the
// keyword is refused with what differs.
Decoded<JoinRequest> DecodeJoinRequest(std::string_view bytes);
Decoded<Acceptance> DecodeAcceptance(std::string_view bytes);
Decoded<TableUpdate> DecodeTableUpdate(std::string_view bytes);

}  // namespace mt::net
