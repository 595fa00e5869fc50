#include "server/script_context.h"

#include "server/member_checks.h"
#include "server/passwords.h"

namespace mt::club {
namespace {

// Takes as long for an unknown nick as for a wrong password.
const std::string& DummyHash() {
  static const std::string hash = HashPassword("not a member's").value_or("");
  return hash;
}

}  // namespace

bool Authenticated(const std::string& nick, std::string_view password, ScriptContext& c) {
  const auto now = LoginLimits::Clock::now();
  if (!c.limits.Allowed(c.peer, nick, now)) return false;
  const std::optional<std::string> hash = ValidNick(nick) ? c.store.PasswordHash(nick) : std::nullopt;
  const bool ok = PasswordMatches(password, hash.value_or(DummyHash())) && hash.has_value();
  if (!ok) c.limits.Failed(c.peer, nick, now);
  return ok;
}

bool Authenticated(const FormFields& form, ScriptContext& c) { return Authenticated(form.Value("nick"), form.Value("pw"), c); }

}  // namespace mt::club
