/*
 * Answers the club's account requests. AnswerAccount picks one handler by which marker field the
 * form carries, testing the markers in a fixed order. Each handler checks its fields, calls the
 * store held by the context, and turns the outcome into a short answer constant or a formatted
 * record. Login, transfers, profile saving, games and own results first require Authenticated,
 * while count, balance, profile reading, top ten and place do not. Texts going into the store pass
 * through Stored, and texts coming out pass through Sent.
 */
#include "server/account_script.h"

#include <limits>

#include "server/answers.h"
#include "server/club_text.h"
#include "server/member_checks.h"
#include "server/passwords.h"
#include "server/settlement.h"

namespace mt::club {
namespace {

// Prefixes `kGameKey` to a game field's name, as the game requests name their fields.
std::string Key(std::string_view name) { return std::string(kGameKey) + std::string(name); }

std::string LogIn(const FormFields& form, ScriptContext& c) {
  if (!Authenticated(form, c)) return std::string(kNo);
  // Even after authentication a missing record answers `kNo`.
  const std::optional<MemberRecord> m = c.store.Member(form.Value("nick"));
  if (!m) return std::string(kNo);
  // The client reads these twelve values by position: nine texts, then the balance and two
  // numbers.
  return Record({Sent(m->city), Sent(m->country1), Sent(m->country2), Sent(m->sex), Sent(m->email), Sent(m->dater),
                 Sent(m->r01), Sent(m->r02), Sent(m->r03), std::to_string(m->zors), std::to_string(m->r05),
                 std::to_string(m->r06)});
}

std::string CreateAccount(const FormFields& form, ScriptContext& c) {
  MemberRecord m;
  m.nick = form.Value("nick");
  const std::string password = form.Value("pw");
  const std::string city = form.Value("city");
  const std::string email = form.Value("email");
  // Any field that fails its check rejects the whole request before anything is stored.
  if (!ValidNick(m.nick) || !ValidPassword(password) || !ValidCity(city) || !ValidEmail(email))
    return std::string(kFail);
  m.city = Stored(city);
  m.email = Stored(email);
  // Defaults apply only when the field is missing.
  m.country1 = Stored(form.Value("country1", "Unknown"));
  m.country2 = Stored(form.Value("country2", "1-000"));
  // Only an exact "W" gives 'W'; every other value, missing included, gives 'M'.
  m.sex.assign(1, form.Value("sex") == "W" ? 'W' : 'M');
  m.dater = Stored(form.Value("dater", "00.00.0000"));
  m.r01 = Stored(form.Value("R01", "xxx"));
  m.r02 = Stored(form.Value("R02", "xxx"));
  m.r03 = Stored(form.Value("R03", "xxx"));
  // A new member's balance is the club's to give, whatever the form says.
  m.zors = 0;
  // Checked after Stored: an empty stored text, or one over 40 characters, fails the creation.
  for (const std::string* text : {&m.country1, &m.country2, &m.dater, &m.r01, &m.r02, &m.r03})
    if (text->empty() || text->size() > 40) return std::string(kFail);
  const std::optional<std::string> hash = HashPassword(password);
  // A failed hash creates no member.
  if (!hash) return std::string(kFail);
  switch (c.store.CreateMember(m, *hash)) {
    case Created::Ok: return std::string(kOk);
    // `kIs` lets the client tell a taken nick from a failure.
    case Created::Exists: return std::string(kIs);
    case Created::Failed: break;
  }
  return std::string(kFail);
}

std::string Balance(const FormFields& form, ScriptContext& c) {
  const std::optional<long long> zors = c.store.Zors(form.Value("nick"));
  return zors ? NumberAnswer(*zors) : std::string(kNo);
}

std::string SendZors(const FormFields& form, ScriptContext& c) {
  if (!Authenticated(form, c)) return std::string(kNo);
  // Only whole amounts from 1 to 10^12 reach the store; zero, negative or non-numeric input
  // answers `kFail`.
  const std::optional<long long> amount = WholeNumber(form.Value("R04"), 1, 1'000'000'000'000LL);
  if (!amount) return std::string(kFail);
  // Moves from the sender's nick to the `to` member; an unknown member or a short balance each get
  // their own answer.
  switch (c.store.MoveZors(form.Value("nick"), form.Value("to"), *amount)) {
    case Transfer::Ok: return std::string(kOk);
    case Transfer::Unknown: return std::string(kUnknown);
    case Transfer::Short: return std::string(kShort);
    case Transfer::Failed: break;
  }
  return std::string(kFail);
}

// The profile's fields in the order of the form and of the answer, with
// their indices in `Profile` and their longest lengths.
struct ProfileField {
  const char* formName;
  std::size_t index;
  std::size_t most;
};
// The answer follows this array, not the index order: website (6) is sent before skype (5).
constexpr ProfileField kProfileFields[] = {
    {"namei", 0, 20},     {"name2", 1, 20},    {"about", 2, 50},      {"telephone", 3, 20}, {"emailo", 4, 50},
    {"website", 6, 50},   {"skype", 5, 50},    {"ok", 7, 50},         {"vk", 8, 50},        {"telegram", 9, 50},
    {"facebook", 10, 60}, {"twitter", 11, 50}, {"instagramm", 12, 50}, {"youtube", 13, 50},
};

std::string ReadProfile(const FormFields& form, ScriptContext& c) {
  const std::optional<Profile> profile = c.store.ReadProfile(form.Value("nick"));
  if (!profile) return std::string(kNo);
  // Framed as "$" + fields joined by "~" + "$"; 14 fields give 13 tildes.
  std::string text(1, '$');
  for (const ProfileField& f : kProfileFields) {
    // Only the first entry has no tilde before it.
    if (&f != kProfileFields) text += '~';
    text += Sent((*profile)[f.index]);
  }
  text += '$';
  return text;
}

std::string SaveProfile(const FormFields& form, ScriptContext& c) {
  if (!Authenticated(form, c)) return std::string(kNo);
  Profile profile;
  for (const ProfileField& f : kProfileFields) {
    std::string value = form.Value(f.formName);
    // Length is checked before the substitution; one field that is too long fails the save and
    // stores nothing.
    if (value.size() > f.most) return std::string(kFail);
    // Both would cut the profile's answer short.
    for (char& ch : value)
      if (ch == '$' || ch == '~' || ch == '\r' || ch == '\n') ch = ' ';
    profile[f.index] = Stored(value);
  }
  return c.store.SaveProfile(form.Value("nick"), profile) ? std::string(kOk) : std::string(kFail);
}

std::string StartGame(const FormFields& form, ScriptContext& c) {
  if (!Authenticated(form, c)) return std::string(kNo);
  const std::optional<long long> id = c.store.StartClubGame(form.Value("nick"));
  return id ? NumberAnswer(*id) : std::string(kFail);
}

std::string EndGame(const FormFields& form, ScriptContext& c) {
  if (!Authenticated(form, c)) return std::string(kNo);
  // A bad balance answers `kFail`, while a bad game number answers `kNo`, as for a game not found.
  const std::optional<long long> balance = WholeNumber(form.Value(Key("balance")), kLeastBalance, kMostBalance);
  if (!balance) return std::string(kFail);
  const std::optional<long long> game = WholeNumber(form.Value(Key("end")), 1, std::numeric_limits<long long>::max());
  if (!game) return std::string(kNo);
  const EndedGame ended = c.store.EndClubGame(form.Value("nick"), *game, *balance);
  switch (ended.status) {
    // The settlement's own answer text is sent.
    case GameEnd::Settled: return Sent(ended.answer);
    case GameEnd::NotFound: return std::string(kNo);
    case GameEnd::Failed: break;
  }
  return std::string(kFail);
}

std::string OwnResults(const FormFields& form, ScriptContext& c) {
  if (!Authenticated(form, c)) return std::string(kNo);
  const std::optional<GameResults> r = c.store.Results(form.Value("nick"));
  if (!r) return std::string(kNo);
  return Record({std::to_string(r->kon), std::to_string(r->best), RealText(r->rating), std::to_string(r->sessions),
                 std::to_string(r->konl), std::to_string(r->score), std::to_string(r->r1), Sent(r->r2)});
}

std::string TopTen(ScriptContext& c) {
  std::vector<std::vector<std::string>> records;
  int place = 0;
  // Places count from 1 in the order the store returns.
  for (const TopEntry& e : c.store.TopTen())
    records.push_back({std::to_string(++place), Sent(e.nick), Sent(e.city), Sent(e.country1), Sent(e.country2),
                       Sent(e.sex), RealText(e.rating)});
  return RecordList(records);
}

std::string Place(const FormFields& form, ScriptContext& c) {
  const std::optional<double> rating = RealNumber(form.Value(Key("rating")));
  if (!rating) return std::string(kFail);
  const long long place = c.store.PlaceOf(*rating);
  // The store returns a negative place on failure.
  return place < 0 ? std::string(kFail) : NumberAnswer(place);
}

}  // namespace

std::string AnswerAccount(const FormFields& form, ScriptContext& c) {
  // The first marker found wins: a form with both `label0` and `labelzorsend` only logs in.
  if (form.Has("label0")) return LogIn(form, c);
  if (form.Has("label1")) {
    const long long count = c.store.MemberCount();
    // The store returns a negative count on failure.
    return count < 0 ? std::string(kFail) : NumberAnswer(count);
  }
  if (form.Has("labelzorread")) return Balance(form, c);
  if (form.Has("labelzorsend")) return SendZors(form, c);
  // Only the operator and the club's own rewards add Zors.
  if (form.Has("labelzorsave")) return std::string(kNo);
  if (form.Has("labelinforead")) return ReadProfile(form, c);
  if (form.Has("labelinfosave")) return SaveProfile(form, c);
  if (form.Has(Key("start"))) return StartGame(form, c);
  if (form.Has(Key("end"))) return EndGame(form, c);
  // Results change only by the club game's settlement.
  if (form.Has(Key("ses"))) return std::string(kFail);
  // Without `nick`, a form with the best-results marker falls through to the later checks.
  if (form.Has(Key("best")) && form.Has("nick")) return OwnResults(form, c);
  if (form.Has(Key("kon"))) return TopTen(c);
  if (form.Has(Key("rating"))) return Place(form, c);
  // Creation is tried only when no marker above matched.
  if (form.Has("dater") || form.Has("R01")) return CreateAccount(form, c);
  // A form with none of the known fields fails.
  return std::string(kFail);
}

}  // namespace mt::club
