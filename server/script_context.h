#pragma once
// What every club script works with: the store, the log-in limits and the
// caller; and the check of a member's password that several commands make.

#include <string>
#include <string_view>

#include "server/club_store.h"
#include "server/form_fields.h"
#include "server/login_limits.h"

namespace mt::club {

struct ScriptContext {
  ClubStore& store;
  LoginLimits& limits;
  std::string peer;  // the caller's address
};

// `nick` and `password` are a member's, and log-ins from this caller or for
// this nick are not held back. Counts a failure.
bool Authenticated(const std::string& nick, std::string_view password, ScriptContext& context);
// The same for the form's "nick" and "pw".
bool Authenticated(const FormFields& form, ScriptContext& context);

}  // namespace mt::club
