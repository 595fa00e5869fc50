// mervolina-records: the program's record files for a player or a club
// operator, read and checked by the same functions as the program.
//   check FILE   whether a player list (.clb, .net), the options (.ini) or a
//                history file (.hst) verifies, and if not, where it is wrong
//   show FILE    the records as a readable table
//   seal FILE    recomputes the check line of a player list after an edit

#include <cstdio>
#include <string>
#include <string_view>

#include "records/history.h"
#include "records/player_list.h"
#include "settings/options_file.h"
#include "util/cp1251.h"
#include "util/durable_file.h"

namespace mt {
namespace {

enum class Kind { PlayerList, Options, History, Unknown };

Kind KindOf(std::string_view path) {
  auto endsWith = [&](std::string_view end) {
    return path.size() >= end.size() && path.substr(path.size() - end.size()) == end;
  };
  if (endsWith(".clb") || endsWith(".net")) return Kind::PlayerList;
  if (endsWith(".ini")) return Kind::Options;
  if (endsWith(".hst")) return Kind::History;
  return Kind::Unknown;
}

// Big enough for any of the files; a history file of 840 entries is 97 KB.
constexpr std::size_t kMostBytes = 4 * 1024 * 1024;

void Print(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

int CheckPlayerList(const std::string& path, std::string_view bytes) {
  const ParsedPlayerList parsed = ParsePlayerList(bytes);
  if (parsed.fault) {
    std::printf("%s: incorrect: %s\n", path.c_str(), Cp1251ToUtf8(DescribeFault(*parsed.fault)).c_str());
    return 1;
  }
  std::printf("%s: correct player list\n", path.c_str());
  return 0;
}

int CheckOptions(const std::string& path, std::string_view bytes) {
  const OptionsVerdict verdict = ReadOptions(bytes, "Mr.X").verdict;
  if (verdict.Clean()) {
    std::printf("%s: correct options file\n", path.c_str());
    return 0;
  }
  std::printf("%s: incomplete or unreadable options file\n", path.c_str());
  if (!verdict.Complete())
    std::printf("  reading stopped at line %d; the settings from there on keep their defaults\n",
                verdict.stoppedAtLine);
  for (const UnreadValue& value : verdict.unread)
    std::printf("  line %d, column %d: a value it could not read; its setting keeps the default\n", value.line,
                value.column);
  return 1;
}

int CheckHistory(const std::string& path, std::string_view bytes) {
  const HistoryContents contents = ParseHistoryFile(bytes);
  if (!contents.valid()) {
    std::printf("%s: incorrect: line %d: %s\n", path.c_str(), contents.faultLine,
                std::string(DescribeHistoryFault(contents.fault)).c_str());
    return 1;
  }
  std::printf("%s: correct history file, %zu entries\n", path.c_str(), contents.entries.size());
  return 0;
}

int ShowOptions(std::string_view bytes) {
  const Options options = ReadOptions(bytes, "Mr.X").options;
  const GeneralOptions& g = options.general;
  std::printf("language           %d\n", g.language);
  std::printf("sound / music      %s / %s\n", g.soundOn ? "on" : "off", g.musicOn ? "on" : "off");
  std::printf("gif animation      %s\n", g.gifAnimation ? "on" : "off");
  std::printf("fly cards          %s, speed %d\n", g.flyCards ? "on" : "off", g.flightSpeed);
  std::printf("own cursor         %s\n", g.ownCursor ? "on" : "off");
  std::printf("network game       %s (%s:%s)\n", g.netGame ? "on" : "off", options.network.serverIp.c_str(),
              options.network.serverPort.c_str());
  std::printf("window size        %d\n", static_cast<int>(g.windowSize));
  std::printf("deck / back        %d / %d%s\n", options.cards.deckStyle, options.cards.backStyle,
              options.cards.alwaysOneBack ? ", always one back" : "");
  std::printf("figures have points %s\n", options.cards.figuresHavePoints ? "on" : "off");
  std::printf("background         kind %d, colour %d\n", options.background.kind, options.background.colour);
  std::printf("last name          %s\n", Cp1251ToUtf8(options.lastName).c_str());
  const WorldTopTen& w = options.worldTopTen;
  std::printf("passport           %s, %s, %s, %c\n", Cp1251ToUtf8(w.nick).c_str(), w.countryCode.c_str(),
              Cp1251ToUtf8(w.city).c_str(), w.sex);
  std::printf("save games as gif  %s, source %d, delay %d ms\n", options.gif.saveGames ? "on" : "off",
              static_cast<int>(options.gif.source), options.gif.delayMs);
  return 0;
}

int ShowHistory(std::string_view bytes) {
  const HistoryContents contents = ParseHistoryFile(bytes);
  std::printf("%-5s %-10s %-51s %3s %10s %10s %s\n", "time", "date", "player", "deals", "result", "rating", "kind");
  for (const std::string_view line : contents.entries) {
    const HistoryRow row = HistoryRowOf(line);
    std::printf("%-5s %-10s %-51s %3s %10s %10s %s\n", row.time.c_str(), row.date.c_str(), row.player.c_str(),
                row.games.c_str(), row.result.c_str(), row.rating.c_str(),
                std::string(HistoryKindWord(row.kind)).c_str());
  }
  return contents.valid() ? 0 : CheckHistory("file", bytes);
}

int Usage() {
  std::fprintf(stderr,
               "usage: mervolina-records check FILE | show FILE | seal FILE\n"
               "  FILE: a player list (.clb, .net), the options (.ini) or a history file (.hst)\n");
  return 2;
}

int Run(std::string_view command, const std::string& path) {
  const Kind kind = KindOf(path);
  if (kind == Kind::Unknown) {
    std::fprintf(stderr, "mervolina-records: %s is not a player list, options or history file\n", path.c_str());
    return 2;
  }
  if (command == "seal") {
    if (kind != Kind::PlayerList) {
      std::fprintf(stderr, "mervolina-records: only a player list has a check line to seal\n");
      return 2;
    }
    std::string error;
    if (!SealPlayerListFile(path, &error)) {
      std::fprintf(stderr, "mervolina-records: %s\n", Cp1251ToUtf8(error).c_str());
      return 1;
    }
    std::printf("%s: sealed\n", path.c_str());
    return 0;
  }
  const std::optional<std::string> bytes = ReadWholeFile(path, kMostBytes);
  if (!bytes) {
    std::fprintf(stderr, "mervolina-records: cannot read %s\n", path.c_str());
    return 1;
  }
  if (command == "check") {
    if (kind == Kind::PlayerList) return CheckPlayerList(path, *bytes);
    if (kind == Kind::Options) return CheckOptions(path, *bytes);
    return CheckHistory(path, *bytes);
  }
  if (command == "show") {
    if (kind == Kind::PlayerList) {
      const ParsedPlayerList parsed = ParsePlayerList(*bytes);
      if (parsed.fault) return CheckPlayerList(path, *bytes);
      Print(Cp1251ToUtf8(PlayerListTable(parsed.list)));
      return 0;
    }
    if (kind == Kind::Options) return ShowOptions(*bytes);
    return ShowHistory(*bytes);
  }
  return Usage();
}

}  // namespace
}  // namespace mt

int main(int argc, char** argv) {
  if (argc != 3) return mt::Usage();
  return mt::Run(argv[1], argv[2]);
}
