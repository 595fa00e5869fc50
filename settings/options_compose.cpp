/*
 * Writes an Options value as the 35 CR LF-ended lines of the options file, each value on the line
 * where ReadOptions looks for it. Each helper in the nameless namespace turns one value into text.
 * Where the reader would refuse that text or stop its chain at that line, the helper writes a
 * fallback instead, mostly taken from a default-constructed Options. The section lines go out
 * exactly as written.
 */
#include "settings/flags_line.h"
#include "settings/options_file.h"

namespace mt {
namespace {

// An out-of-range value is never written. With a fallback of 3, any value that the range does not
// hold comes out as "3".
std::string Number(int value, IntRange range, int fallback) {
  return std::to_string(range.Holds(value) ? value : fallback);
}

std::string TwoDigits(int value, IntRange range, int fallback) {
  const std::string digits = Number(value, range, fallback);
  return digits.size() < 2 ? "0" + digits : digits;
}

// A line break inside a value would move every line after it.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}

// The text on one line, cut to `limit`; the fallback when it is shorter
// than its line needs, since such a line would end the reading.
std::string Text(std::string_view text, std::string_view fallback, std::size_t minLength = 1,
                 std::size_t limit = std::string_view::npos) {
  // The cut comes before the length check. With minLength 2, a face "A" is replaced by the
  // fallback face. The fallback itself is only cleaned, never measured.
  std::string line = OneLine(text.substr(0, limit));
  return line.size() < minLength ? OneLine(fallback) : line;
}

// An expert seat is 'E'; a classic one keeps the '#' that files without
// strengths hold there, so such a file reads as classic everywhere.
char StrengthMark(ComputerStrength strength) { return strength == ComputerStrength::Expert ? 'E' : '#'; }

// The stored text is kept only when DecipherAddress accepts it; otherwise the built-in stored
// constant is written.
std::string Address(const std::string& stored, const char* fallback) {
  return DecipherAddress(stored) ? stored : fallback;
}

}  // namespace

std::string ComposeOptions(const Options& options, std::string_view defaultName) {
  const Options defaults;
  const CardOptions& cards = options.cards;
  const FontOptions& fonts = options.fonts;
  const WorldTopTen& top = options.worldTopTen;
  const auto face = [](const FontRole& role, const FontRole& fallback) { return Text(role.face, fallback.face, 2); };
  // The scale fallback comes from a default FontRole, not from defaults.fonts.
  const auto scale = [](const FontRole& role) { return Number(role.scale, kFontScaleRange, FontRole{}.scale); };

  // An entry's position in the array is the file's line number minus one. The reader finds values
  // only by that number, so moving or dropping an entry shifts every later value.
  const std::string lines[kOptionsLineCount] = {
      "<# General>",
      ComposeFlagsLine(options),
      "<# Cards>",
      Number(cards.deckStyle, kDeckStyleRange, defaults.cards.deckStyle),
      "<# Decks>",
      TwoDigits(cards.backStyle, kBackStyleRange, defaults.cards.backStyle) + (cards.alwaysOneBack ? "1" : "0"),
      "<# Individual>",
      std::string(cards.figuresHavePoints ? "1" : "0") + StrengthMark(cards.computerStrengths[0]) +
          StrengthMark(cards.computerStrengths[1]) + "###",
      "<# Fonts>",
      face(fonts.decor, defaults.fonts.decor),
      face(fonts.serif, defaults.fonts.serif),
      face(fonts.fixed, defaults.fonts.fixed),
      face(fonts.courier, defaults.fonts.courier),
      scale(fonts.decor),
      scale(fonts.serif),
      scale(fonts.fixed),
      scale(fonts.courier),
      "<# IP & Port>",
      Text(options.network.serverIp, defaults.network.serverIp),
      Text(options.network.serverPort, defaults.network.serverPort),
      "<# Background>",
      TwoDigits(options.background.kind, kBackgroundKindRange, defaults.background.kind) +
          Number(options.background.colour, kBackgroundColourRange, defaults.background.colour),
      "<# Name Of Player>",
      Text(options.lastName, defaultName),
      "<# World Top Ten>",
      Address(top.resultsAddressStored, kWorldResultsStored),
      Text(top.nick, defaults.worldTopTen.nick, 1, kNickLimit),
      IsCountryCode(top.countryCode) ? top.countryCode : defaults.worldTopTen.countryCode,
      Text(top.city, defaults.worldTopTen.city, 1, kCityLimit),
      top.sex == 'W' ? "W" : "M",
      Address(top.statisticsAddressStored, kStatisticsStored),
      "<# Save Games as GIF>",
      options.gif.saveGames ? "\xE8" : "\xEB",
      Number(static_cast<int>(options.gif.source), kGifSourceRange, static_cast<int>(defaults.gif.source)),
      Number(options.gif.delayMs, kGifDelayRange, defaults.gif.delayMs),
  };
  std::string bytes;
  // Every line, the last one included, ends in CR LF.
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace mt
