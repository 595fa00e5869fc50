#include "server/table_script.h"

#include <sodium.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "server/answers.h"
#include "server/club_text.h"
#include "server/member_checks.h"

namespace mt::club {
namespace {

constexpr std::string_view kLoopback = "127.0.0.1";
constexpr std::size_t kTokenLength = 11;
// The largest size of a value whose place is asked; far above any standing.
constexpr double kMostPlaceValue = 1e12;
// A member's address is never published.
constexpr const char* kHidden = "X";

// The token the game connection brings: lower-case letters and digits.
std::string NewToken() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) return {};
  constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string token;
  for (std::size_t i = 0; i < kTokenLength; ++i)
    token += letters[randombytes_uniform(static_cast<std::uint32_t>(letters.size()))];
  return token;
}

// The number after a command's name ("client3on2" → 2), within the limits.
std::optional<int> NumberAfter(std::string_view name, std::string_view command, int most) {
  const std::optional<long long> n = WholeNumber(name.substr(command.size()), 1, most);
  return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

// "<command><k>67" with k one of s, r, k.
std::optional<TourKind> KindOf(std::string_view name, std::string_view command) {
  if (name.size() != command.size() + 3 || name.substr(command.size() + 1) != "67") return std::nullopt;
  switch (name[command.size()]) {
    case 's': return TourKind::Score;
    case 'r': return TourKind::Rating;
    case 'k': return TourKind::Kon;
    default: return std::nullopt;
  }
}

std::string ValueOf(const TourPlayer& p, TourKind kind) {
  switch (kind) {
    case TourKind::Rating: return RealText(p.rating);
    case TourKind::Kon: return std::to_string(p.kon);
    case TourKind::Score: break;
  }
  return std::to_string(p.score);
}

// Nick Score Kon Rating Country City Sex X.
std::vector<std::string> SeatFields(const std::optional<TourPlayer>& p) {
  if (!p) return {kHidden, "0", "0", "0", kHidden, kHidden, kHidden, kHidden};
  return {Sent(p->nick), std::to_string(p->score), std::to_string(p->kon), RealText(p->rating),
          Sent(p->country), Sent(p->city), Sent(p->sex), kHidden};
}

std::string Tables(ScriptContext& c, const GameServerPlace& game) {
  const std::optional<std::vector<TourTable>> tables = c.store.TourTables();
  if (!tables) return std::string(kFail);
  std::vector<std::vector<std::string>> records;
  for (const TourTable& t : *tables) {
    const auto free = std::count(t.seats.begin(), t.seats.end(), std::nullopt);
    std::vector<std::string> fields{std::to_string(t.number), game.address, std::to_string(game.port + t.number),
                                    std::to_string(free), "0", kHidden};
    for (const std::optional<TourPlayer>& seat : t.seats) {
      const std::vector<std::string> more = SeatFields(seat);
      fields.insert(fields.end(), more.begin(), more.end());
    }
    records.push_back(std::move(fields));
  }
  return RecordList(records);
}

std::string ServerInfo(ScriptContext& c) {
  const std::optional<TourSettings> settings = c.store.ReadTourSettings();
  if (!settings) return std::string(kFail);
  return Record({settings->running ? "Y" : "N", Sent(settings->text)});
}

std::optional<int> TableOf(const FormFields& form) {
  const std::optional<long long> n = WholeNumber(form.Value("num"), 1, kTourTables);
  return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

std::string WriteSeat(const FormFields& form, ScriptContext& c, std::optional<int> seat) {
  const std::optional<int> table = TableOf(form);
  const std::string can = form.Value("can");
  if (!table || !seat || (can != "0" && can != "1" && can != "2")) return std::string(kFail);
  if (!Authenticated(form, c)) return std::string(kNo);
  const std::string nick = Stored(form.Value("nick"));
  if (can != "1") {
    const SeatLeave how = can == "2" ? SeatLeave::GiveUp : SeatLeave::Clear;
    return std::string(c.store.LeaveSeat(*table, *seat, nick, how) ? kOk : kNo);
  }
  const std::string token = NewToken();
  if (token.empty()) return std::string(kFail);
  switch (c.store.TakeSeat(*table, *seat, nick, c.peer, token, c.peer == kLoopback)) {
    case SeatTake::Taken: return Record({std::string(kOk), token});
    case SeatTake::Refused: return std::string(kIs);
    case SeatTake::SameAddress: return std::string(kIp);
    case SeatTake::Failed: break;
  }
  return std::string(kFail);
}

std::string ReadSeat(const FormFields& form, ScriptContext& c, std::optional<int> seat) {
  const std::optional<int> table = TableOf(form);
  if (!table || !seat) return std::string(kFail);
  const std::optional<std::vector<TourTable>> tables = c.store.TourTables();
  if (!tables) return std::string(kFail);
  const auto at = std::find_if(tables->begin(), tables->end(), [&](const TourTable& t) { return t.number == *table; });
  if (at == tables->end()) return std::string(kFail);
  return Record(SeatFields(at->seats[static_cast<std::size_t>(*seat - 1)]));
}

std::string OwnStanding(const FormFields& form, ScriptContext& c) {
  const std::string nick = form.Value("nick");
  if (!ValidNick(nick)) return std::string(kFail);
  const std::optional<TourStanding> s = c.store.Standing(Stored(nick));
  if (!s) return std::string(kFail);
  if (!s->recorded) return Record({"-1", "0", "0"});
  return Record({std::to_string(s->score), std::to_string(s->kon), RealText(s->rating)});
}

// The value to be placed comes in the field of its kind, "score1",
// "rating1" or "kon1"; the command's own field is 0.
std::string Place(const FormFields& form, ScriptContext& c, std::optional<TourKind> kind) {
  if (!kind) return std::string(kFail);
  const char* field = *kind == TourKind::Score ? "score1" : *kind == TourKind::Rating ? "rating1" : "kon1";
  if (!form.Has(field)) return std::string(kFail);
  const std::optional<double> v = RealNumber(form.Value(field));
  if (!v || !std::isfinite(*v) || std::fabs(*v) > kMostPlaceValue) return std::string(kFail);
  const long long place = c.store.TourPlace(*kind, *v);
  return place < 0 ? std::string(kFail) : NumberAnswer(place);
}

std::string TopTen(ScriptContext& c, std::optional<TourKind> kind) {
  if (!kind) return std::string(kFail);
  const std::optional<std::vector<TourPlayer>> top = c.store.TourTopTen(*kind);
  if (!top) return std::string(kFail);
  std::vector<std::vector<std::string>> lines;
  for (const TourPlayer& p : *top)
    lines.push_back({std::to_string(lines.size() + 1), Sent(p.nick), Sent(p.city), Sent(p.country), Sent(p.sex),
                     ValueOf(p, *kind)});
  return RecordList(lines);
}

}  // namespace

std::string AddressedHost(std::string_view header) {
  std::string_view host = header;
  if (host.starts_with('[')) {
    const std::size_t close = host.find(']');
    host = close == std::string_view::npos ? std::string_view{} : host.substr(1, close - 1);
  } else if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
    host = host.substr(0, colon);
  }
  const bool dialable = !host.empty() && host.size() <= 253 && std::all_of(host.begin(), host.end(), [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '.' ||
           ch == '-' || ch == ':';
  });
  return std::string(dialable ? host : kLoopback);
}

std::string AnswerTables(const FormFields& form, ScriptContext& c, const GameServerPlace& game) {
  // The program names the game in the command's name and sends no gid with
  // some commands; one it does send must be this game's.
  if (form.Has("gid") && form.Value("gid") != "67") return std::string(kFail);
  if (form.Has("readtable310")) return Tables(c, game);
  if (form.Has("serverinforead")) return ServerInfo(c);
  if (const auto write = form.WithPrefix("client3on"))
    return WriteSeat(form, c, NumberAfter(write->first, "client3on", kTourSeats));
  if (const auto read = form.WithPrefix("readclient"))
    return ReadSeat(form, c, NumberAfter(read->first, "readclient", kTourSeats));
  if (form.Has("readrating67")) return OwnStanding(form, c);
  if (const auto place = form.WithPrefix("place")) return Place(form, c, KindOf(place->first, "place"));
  if (const auto top = form.WithPrefix("top10")) return TopTen(c, KindOf(top->first, "top10"));
  return std::string(kFail);
}

}  // namespace mt::club
