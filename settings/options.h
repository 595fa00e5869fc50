#pragma once
// Every user setting of the program, with its default, in one plain record.
// Texts are single-byte code page 1251 bytes, as the options file holds them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/seats.h"

#include "util/club_address_defaults.h"

namespace mt {

// The range a whole-number setting may take; a value outside it is never
// kept (reading gives the default instead, writing writes the default).
struct IntRange {
  int low;
  int high;
  constexpr bool Holds(int value) const { return value >= low && value <= high; }
};

inline constexpr IntRange kLanguageRange{0, 9};
inline constexpr IntRange kFlightSpeedRange{1, 6};
inline constexpr IntRange kWindowSizeRange{1, 5};
inline constexpr IntRange kCaptionStyleRange{1, 7};
inline constexpr IntRange kWindowDesignRange{1, 3};
inline constexpr IntRange kDeckStyleRange{0, 47};
inline constexpr IntRange kBackStyleRange{0, 12};
inline constexpr IntRange kFontScaleRange{50, 150};
inline constexpr IntRange kBackgroundKindRange{0, 10};
inline constexpr IntRange kBackgroundColourRange{0, 6};
inline constexpr IntRange kGifSourceRange{1, 2};
inline constexpr IntRange kGifDelayRange{10, 5000};

inline constexpr std::size_t kNickLimit = 12;
inline constexpr std::size_t kCityLimit = 15;

enum class WindowSize : std::uint8_t { Small = 1, FullScreen = 2, Average1 = 3, Average2 = 4, Large = 5 };
enum class ClubListMode : std::uint8_t { ByScore = 1, ByRating = 2 };
// The look of the secondary windows, unless `DarkDesign` is on.
enum class WindowDesign : std::uint8_t { Design1 = 1, Design2 = 2, Design3 = 3 };
enum class GifSource : std::uint8_t { MainWindow = 1, Screen = 2 };

struct GeneralOptions {
  int language = 0;  // `CurrentLanguage`
  bool soundOn = true;
  bool musicOn = true;
  bool gifAnimation = true;
  bool flyCards = true;
  ClubListMode clubListMode = ClubListMode::ByScore;
  bool netGame = false;
  bool ownCursor = true;
  int flightSpeed = 4;
  WindowSize windowSize = WindowSize::Small;
  bool startNoticeSent = true;
  bool likeSent = true;
  bool radioListFromServer = true;
  int captionStyle = 1;
  // Cards are said aloud as the keyboard comes to them and as the computer
  // plays them.
  bool spokenCards = false;
  bool operator==(const GeneralOptions&) const = default;
};

struct DesignOptions {
  bool newButtons = false;
  bool darkDesign = false;
  WindowDesign windowDesign = WindowDesign::Design2;
  int menuDesign = 0;   // 0 the first choice, 1 the skin
  int tableDesign = 0;  // the same
  bool saluteButtons = false;
  bool saluteCards = false;
  bool operator==(const DesignOptions&) const = default;
};

struct CardOptions {
  int deckStyle = 0;
  int backStyle = 0;
  bool alwaysOneBack = false;
  bool figuresHavePoints = false;
  // The strength of the computer at seats 1 and 2 (entries 0 and 1); a network
  // host's computer plays seat 2's.
  std::array<ComputerStrength, 2> computerStrengths{};
  bool operator==(const CardOptions&) const = default;
};

struct FontRole {
  std::string face;
  int scale = 100;  // per cent
  bool operator==(const FontRole&) const = default;
};

// The faces and percentages of the font roles "decor", "serif", "fixed" and "conew".
struct FontOptions {
  FontRole decor{"Comic Sans MS"};
  FontRole serif{"Comic Sans MS"};
  FontRole fixed{"FixedSys"};
  FontRole courier{"Courier New"};
  bool operator==(const FontOptions&) const = default;
};

// Where a network game is looked for.
struct NetworkAddress {
  std::string serverIp = "127.0.0.1";
  std::string serverPort = "25666";
  bool operator==(const NetworkAddress&) const = default;
};

struct Background {
  int kind = 2;
  int colour = 0;
  bool operator==(const Background&) const = default;
};

// The passport under which world results are sent, and the two club
// addresses the file keeps. The addresses stay in their stored, enciphered
// form (DecipherAddress gives the working one).
struct WorldTopTen {
  std::string nick = "Incognito";  // `TopTenNick`, at most kNickLimit
  std::string countryCode = "1-001";
  std::string city = "Moscow";  // at most kCityLimit
  char sex = 'M';               // 'M' or 'W'
  std::string resultsAddressStored = kWorldResultsStored;
  std::string statisticsAddressStored = kStatisticsStored;
  bool operator==(const WorldTopTen&) const = default;
};

struct GifRecording {
  bool saveGames = false;  // `SaveGamesAsGif`
  GifSource source = GifSource::MainWindow;
  int delayMs = 1000;
  bool operator==(const GifRecording&) const = default;
};

struct Options {
  GeneralOptions general;
  DesignOptions design;
  CardOptions cards;
  FontOptions fonts;
  NetworkAddress network;
  Background background;
  std::string lastName;  // `LastName`; its default is the language's default name
  WorldTopTen worldTopTen;
  GifRecording gif;
  bool operator==(const Options&) const = default;
};

}  // namespace mt
