#pragma once
// The tournament's table script: the ten tables with their seats, the
// tournament's switch and text, taking and leaving seats, and the members'
// standings. The command is told by the fields the form carries.

#include <string>
#include <string_view>

#include "server/script_context.h"

namespace mt::club {

inline constexpr unsigned short kGamePort = 25690;
// Table t's game listens at the base port + t.
inline constexpr unsigned short kHighestGamePort = 65535 - kTourTables;

// Where the club tells the program to find the game server.
struct GameServerPlace {
  std::string address;
  unsigned short port = kGamePort;
};

// The host a request was addressed to, from its Host header, without the
// port; "127.0.0.1" when the header names none the program could dial.
std::string AddressedHost(std::string_view hostHeader);

// The answer's bytes (code page 1251). Seats taken from the context's peer
// share no table unless it is 127.0.0.1.
std::string AnswerTables(const FormFields& form, ScriptContext& context, const GameServerPlace& game);

}  // namespace mt::club
