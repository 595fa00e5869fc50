#pragma once
// The records script: the score tables (67 local cycles here, 167 on the
// other platform, 367 the club's cycles, which only the club game writes)
// and the chat (100). The command is told by the fields the form carries.

#include <string>

#include "server/script_context.h"

namespace mt::club {

// The answer's bytes (code page 1251).
std::string AnswerRecords(const FormFields& form, ScriptContext& context);

}  // namespace mt::club
