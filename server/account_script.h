#pragma once
// The account script: log-in, accounts, profiles, results in this game and
// the club game that changes them, Zors. The command is told by the fields
// the form carries.

#include <string>

#include "server/script_context.h"

namespace mt::club {

// The answer's bytes (code page 1251).
std::string AnswerAccount(const FormFields& form, ScriptContext& context);

// The game's prefix in the names of its fields.
inline constexpr std::string_view kGameKey = "crdmerv3";

}  // namespace mt::club
