#include "settings/flags_line.h"

namespace mt {
namespace {

struct FlagPosition {
  std::string_view written;  // every character the composer may put here
  void (*read)(char c, Options& options);
  char (*write)(const Options& options);
};

constexpr char Bit(bool on) { return on ? '1' : '0'; }

constexpr bool InDigits(char c, IntRange range) { return c >= '0' && c <= '9' && range.Holds(c - '0'); }

// A digit of its range; the default when the setting lies outside it.
constexpr char Digit(int value, IntRange range, int fallback) {
  return static_cast<char>('0' + (range.Holds(value) ? value : fallback));
}

constexpr IntRange kSoundCodes{0, 3};

constexpr FlagPosition kPositions[kFlagsLineWritten] = {
    {"0123456789",
     [](char c, Options& o) {
       if (InDigits(c, kLanguageRange)) o.general.language = c - '0';
     },
     [](const Options& o) { return Digit(o.general.language, kLanguageRange, GeneralOptions{}.language); }},
    // "0" both off, "1" both on, "2" sound only, "3" music only.
    {"0123",
     [](char c, Options& o) {
       if (!InDigits(c, kSoundCodes)) return;
       o.general.soundOn = c == '1' || c == '2';
       o.general.musicOn = c == '1' || c == '3';
     },
     [](const Options& o) {
       if (o.general.soundOn == o.general.musicOn) return Bit(o.general.soundOn);
       return o.general.soundOn ? '2' : '3';
     }},
    {"01", [](char c, Options& o) { o.general.gifAnimation = c != '0'; },
     [](const Options& o) { return Bit(o.general.gifAnimation); }},
    {"01", [](char c, Options& o) { o.general.flyCards = c != '0'; },
     [](const Options& o) { return Bit(o.general.flyCards); }},
    {"12",
     [](char c, Options& o) { o.general.clubListMode = c == '2' ? ClubListMode::ByRating : ClubListMode::ByScore; },
     [](const Options& o) { return o.general.clubListMode == ClubListMode::ByRating ? '2' : '1'; }},
    {"01", [](char c, Options& o) { o.general.netGame = c == '1'; },
     [](const Options& o) { return Bit(o.general.netGame); }},
    {"01", [](char c, Options& o) { o.general.ownCursor = c != '0'; },
     [](const Options& o) { return Bit(o.general.ownCursor); }},
    {"123456",
     [](char c, Options& o) {
       if (InDigits(c, kFlightSpeedRange)) o.general.flightSpeed = c - '0';
     },
     [](const Options& o) { return Digit(o.general.flightSpeed, kFlightSpeedRange, GeneralOptions{}.flightSpeed); }},
    {"12345",
     [](char c, Options& o) {
       if (InDigits(c, kWindowSizeRange)) o.general.windowSize = static_cast<WindowSize>(c - '0');
     },
     [](const Options& o) {
       return Digit(static_cast<int>(o.general.windowSize), kWindowSizeRange,
                    static_cast<int>(GeneralOptions{}.windowSize));
     }},
    {"R#", [](char c, Options& o) { o.general.startNoticeSent = c == 'R'; },
     [](const Options& o) { return o.general.startNoticeSent ? 'R' : '#'; }},
    {"L#", [](char c, Options& o) { o.general.likeSent = c == 'L'; },
     [](const Options& o) { return o.general.likeSent ? 'L' : '#'; }},
    {"01", [](char c, Options& o) { o.general.radioListFromServer = c == '0'; },
     [](const Options& o) { return o.general.radioListFromServer ? '0' : '1'; }},
    {"1234567",
     [](char c, Options& o) {
       if (InDigits(c, kCaptionStyleRange)) o.general.captionStyle = c - '0';
     },
     [](const Options& o) { return Digit(o.general.captionStyle, kCaptionStyleRange, GeneralOptions{}.captionStyle); }},
    {"01", [](char c, Options& o) { o.design.newButtons = c == '1'; },
     [](const Options& o) { return Bit(o.design.newButtons); }},
    {"01", [](char c, Options& o) { o.design.darkDesign = c == '1'; },
     [](const Options& o) { return Bit(o.design.darkDesign); }},
    {"123",
     [](char c, Options& o) {
       if (InDigits(c, kWindowDesignRange)) o.design.windowDesign = static_cast<WindowDesign>(c - '0');
     },
     [](const Options& o) {
       return Digit(static_cast<int>(o.design.windowDesign), kWindowDesignRange,
                    static_cast<int>(DesignOptions{}.windowDesign));
     }},
    {"01",
     [](char c, Options& o) {
       if (c == '0' || c == '1') o.design.menuDesign = c - '0';
     },
     [](const Options& o) { return Bit(o.design.menuDesign == 1); }},
    {"01",
     [](char c, Options& o) {
       if (c == '0' || c == '1') o.design.tableDesign = c - '0';
     },
     [](const Options& o) { return Bit(o.design.tableDesign == 1); }},
    {"01",
     [](char c, Options& o) {
       if (c == '0' || c == '1') o.design.saluteButtons = c == '1';
     },
     [](const Options& o) { return Bit(o.design.saluteButtons); }},
    {"01",
     [](char c, Options& o) {
       if (c == '0' || c == '1') o.design.saluteCards = c == '1';
     },
     [](const Options& o) { return Bit(o.design.saluteCards); }},
    {"01", [](char c, Options& o) { o.general.spokenCards = c == '1'; },
     [](const Options& o) { return Bit(o.general.spokenCards); }},
};

}  // namespace

std::string ComposeFlagsLine(const Options& options) {
  std::string line;
  for (const FlagPosition& position : kPositions) line += position.write(options);
  return line;
}

std::vector<int> ReadFlagsLine(std::string_view line, Options& options) {
  std::vector<int> odd;
  for (std::size_t i = 0; i < kFlagsLineWritten; ++i) {
    if (i >= line.size()) {
      if (i < kFlagsLineLength) odd.push_back(static_cast<int>(i) + 1);
      break;
    }
    kPositions[i].read(line[i], options);
    if (kPositions[i].written.find(line[i]) == std::string_view::npos) odd.push_back(static_cast<int>(i) + 1);
  }
  return odd;
}

}  // namespace mt
