#include <algorithm>
#include <charconv>
#include <optional>

#include "settings/flags_line.h"
#include "settings/options_file.h"

namespace mt {
namespace {

constexpr std::size_t kAnyLength = std::string_view::npos;

// Up to `most` lines; a line ends at CR LF, LF or CR, and a last line
// without an end still counts.
std::vector<std::string_view> SplitLines(std::string_view bytes, std::size_t most) {
  std::vector<std::string_view> lines;
  while (!bytes.empty() && lines.size() < most) {
    const std::size_t end = bytes.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      lines.push_back(bytes);
      break;
    }
    lines.push_back(bytes.substr(0, end));
    const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    bytes.remove_prefix(end + (crlf ? 2 : 1));
  }
  return lines;
}

// A decimal whole number of the range, blanks around it allowed.
std::optional<int> ReadNumber(std::string_view text, IntRange range) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  long long value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  if (value < range.low || value > range.high) return std::nullopt;
  return static_cast<int>(value);
}

// What one line of the file gives, with where it came from for the verdict.
struct Field {
  std::string_view text;
  int line;
  OptionsReading& reading;

  void Unread(int column) const { reading.verdict.unread.push_back({line, column}); }

  // The setting keeps its value unless the characters from `column` on (at
  // most `length` of them) read as a number of the range.
  void TakeNumber(int& setting, IntRange range, int column = 1, std::size_t length = kAnyLength) const {
    const std::size_t from = std::min(text.size(), static_cast<std::size_t>(column - 1));
    if (const std::optional<int> value = ReadNumber(text.substr(from, length), range)) {
      setting = *value;
    } else {
      Unread(column);
    }
  }

  void TakeText(std::string& setting, std::size_t limit = kAnyLength) const {
    setting = text.substr(0, limit);
    if (text.size() > limit) Unread(static_cast<int>(limit) + 1);
  }

  void TakeAddress(std::string& stored) const {
    if (DecipherAddress(text)) {
      stored = text;
    } else {
      Unread(1);
    }
  }

  // 'E' for the expert; '#', or nothing in a short line, for the classic
  // computer; anything else reads as classic and is noted.
  ComputerStrength Strength(std::size_t at) const {
    const char c = at < text.size() ? text[at] : '#';
    if (c != '#' && c != 'E') Unread(static_cast<int>(at) + 1);
    return c == 'E' ? ComputerStrength::Expert : ComputerStrength::Classic;
  }

  // True for "1", false for "0"; anything else reads as false and is noted.
  bool Bit(std::size_t at) const {
    const char c = at < text.size() ? text[at] : '\0';
    if (c != '0' && c != '1') Unread(static_cast<int>(at) + 1);
    return c == '1';
  }
};

// A value of the chain after line 8: taken only when its line holds at
// least `minLength` (and at most `maxLength`) characters; the first line that
// does not ends the reading.
struct ChainLink {
  int line;
  std::size_t minLength;
  std::size_t maxLength;
  void (*take)(const Field& field);  // nothing to take from a section line
};

constexpr ChainLink kChain[] = {
    {10, 2, kAnyLength, [](const Field& f) { f.TakeText(f.reading.options.fonts.decor.face); }},
    {11, 2, kAnyLength, [](const Field& f) { f.TakeText(f.reading.options.fonts.serif.face); }},
    {12, 2, kAnyLength, [](const Field& f) { f.TakeText(f.reading.options.fonts.fixed.face); }},
    {13, 2, kAnyLength, [](const Field& f) { f.TakeText(f.reading.options.fonts.courier.face); }},
    {14, 1, kAnyLength, [](const Field& f) { f.TakeNumber(f.reading.options.fonts.decor.scale, kFontScaleRange); }},
    {15, 1, kAnyLength, [](const Field& f) { f.TakeNumber(f.reading.options.fonts.serif.scale, kFontScaleRange); }},
    {16, 1, kAnyLength, [](const Field& f) { f.TakeNumber(f.reading.options.fonts.fixed.scale, kFontScaleRange); }},
    {17, 1, kAnyLength, [](const Field& f) { f.TakeNumber(f.reading.options.fonts.courier.scale, kFontScaleRange); }},
    {18, 1, kAnyLength, nullptr},
    {19, 1, kAnyLength, [](const Field& f) { f.TakeText(f.reading.options.network.serverIp); }},
    {20, 1, kAnyLength, [](const Field& f) { f.TakeText(f.reading.options.network.serverPort); }},
    {21, 1, kAnyLength, nullptr},
    {22, 1, kAnyLength,
     [](const Field& f) {
       Background& background = f.reading.options.background;
       f.TakeNumber(background.kind, kBackgroundKindRange, 1, 2);
       f.TakeNumber(background.colour, kBackgroundColourRange, 3, 1);
     }},
    {23, 1, kAnyLength, nullptr},
    {24, 1, kAnyLength, [](const Field& f) { f.TakeText(f.reading.options.lastName); }},
    {26, 1, kAnyLength, [](const Field& f) { f.TakeAddress(f.reading.options.worldTopTen.resultsAddressStored); }},
    {27, 1, kAnyLength, [](const Field& f) { f.TakeText(f.reading.options.worldTopTen.nick, kNickLimit); }},
    {28, 5, 5,
     [](const Field& f) {
       if (IsCountryCode(f.text)) {
         f.reading.options.worldTopTen.countryCode = f.text;
       } else {
         f.Unread(1);
       }
     }},
    {29, 1, kAnyLength, [](const Field& f) { f.TakeText(f.reading.options.worldTopTen.city, kCityLimit); }},
    {30, 1, kAnyLength,
     [](const Field& f) {
       const char sex = f.text[0];
       if (sex != 'M' && sex != 'W') f.Unread(1);
       f.reading.options.worldTopTen.sex = sex == 'W' ? 'W' : 'M';
     }},
    {31, 1, kAnyLength, [](const Field& f) { f.TakeAddress(f.reading.options.worldTopTen.statisticsAddressStored); }},
    {33, 1, kAnyLength,
     [](const Field& f) {
       if (f.text != "\xE8" && f.text != "\xEB") f.Unread(1);
       f.reading.options.gif.saveGames = f.text == "\xE8";
     }},
    {34, 1, kAnyLength,
     [](const Field& f) {
       int source = static_cast<int>(f.reading.options.gif.source);
       f.TakeNumber(source, kGifSourceRange);
       f.reading.options.gif.source = static_cast<GifSource>(source);
     }},
    {35, 1, kAnyLength, [](const Field& f) { f.TakeNumber(f.reading.options.gif.delayMs, kGifDelayRange); }},
};

// The largest index of each region's country table, row 0 ("Unknown") included.
constexpr int kLastCountryIndex[] = {48, 51, 35, 14, 23, 54};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsCountryCode(std::string_view code) {
  if (code.size() != 5 || code[1] != '-') return false;
  if (!IsDigit(code[0]) || !IsDigit(code[2]) || !IsDigit(code[3]) || !IsDigit(code[4])) return false;
  const int region = code[0] - '0';
  const int index = (code[2] - '0') * 100 + (code[3] - '0') * 10 + (code[4] - '0');
  return region >= 1 && region <= 6 && index <= kLastCountryIndex[region - 1];
}

OptionsReading ReadOptions(std::string_view bytes, std::string_view defaultName) {
  OptionsReading reading;
  reading.options.lastName = defaultName;
  OptionsVerdict& verdict = reading.verdict;
  const std::vector<std::string_view> lines = SplitLines(bytes, kOptionsLineCount);
  verdict.lineCount = static_cast<int>(lines.size());
  if (verdict.lineCount < kOptionsLineCount) {
    verdict.stoppedAtLine = verdict.lineCount + 1;
    return reading;
  }
  const auto field = [&](int line) { return Field{lines[static_cast<std::size_t>(line - 1)], line, reading}; };

  for (const int position : ReadFlagsLine(lines[1], reading.options)) verdict.unread.push_back({2, position});
  field(4).TakeNumber(reading.options.cards.deckStyle, kDeckStyleRange);
  const Field backs = field(6);
  if (backs.text.size() <= 2) {
    verdict.stoppedAtLine = 6;
    return reading;
  }
  backs.TakeNumber(reading.options.cards.backStyle, kBackStyleRange, 1, 2);
  reading.options.cards.alwaysOneBack = backs.Bit(2);
  const Field individual = field(8);
  reading.options.cards.figuresHavePoints = individual.Bit(0);
  reading.options.cards.computerStrengths = {individual.Strength(1), individual.Strength(2)};

  for (const ChainLink& link : kChain) {
    const Field here = field(link.line);
    if (here.text.size() < link.minLength || here.text.size() > link.maxLength) {
      verdict.stoppedAtLine = link.line;
      return reading;
    }
    if (link.take) link.take(here);
  }
  return reading;
}

}  // namespace mt
