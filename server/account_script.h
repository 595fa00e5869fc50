#pragma once
// The account script: log-in, accounts, profiles, results in this game,
// Zors. The command is told by the fields the form carries.

#include <string>

#include "server/club_store.h"
#include "server/form_fields.h"
#include "server/login_limits.h"

namespace mt::club {

struct ScriptContext {
  ClubStore& store;
  LoginLimits& limits;
  std::string peer;  // the caller's address
};

// The form's nick and password ("nick", "pw") are a member's, and log-ins
// from this caller or for this nick are not held back. Counts a failure.
bool Authenticated(const FormFields& form, ScriptContext& context);

// The answer's bytes (code page 1251).
std::string AnswerAccount(const FormFields& form, ScriptContext& context);

// The game's prefix in the names of its fields.
inline constexpr std::string_view kGameKey = "crdmerv3";

}  // namespace mt::club
