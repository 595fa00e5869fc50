#pragma once
// The statistics script: the game's starts, its likes and the lines of its
// finished games, anonymous but for a like's member.

#include <string>

#include "server/script_context.h"

namespace mt::club {

// The answer's bytes (code page 1251).
std::string AnswerStats(const FormFields& form, ScriptContext& context);

}  // namespace mt::club
