#include "settings/options_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/durable_file.h"
#include "util/scrambler.h"

namespace mt {

// Failures show the options as the file would hold them.
void PrintTo(const Options& options, std::ostream* out) { *out << "\n" << ComposeOptions(options, "<name>"); }

namespace {

namespace fs = std::filesystem;

constexpr char kName[] = "Mr.X";

using Lines = std::vector<std::string>;

std::string Join(const Lines& lines, std::string_view end = "\r\n") {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + std::string(end);
  return bytes;
}

Lines WithLine(Lines lines, int number, std::string text) {
  lines[static_cast<std::size_t>(number - 1)] = std::move(text);
  return lines;
}

std::string Stored(std::string_view address) { return Encipher(address, kAddressKey); }

// The file the program writes for the default settings.
Lines DefaultLines() {
  return {"<# General>",
          "011110141RL0100200000",
          "<# Cards>",
          "0",
          "<# Decks>",
          "000",
          "<# Individual>",
          "0#####",
          "<# Fonts>",
          "Comic Sans MS",
          "Comic Sans MS",
          "FixedSys",
          "Courier New",
          "100",
          "100",
          "100",
          "100",
          "<# IP & Port>",
          "127.0.0.1",
          "25666",
          "<# Background>",
          "020",
          "<# Name Of Player>",
          "Mr.X",
          "<# World Top Ten>",
          kWorldResultsStored,
          "Incognito",
          "1-001",
          "Moscow",
          "M",
          kStatisticsStored,
          "<# Save Games as GIF>",
          "\xEB",
          "1",
          "1000"};
}

// A file in which every setting differs from its default.
Lines SampleLines() {
  return {"<# General>",
          "320021065##1711311111",
          "<# Cards>",
          "47",
          "<# Decks>",
          "121",
          "<# Individual>",
          "1#####",
          "<# Fonts>",
          "Arial",
          "Times New Roman",
          "Terminal",
          "Lucida Console",
          "50",
          "150",
          "75",
          "120",
          "<# IP & Port>",
          "192.168.1.20",
          "31000",
          "<# Background>",
          "106",
          "<# Name Of Player>",
          "\xCF\xE5\xF2\xF0",
          "<# World Top Ten>",
          Stored("http://example.org/wt.php"),
          "Nick12345678",
          "6-054",
          "Vladivostok",
          "W",
          Stored("http://example.org/st.php"),
          "<# Save Games as GIF>",
          "\xE8",
          "2",
          "5000"};
}

Options DefaultOptions() {
  Options options;
  options.lastName = kName;
  return options;
}

Options SampleOptions() {
  Options o = DefaultOptions();
  o.general = {.language = 3,
               .soundOn = true,
               .musicOn = false,
               .gifAnimation = false,
               .flyCards = false,
               .clubListMode = ClubListMode::ByRating,
               .netGame = true,
               .ownCursor = false,
               .flightSpeed = 6,
               .windowSize = WindowSize::Large,
               .startNoticeSent = false,
               .likeSent = false,
               .radioListFromServer = false,
               .captionStyle = 7,
               .spokenCards = true};
  o.design = {.newButtons = true,
              .darkDesign = true,
              .windowDesign = WindowDesign::Design3,
              .menuDesign = 1,
              .tableDesign = 1,
              .saluteButtons = true,
              .saluteCards = true};
  o.cards = {.deckStyle = 47, .backStyle = 12, .alwaysOneBack = true, .figuresHavePoints = true};
  o.fonts = {{"Arial", 50}, {"Times New Roman", 150}, {"Terminal", 75}, {"Lucida Console", 120}};
  o.network = {.serverIp = "192.168.1.20", .serverPort = "31000"};
  o.background = {.kind = 10, .colour = 6};
  o.lastName = "\xCF\xE5\xF2\xF0";
  o.worldTopTen = {.nick = "Nick12345678",
                   .countryCode = "6-054",
                   .city = "Vladivostok",
                   .sex = 'W',
                   .resultsAddressStored = Stored("http://example.org/wt.php"),
                   .statisticsAddressStored = Stored("http://example.org/st.php")};
  o.gif = {.saveGames = true, .source = GifSource::Screen, .delayMs = 5000};
  return o;
}

std::vector<UnreadValue> Unread(std::initializer_list<UnreadValue> values) { return values; }

// --- The layout -------------------------------------------------------------

TEST(OptionsLayout, DefaultsAreWrittenAsTheThirtyFiveLines) {
  EXPECT_EQ(ComposeOptions(DefaultOptions(), kName), Join(DefaultLines()));
}

TEST(OptionsLayout, EverySettingIsWrittenInItsPlace) {
  EXPECT_EQ(ComposeOptions(SampleOptions(), kName), Join(SampleLines()));
}

TEST(OptionsLayout, ACompleteFileReadsWhole) {
  for (const auto& [lines, options] : {std::pair{DefaultLines(), DefaultOptions()}, {SampleLines(), SampleOptions()}}) {
    const OptionsReading reading = ReadOptions(Join(lines), kName);
    EXPECT_EQ(reading.options, options);
    EXPECT_TRUE(reading.verdict.Clean());
    EXPECT_EQ(reading.verdict.lineCount, 35);
    EXPECT_EQ(ComposeOptions(reading.options, kName), Join(lines)) << "written back byte for byte";
  }
}

TEST(OptionsLayout, LineEndsOfEveryKindAndLinesAfterTheLast) {
  const Lines lines = SampleLines();
  std::string noLastEnd = Join(lines);
  noLastEnd.resize(noLastEnd.size() - 2);
  for (const std::string& bytes : {Join(lines, "\n"), Join(lines, "\r"), noLastEnd, Join(lines) + "36\r\n37\r\n"}) {
    const OptionsReading reading = ReadOptions(bytes, kName);
    EXPECT_EQ(reading.options, SampleOptions());
    EXPECT_TRUE(reading.verdict.Clean());
  }
}

TEST(OptionsLayout, SectionLinesAreNotChecked) {
  Lines lines = SampleLines();
  for (int line : {1, 3, 5, 7, 9, 25, 32}) lines = WithLine(lines, line, "");
  for (int line : {18, 21, 23}) lines = WithLine(lines, line, "x");
  const OptionsReading reading = ReadOptions(Join(lines), kName);
  EXPECT_EQ(reading.options, SampleOptions());
  EXPECT_TRUE(reading.verdict.Clean());
}

// --- Round trips ------------------------------------------------------------

TEST(OptionsRoundTrip, EachSettingChangedFromItsDefault) {
  struct Case {
    const char* setting;
    std::function<void(Options&)> change;
  };
  const Case cases[] = {
      {"CurrentLanguage", [](Options& o) { o.general.language = 9; }},
      {"SoundOn", [](Options& o) { o.general.soundOn = false; }},
      {"MusicOn", [](Options& o) { o.general.musicOn = false; }},
      {"both sounds", [](Options& o) { o.general.soundOn = o.general.musicOn = false; }},
      {"GifAnimation", [](Options& o) { o.general.gifAnimation = false; }},
      {"FlyCards", [](Options& o) { o.general.flyCards = false; }},
      {"ClubListMode", [](Options& o) { o.general.clubListMode = ClubListMode::ByRating; }},
      {"NetGame", [](Options& o) { o.general.netGame = true; }},
      {"OwnCursor", [](Options& o) { o.general.ownCursor = false; }},
      {"FlightSpeed", [](Options& o) { o.general.flightSpeed = 1; }},
      {"WindowSize", [](Options& o) { o.general.windowSize = WindowSize::Average2; }},
      {"StartNoticeSent", [](Options& o) { o.general.startNoticeSent = false; }},
      {"LikeSent", [](Options& o) { o.general.likeSent = false; }},
      {"RadioListFromServer", [](Options& o) { o.general.radioListFromServer = false; }},
      {"CaptionStyle", [](Options& o) { o.general.captionStyle = 4; }},
      {"NewButtons", [](Options& o) { o.design.newButtons = true; }},
      {"DarkDesign", [](Options& o) { o.design.darkDesign = true; }},
      {"WindowDesign", [](Options& o) { o.design.windowDesign = WindowDesign::Design1; }},
      {"MenuDesign", [](Options& o) { o.design.menuDesign = 1; }},
      {"TableDesign", [](Options& o) { o.design.tableDesign = 1; }},
      {"SaluteButtons", [](Options& o) { o.design.saluteButtons = true; }},
      {"SaluteCards", [](Options& o) { o.design.saluteCards = true; }},
      {"SpokenCards", [](Options& o) { o.general.spokenCards = true; }},
      {"DeckStyle", [](Options& o) { o.cards.deckStyle = 23; }},
      {"BackStyle", [](Options& o) { o.cards.backStyle = 9; }},
      {"AlwaysOneBack", [](Options& o) { o.cards.alwaysOneBack = true; }},
      {"FiguresHavePoints", [](Options& o) { o.cards.figuresHavePoints = true; }},
      {"seat 1 expert", [](Options& o) { o.cards.computerStrengths[0] = ComputerStrength::Expert; }},
      {"seat 2 expert", [](Options& o) { o.cards.computerStrengths[1] = ComputerStrength::Expert; }},
      {"DecorFont", [](Options& o) { o.fonts.decor.face = "Arial Black"; }},
      {"SerifFont", [](Options& o) { o.fonts.serif.face = "Georgia"; }},
      {"FixedFont", [](Options& o) { o.fonts.fixed.face = "Terminal"; }},
      {"CourierFont", [](Options& o) { o.fonts.courier.face = "Consolas"; }},
      {"DecorScale", [](Options& o) { o.fonts.decor.scale = 50; }},
      {"SerifScale", [](Options& o) { o.fonts.serif.scale = 150; }},
      {"FixedScale", [](Options& o) { o.fonts.fixed.scale = 99; }},
      {"CourierScale", [](Options& o) { o.fonts.courier.scale = 101; }},
      {"ServerIP", [](Options& o) { o.network.serverIp = "10.0.0.7"; }},
      {"ServerPort", [](Options& o) { o.network.serverPort = "4000"; }},
      {"BackgroundKind", [](Options& o) { o.background.kind = 0; }},
      {"BackgroundColour", [](Options& o) { o.background.colour = 5; }},
      {"LastName", [](Options& o) { o.lastName = "\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2"; }},
      {"TopTenNick", [](Options& o) { o.worldTopTen.nick.assign(1, 'Z'); }},
      {"CountryCode", [](Options& o) { o.worldTopTen.countryCode = "3-035"; }},
      {"City", [](Options& o) { o.worldTopTen.city = "Buenos Aires 15"; }},
      {"Sex", [](Options& o) { o.worldTopTen.sex = 'W'; }},
      {"world results address", [](Options& o) { o.worldTopTen.resultsAddressStored = Stored("https://w/r"); }},
      {"statistics address", [](Options& o) { o.worldTopTen.statisticsAddressStored = Stored("https://s/s"); }},
      {"SaveGamesAsGif", [](Options& o) { o.gif.saveGames = true; }},
      {"GifSource", [](Options& o) { o.gif.source = GifSource::Screen; }},
      {"GifDelay", [](Options& o) { o.gif.delayMs = 10; }},
  };
  const std::string defaultFile = ComposeOptions(DefaultOptions(), kName);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    Options changed = DefaultOptions();
    c.change(changed);
    ASSERT_NE(changed, DefaultOptions());
    const std::string bytes = ComposeOptions(changed, kName);
    EXPECT_NE(bytes, defaultFile) << "the setting reaches the file";
    const OptionsReading reading = ReadOptions(bytes, kName);
    EXPECT_EQ(reading.options, changed);
    EXPECT_TRUE(reading.verdict.Clean());
  }
}

// --- The general flags line -------------------------------------------------

TEST(OptionsFlagsLine, EachPositionByItsRule) {
  struct Case {
    int position;
    char c;
    std::function<bool(const Options&)> holds;
    bool odd;  // a character the program never writes there
  };
  const Options d = DefaultOptions();
  const Case cases[] = {
      {1, '7', [](const Options& o) { return o.general.language == 7; }, false},
      {1, 'A', [](const Options& o) { return o.general.language == 0; }, true},
      {2, '0', [](const Options& o) { return !o.general.soundOn && !o.general.musicOn; }, false},
      {2, '2', [](const Options& o) { return o.general.soundOn && !o.general.musicOn; }, false},
      {2, '3', [](const Options& o) { return !o.general.soundOn && o.general.musicOn; }, false},
      {2, '4', [](const Options& o) { return o.general.soundOn && o.general.musicOn; }, true},
      {3, '0', [](const Options& o) { return !o.general.gifAnimation; }, false},
      {3, 'x', [](const Options& o) { return o.general.gifAnimation; }, true},
      {4, '0', [](const Options& o) { return !o.general.flyCards; }, false},
      {5, '2', [](const Options& o) { return o.general.clubListMode == ClubListMode::ByRating; }, false},
      {5, '3', [](const Options& o) { return o.general.clubListMode == ClubListMode::ByScore; }, true},
      {6, '1', [](const Options& o) { return o.general.netGame; }, false},
      {6, 'Y', [](const Options& o) { return !o.general.netGame; }, true},
      {7, '0', [](const Options& o) { return !o.general.ownCursor; }, false},
      {8, '6', [](const Options& o) { return o.general.flightSpeed == 6; }, false},
      {8, '7', [](const Options& o) { return o.general.flightSpeed == 4; }, true},
      {9, '5', [](const Options& o) { return o.general.windowSize == WindowSize::Large; }, false},
      {9, '0', [](const Options& o) { return o.general.windowSize == WindowSize::Small; }, true},
      {10, '#', [](const Options& o) { return !o.general.startNoticeSent; }, false},
      {10, 'r', [](const Options& o) { return !o.general.startNoticeSent; }, true},
      {11, '#', [](const Options& o) { return !o.general.likeSent; }, false},
      {12, '1', [](const Options& o) { return !o.general.radioListFromServer; }, false},
      {12, 'x', [](const Options& o) { return !o.general.radioListFromServer; }, true},
      {13, '7', [](const Options& o) { return o.general.captionStyle == 7; }, false},
      {13, 'x', [](const Options& o) { return o.general.captionStyle == 1; }, true},
      {13, '8', [](const Options& o) { return o.general.captionStyle == 1; }, true},
      {13, '0', [](const Options& o) { return o.general.captionStyle == 1; }, true},
      {14, '1', [](const Options& o) { return o.design.newButtons; }, false},
      {15, '1', [](const Options& o) { return o.design.darkDesign; }, false},
      {15, '2', [](const Options& o) { return !o.design.darkDesign; }, true},
      {16, '3', [](const Options& o) { return o.design.windowDesign == WindowDesign::Design3; }, false},
      {16, '4', [](const Options& o) { return o.design.windowDesign == WindowDesign::Design2; }, true},
      {17, '1', [](const Options& o) { return o.design.menuDesign == 1; }, false},
      {17, '2', [](const Options& o) { return o.design.menuDesign == 0; }, true},
      {18, '1', [](const Options& o) { return o.design.tableDesign == 1; }, false},
      {19, '1', [](const Options& o) { return o.design.saluteButtons; }, false},
      {19, '#', [](const Options& o) { return !o.design.saluteButtons; }, true},
      {20, '1', [](const Options& o) { return o.design.saluteCards; }, false},
      {21, '1', [](const Options& o) { return o.general.spokenCards; }, false},
      {21, 'x', [](const Options& o) { return !o.general.spokenCards; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << " '" << c.c << "'");
    std::string flags = DefaultLines()[1];
    flags[static_cast<std::size_t>(c.position - 1)] = c.c;
    const OptionsReading reading = ReadOptions(Join(WithLine(DefaultLines(), 2, flags)), kName);
    EXPECT_TRUE(c.holds(reading.options));
    Options others = reading.options;
    const bool general = c.position <= 13 || c.position == 21;
    others.general = general ? d.general : others.general;
    others.design = general ? others.design : d.design;
    EXPECT_EQ(others, d) << "nothing else changes";
    EXPECT_EQ(reading.verdict.unread, c.odd ? Unread({{2, c.position}}) : Unread({}));
    EXPECT_TRUE(reading.verdict.Complete());
  }
}

TEST(OptionsFlagsLine, AFlagsLineThatBeginsWithALetterLeavesEnglish) {
  const OptionsReading reading = ReadOptions(Join(WithLine(SampleLines(), 2, "R20021065##171131111")), kName);
  EXPECT_EQ(reading.options.general.language, 0);
  EXPECT_FALSE(reading.options.general.musicOn) << "the rest of the line still counts";
}

TEST(OptionsFlagsLine, OnlyThePositionsAShortLineHolds) {
  const OptionsReading reading = ReadOptions(Join(WithLine(DefaultLines(), 2, "3200")), kName);
  Options expected = DefaultOptions();
  expected.general.language = 3;
  expected.general.musicOn = false;
  expected.general.gifAnimation = false;
  expected.general.flyCards = false;
  EXPECT_EQ(reading.options, expected);
  EXPECT_EQ(reading.verdict.unread, Unread({{2, 5}}));
  EXPECT_TRUE(reading.verdict.Complete());
}

// A file of a program that knew twenty positions reads whole, with the
// settings of the later positions off.
TEST(OptionsFlagsLine, ALineOfTwentyPositionsLeavesTheLaterOnesOff) {
  for (const auto& [flags, expected] : {std::pair{"011110141RL010020000", DefaultOptions()},
                                        {"320021065##171131111", SampleOptions()}}) {
    SCOPED_TRACE(flags);
    const Lines lines = WithLine(SampleLines(), 2, flags);
    Options before = SampleOptions();
    before.general = expected.general;
    before.design = expected.design;
    before.general.spokenCards = false;
    const OptionsReading reading = ReadOptions(Join(lines), kName);
    EXPECT_EQ(reading.options, before);
    EXPECT_TRUE(reading.verdict.Clean()) << "not a damaged line";
  }
}

// --- Where the reading stops ------------------------------------------------

TEST(OptionsReading, AShortLineSixAppliesTheFlagsAndTheDeckOnly) {
  const OptionsReading reading = ReadOptions(Join(WithLine(SampleLines(), 6, "5")), kName);
  Options expected = DefaultOptions();
  expected.general = SampleOptions().general;
  expected.design = SampleOptions().design;
  expected.cards.deckStyle = 47;
  EXPECT_EQ(reading.options, expected);
  EXPECT_EQ(reading.verdict.stoppedAtLine, 6);
  EXPECT_FALSE(reading.verdict.Complete());
}

TEST(OptionsReading, TheChainStopsAtItsFirstAbsentLine) {
  struct Case {
    int line;
    const char* text;
    std::function<bool(const Options&)> takenBefore;
    std::function<bool(const Options&)> notTakenAfter;
  };
  const Options d = DefaultOptions();
  const Case cases[] = {
      {10, "A", [](const Options& o) { return o.cards.figuresHavePoints; },
       [&](const Options& o) { return o.fonts == d.fonts; }},
      {13, "", [](const Options& o) { return o.fonts.fixed.face == "Terminal"; },
       [&](const Options& o) { return o.fonts.courier == d.fonts.courier && o.fonts.decor.scale == 100; }},
      {17, "", [](const Options& o) { return o.fonts.fixed.scale == 75; },
       [&](const Options& o) { return o.fonts.courier.scale == 100 && o.network == d.network; }},
      {18, "", [](const Options& o) { return o.fonts.courier.scale == 120; },
       [&](const Options& o) { return o.network == d.network; }},
      {21, "", [](const Options& o) { return o.network.serverPort == "31000"; },
       [&](const Options& o) { return o.background == d.background; }},
      {24, "", [](const Options& o) { return o.background.kind == 10; },
       [&](const Options& o) { return o.lastName == kName && o.worldTopTen == d.worldTopTen; }},
      {26, "", [](const Options& o) { return o.lastName == "\xCF\xE5\xF2\xF0"; },
       [&](const Options& o) { return o.worldTopTen == d.worldTopTen && o.gif == d.gif; }},
      {28, "1-01", [](const Options& o) { return o.worldTopTen.nick == "Nick12345678"; },
       [&](const Options& o) { return o.worldTopTen.countryCode == "1-001" && o.worldTopTen.city == "Moscow"; }},
      {28, "1-0010", [](const Options& o) { return o.worldTopTen.nick == "Nick12345678"; },
       [&](const Options& o) { return o.worldTopTen.city == "Moscow"; }},
      {31, "", [](const Options& o) { return o.worldTopTen.sex == 'W'; },
       [&](const Options& o) { return o.worldTopTen.statisticsAddressStored == kStatisticsStored && o.gif == d.gif; }},
      {33, "", [](const Options& o) { return o.worldTopTen.statisticsAddressStored != kStatisticsStored; },
       [&](const Options& o) { return o.gif == d.gif; }},
      {35, "", [](const Options& o) { return o.gif.source == GifSource::Screen; },
       [](const Options& o) { return o.gif.delayMs == 1000; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << " \"" << c.text << '"');
    const OptionsReading reading = ReadOptions(Join(WithLine(SampleLines(), c.line, c.text)), kName);
    EXPECT_EQ(reading.verdict.stoppedAtLine, c.line);
    EXPECT_TRUE(c.takenBefore(reading.options));
    EXPECT_TRUE(c.notTakenAfter(reading.options));
  }
}

// The club addresses and the world top ten values are in force however far
// the reading got, so the club has its addresses from the very first run.
TEST(OptionsReading, AMissingOrShortFileGivesEveryDefaultAtOnce) {
  const Lines sample = SampleLines();
  const std::string cases[] = {
      "",
      Join(Lines(sample.begin(), sample.begin() + 34)),
      Join(Lines(sample.begin(), sample.begin() + 10)),
      Join(WithLine(sample, 6, "01")),
      Join(WithLine(sample, 24, "")),
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    const OptionsReading reading = ReadOptions(bytes, kName);
    EXPECT_EQ(reading.options.worldTopTen, DefaultOptions().worldTopTen);
    EXPECT_EQ(DecipherAddress(reading.options.worldTopTen.resultsAddressStored), "http://127.0.0.1:25680/club/records");
    EXPECT_EQ(DecipherAddress(reading.options.worldTopTen.statisticsAddressStored), "http://127.0.0.1:25680/club/stats");
    EXPECT_FALSE(reading.verdict.Complete());

    const OptionsReading next = ReadOptions(ComposeOptions(reading.options, kName), kName);
    EXPECT_TRUE(next.verdict.Clean()) << "the file written after it is complete";
    EXPECT_EQ(next.options, reading.options);
  }
}

TEST(OptionsReading, AFileOfFewerThanThirtyFiveLinesGivesNothing) {
  const Lines sample = SampleLines();
  for (const int count : {0, 1, 6, 34}) {
    const OptionsReading reading = ReadOptions(Join(Lines(sample.begin(), sample.begin() + count)), kName);
    EXPECT_EQ(reading.options, DefaultOptions()) << count;
    EXPECT_EQ(reading.verdict.lineCount, count);
    EXPECT_EQ(reading.verdict.stoppedAtLine, count + 1);
  }
}

TEST(OptionsReading, DefaultNameUnlessTheFileGivesOne) {
  EXPECT_EQ(ReadOptions("", "Herr X").options.lastName, "Herr X");
  EXPECT_EQ(ReadOptions(Join(WithLine(SampleLines(), 24, "")), "Herr X").options.lastName, "Herr X");
  EXPECT_EQ(ReadOptions(Join(SampleLines()), "Herr X").options.lastName, "\xCF\xE5\xF2\xF0");
}

// --- Values the reading cannot take -----------------------------------------

TEST(OptionsReading, AnUnreadableOrOutOfRangeNumberKeepsItsDefaultAndIsNamed) {
  struct Case {
    int line;
    const char* text;
    UnreadValue where;
    std::function<bool(const Options&)> defaulted;
  };
  const Case cases[] = {
      {4, "abc", {4, 1}, [](const Options& o) { return o.cards.deckStyle == 0; }},
      {4, "", {4, 1}, [](const Options& o) { return o.cards.deckStyle == 0; }},
      {4, "48", {4, 1}, [](const Options& o) { return o.cards.deckStyle == 0; }},
      {4, "-1", {4, 1}, [](const Options& o) { return o.cards.deckStyle == 0; }},
      {4, "99999999999999999999", {4, 1}, [](const Options& o) { return o.cards.deckStyle == 0; }},
      {4, "1 2", {4, 1}, [](const Options& o) { return o.cards.deckStyle == 0; }},
      {6, "x71", {6, 1}, [](const Options& o) { return o.cards.backStyle == 0 && o.cards.alwaysOneBack; }},
      {6, "131", {6, 1}, [](const Options& o) { return o.cards.backStyle == 0 && o.cards.alwaysOneBack; }},
      {6, "12x", {6, 3}, [](const Options& o) { return o.cards.backStyle == 12 && !o.cards.alwaysOneBack; }},
      {8, "x#####", {8, 1}, [](const Options& o) { return !o.cards.figuresHavePoints; }},
      {8, "", {8, 1}, [](const Options& o) { return !o.cards.figuresHavePoints; }},
      {14, "1OO", {14, 1}, [](const Options& o) { return o.fonts.decor.scale == 100; }},
      {15, "49", {15, 1}, [](const Options& o) { return o.fonts.serif.scale == 100; }},
      {16, "151", {16, 1}, [](const Options& o) { return o.fonts.fixed.scale == 100; }},
      {17, "%", {17, 1}, [](const Options& o) { return o.fonts.courier.scale == 100; }},
      {22, "ab6", {22, 1}, [](const Options& o) { return o.background.kind == 2 && o.background.colour == 6; }},
      {22, "116", {22, 1}, [](const Options& o) { return o.background.kind == 2 && o.background.colour == 6; }},
      {22, "057", {22, 3}, [](const Options& o) { return o.background.kind == 5 && o.background.colour == 0; }},
      {22, "10", {22, 3}, [](const Options& o) { return o.background.kind == 10 && o.background.colour == 0; }},
      {22, "10z", {22, 3}, [](const Options& o) { return o.background.kind == 10 && o.background.colour == 0; }},
      {34, "two", {34, 1}, [](const Options& o) { return o.gif.source == GifSource::MainWindow; }},
      {34, "3", {34, 1}, [](const Options& o) { return o.gif.source == GifSource::MainWindow; }},
      {35, "1s", {35, 1}, [](const Options& o) { return o.gif.delayMs == 1000; }},
      {35, "9", {35, 1}, [](const Options& o) { return o.gif.delayMs == 1000; }},
      {35, "5001", {35, 1}, [](const Options& o) { return o.gif.delayMs == 1000; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << " \"" << c.text << '"');
    const OptionsReading reading = ReadOptions(Join(WithLine(SampleLines(), c.line, c.text)), kName);
    EXPECT_TRUE(c.defaulted(reading.options));
    EXPECT_EQ(reading.verdict.unread, Unread({c.where}));
    EXPECT_TRUE(reading.verdict.Complete()) << "the reading goes on";
    EXPECT_EQ(reading.options.gif.saveGames, true) << "the last lines are still taken";
  }
}

TEST(OptionsReading, ComputerStrengthsStandInTheIndividualLine) {
  constexpr ComputerStrength C = ComputerStrength::Classic, E = ComputerStrength::Expert;
  struct Case {
    const char* line8;
    std::array<ComputerStrength, 2> strengths;
    std::vector<UnreadValue> unread;
  };
  const Case cases[] = {
      {"1#####", {C, C}, {}},  // a file written before the strengths
      {"1", {C, C}, {}},
      {"1E####", {E, C}, {}},
      {"1#E###", {C, E}, {}},
      {"1EE", {E, E}, {}},
      {"1X####", {C, C}, {{8, 2}}},
      {"1#e###", {C, C}, {{8, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line8);
    const OptionsReading reading = ReadOptions(Join(WithLine(SampleLines(), 8, c.line8)), kName);
    EXPECT_EQ(reading.options.cards.computerStrengths, c.strengths);
    EXPECT_TRUE(reading.options.cards.figuresHavePoints);
    EXPECT_EQ(reading.verdict.unread, c.unread);
    EXPECT_TRUE(reading.verdict.Complete());
  }
}

// A reader that knows nothing of the strengths takes only the first
// character of line 8: everything else it reads is what the file held.
TEST(OptionsLayout, StrengthsChangeNothingElseInTheFile) {
  Options experts = SampleOptions();
  experts.cards.computerStrengths = {ComputerStrength::Expert, ComputerStrength::Expert};
  ASSERT_EQ(ComposeOptions(SampleOptions(), kName), Join(SampleLines()));
  EXPECT_EQ(ComposeOptions(experts, kName), Join(WithLine(SampleLines(), 8, "1EE###")));
}

TEST(OptionsReading, NumbersMayStandBetweenBlanks) {
  const OptionsReading reading = ReadOptions(Join(WithLine(WithLine(SampleLines(), 4, " 12 "), 6, " 31")), kName);
  EXPECT_EQ(reading.options.cards.deckStyle, 12);
  EXPECT_EQ(reading.options.cards.backStyle, 3);
  EXPECT_TRUE(reading.verdict.Clean());
}

TEST(OptionsReading, CountryCodes) {
  struct Case {
    const char* line28;
    const char* taken;
  };
  const Case cases[] = {
      {"7-001", "1-001"}, {"1-099", "1-001"}, {"1-049", "1-001"}, {"0-001", "1-001"}, {"1x001", "1-001"},
      {"1-0a1", "1-001"}, {"1-048", "1-048"}, {"2-051", "2-051"}, {"3-035", "3-035"}, {"4-014", "4-014"},
      {"4-015", "1-001"}, {"5-023", "5-023"}, {"6-054", "6-054"}, {"6-055", "1-001"}, {"2-000", "2-000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line28);
    const OptionsReading reading = ReadOptions(Join(WithLine(SampleLines(), 28, c.line28)), kName);
    EXPECT_EQ(reading.options.worldTopTen.countryCode, c.taken);
    EXPECT_EQ(reading.options.worldTopTen.city, "Vladivostok") << "the reading goes on";
    EXPECT_TRUE(reading.verdict.Complete());
    EXPECT_EQ(reading.verdict.unread.empty(), c.taken == std::string_view(c.line28));
  }
}

TEST(OptionsReading, PassportTexts) {
  struct Case {
    int line;
    const char* text;
    std::function<bool(const WorldTopTen&)> holds;
    std::vector<UnreadValue> unread;
  };
  const Case cases[] = {
      {30, "X", [](const WorldTopTen& t) { return t.sex == 'M'; }, {{30, 1}}},
      {30, "w", [](const WorldTopTen& t) { return t.sex == 'M'; }, {{30, 1}}},
      {30, "Woman", [](const WorldTopTen& t) { return t.sex == 'W'; }, {}},
      {27, "ThirteenChars", [](const WorldTopTen& t) { return t.nick == "ThirteenChar"; }, {{27, 13}}},
      {29, "Sixteen letters!", [](const WorldTopTen& t) { return t.city == "Sixteen letters"; }, {{29, 16}}},
      {29, "Fifteen letters", [](const WorldTopTen& t) { return t.city == "Fifteen letters"; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const OptionsReading reading = ReadOptions(Join(WithLine(SampleLines(), c.line, c.text)), kName);
    EXPECT_TRUE(c.holds(reading.options.worldTopTen));
    EXPECT_EQ(reading.verdict.unread, c.unread);
    EXPECT_TRUE(reading.verdict.Complete());
  }
}

TEST(OptionsReading, Addresses) {
  struct Case {
    std::string line;
    bool taken;
  };
  const Case cases[] = {
      {Stored("https://club.example/r.php"), true},
      {"lEEK4wFK+OPK!harry", false},        // a character outside the alphabet
      {"l", false},                         // no whole byte
      {Stored("http://a b/"), false},       // a blank
      {Stored("\x01\x02\x03\x04"), false},  // control bytes
      {Stored("http://\xEF\xF0/"), false},  // beyond ASCII
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    for (const int line : {26, 31}) {
      const OptionsReading reading = ReadOptions(Join(WithLine(DefaultLines(), line, c.line)), kName);
      const WorldTopTen& top = reading.options.worldTopTen;
      const std::string& stored = line == 26 ? top.resultsAddressStored : top.statisticsAddressStored;
      EXPECT_EQ(stored, c.taken ? c.line : std::string(line == 26 ? kWorldResultsStored : kStatisticsStored));
      EXPECT_EQ(reading.verdict.unread, c.taken ? Unread({}) : Unread({{line, 1}}));
      EXPECT_TRUE(reading.verdict.Complete());
    }
  }
}

TEST(OptionsReading, TheRecordingSwitchIsTheSingleByte232) {
  struct Case {
    std::string line;
    bool on;
    bool readable;
  };
  const Case cases[] = {
      {"\xE8", true, true},       {"\xEB", false, true},  {"1", false, false},
      {"\xE8\xE8", false, false}, {"\xC8", false, false},
  };
  for (const Case& c : cases) {
    const OptionsReading reading = ReadOptions(Join(WithLine(DefaultLines(), 33, c.line)), kName);
    EXPECT_EQ(reading.options.gif.saveGames, c.on) << c.line;
    EXPECT_EQ(reading.verdict.unread.empty(), c.readable) << c.line;
  }
}

TEST(OptionsReading, TheBuiltInAddressesAreTheClubServersScripts) {
  const std::optional<std::string> server = DecipherAddress(kClubServerStored);
  ASSERT_TRUE(server.has_value());
  for (const char* stored : {kWorldResultsStored, kStatisticsStored}) {
    const std::optional<std::string> address = DecipherAddress(stored);
    ASSERT_TRUE(address.has_value());
    EXPECT_EQ(address->rfind(*server, 0), 0u) << *address;
    EXPECT_GT(address->size(), server->size());
  }
}

// --- Writing what the reading would refuse ----------------------------------

TEST(OptionsWriting, ValuesTheReadingWouldRefuseAreWrittenAsTheirDefaults) {
  struct Case {
    const char* what;
    std::function<void(Options&)> spoil;
    std::function<bool(const Options&)> readBack;
  };
  const Options d = DefaultOptions();
  const Case cases[] = {
      {"a line break in the name", [](Options& o) { o.lastName = "A\r\nB\rC\nD"; },
       [](const Options& o) { return o.lastName == "A  B C D"; }},
      {"an empty name", [](Options& o) { o.lastName.clear(); }, [](const Options& o) { return o.lastName == kName; }},
      {"a one-letter font", [](Options& o) { o.fonts.serif.face.assign(1, 'X'); },
       [&](const Options& o) { return o.fonts.serif.face == d.fonts.serif.face; }},
      {"an empty address", [](Options& o) { o.network.serverIp.clear(); },
       [&](const Options& o) { return o.network.serverIp == d.network.serverIp; }},
      {"an empty port", [](Options& o) { o.network.serverPort.clear(); },
       [&](const Options& o) { return o.network.serverPort == d.network.serverPort; }},
      {"a long nick", [](Options& o) { o.worldTopTen.nick = "ABCDEFGHIJKLMNOP"; },
       [](const Options& o) { return o.worldTopTen.nick == "ABCDEFGHIJKL"; }},
      {"an empty nick", [](Options& o) { o.worldTopTen.nick.clear(); },
       [](const Options& o) { return o.worldTopTen.nick == "Incognito"; }},
      {"a long city", [](Options& o) { o.worldTopTen.city = "Llanfairpwllgwyngyll"; },
       [](const Options& o) { return o.worldTopTen.city == "Llanfairpwllgwy"; }},
      {"an unknown country", [](Options& o) { o.worldTopTen.countryCode = "9-999"; },
       [](const Options& o) { return o.worldTopTen.countryCode == "1-001"; }},
      {"a long country code", [](Options& o) { o.worldTopTen.countryCode = "1-0010"; },
       [](const Options& o) { return o.worldTopTen.countryCode == "1-001"; }},
      {"an unknown sex", [](Options& o) { o.worldTopTen.sex = 'x'; },
       [](const Options& o) { return o.worldTopTen.sex == 'M'; }},
      {"an empty results address", [](Options& o) { o.worldTopTen.resultsAddressStored.clear(); },
       [](const Options& o) { return o.worldTopTen.resultsAddressStored == kWorldResultsStored; }},
      {"a plain statistics address", [](Options& o) { o.worldTopTen.statisticsAddressStored = "http://x/"; },
       [](const Options& o) { return o.worldTopTen.statisticsAddressStored == kStatisticsStored; }},
      {"language 12", [](Options& o) { o.general.language = 12; },
       [](const Options& o) { return o.general.language == 0; }},
      {"speed 9", [](Options& o) { o.general.flightSpeed = 9; },
       [](const Options& o) { return o.general.flightSpeed == 4; }},
      {"window size 7", [](Options& o) { o.general.windowSize = static_cast<WindowSize>(7); },
       [](const Options& o) { return o.general.windowSize == WindowSize::Small; }},
      {"caption style 0", [](Options& o) { o.general.captionStyle = 0; },
       [](const Options& o) { return o.general.captionStyle == 1; }},
      {"window design 0", [](Options& o) { o.design.windowDesign = static_cast<WindowDesign>(0); },
       [](const Options& o) { return o.design.windowDesign == WindowDesign::Design2; }},
      {"deck 99", [](Options& o) { o.cards.deckStyle = 99; }, [](const Options& o) { return o.cards.deckStyle == 0; }},
      {"back 123",
       [](Options& o) {
         o.cards.backStyle = 123;
         o.cards.alwaysOneBack = true;
       },
       [](const Options& o) { return o.cards.backStyle == 0 && o.cards.alwaysOneBack; }},
      {"scale 10", [](Options& o) { o.fonts.fixed.scale = 10; },
       [](const Options& o) { return o.fonts.fixed.scale == 100; }},
      {"background 11/7",
       [](Options& o) {
         o.background = {11, 7};
       },
       [&](const Options& o) { return o.background == d.background; }},
      {"background -1", [](Options& o) { o.background.kind = -1; },
       [](const Options& o) { return o.background.kind == 2; }},
      {"recording source 3", [](Options& o) { o.gif.source = static_cast<GifSource>(3); },
       [](const Options& o) { return o.gif.source == GifSource::MainWindow; }},
      {"delay 9", [](Options& o) { o.gif.delayMs = 9; }, [](const Options& o) { return o.gif.delayMs == 1000; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Options spoiled = SampleOptions();
    c.spoil(spoiled);
    const OptionsReading reading = ReadOptions(ComposeOptions(spoiled, kName), kName);
    EXPECT_TRUE(reading.verdict.Clean());
    EXPECT_TRUE(c.readBack(reading.options));
    EXPECT_TRUE(reading.options.gif.saveGames) << "nothing after it is lost";
  }
}

// --- The file ---------------------------------------------------------------

class OptionsFileTest : public ::testing::Test {
 protected:
  OptionsFileTest() {
    std::string pattern = (fs::temp_directory_path() / "options.XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
  }
  ~OptionsFileTest() override { fs::remove_all(folder); }
  int FilesIn() const {
    return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
  // A name so long that no temporary file can be made beside it.
  std::string Unreplaceable() const { return (folder / std::string(250, 'o')).string(); }
  fs::path folder;
};

TEST_F(OptionsFileTest, WrittenAndReadBack) {
  const std::string path = (folder / kOptionsFileName).string();
  ASSERT_TRUE(WriteOptions(path, SampleOptions(), kName));
  EXPECT_EQ(ReadWholeFile(path, 10000), Join(SampleLines()));
  const OptionsReading reading = ReadOptionsFile(path, kName);
  EXPECT_EQ(reading.options, SampleOptions());
  EXPECT_TRUE(reading.verdict.fileRead);
  EXPECT_TRUE(reading.verdict.Clean());
  EXPECT_EQ(FilesIn(), 1);
}

TEST_F(OptionsFileTest, AMissingFileGivesTheDefaults) {
  const OptionsReading reading = ReadOptionsFile((folder / kOptionsFileName).string(), kName);
  EXPECT_EQ(reading.options, DefaultOptions());
  EXPECT_FALSE(reading.verdict.fileRead);
  EXPECT_EQ(reading.verdict.stoppedAtLine, 1);
  const OptionsReading folderReading = ReadOptionsFile(folder.string(), kName);
  EXPECT_EQ(folderReading.options, DefaultOptions());
  EXPECT_FALSE(folderReading.verdict.fileRead) << "a folder is no file";
}

TEST_F(OptionsFileTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
  const std::string path = Unreplaceable();
  std::FILE* old = std::fopen(path.c_str(), "wb");
  ASSERT_NE(old, nullptr);
  std::fputs("old bytes", old);
  std::fclose(old);
  EXPECT_FALSE(WriteOptions(path, SampleOptions(), kName));
  EXPECT_EQ(ReadWholeFile(path, 100), "old bytes");
  EXPECT_EQ(FilesIn(), 1) << "no temporary file is left";
}

// --- Damaged files ----------------------------------------------------------

// What any reading must give, however damaged the file.
void ExpectSound(const OptionsReading& reading) {
  const Options& o = reading.options;
  EXPECT_TRUE(kLanguageRange.Holds(o.general.language));
  EXPECT_TRUE(kFlightSpeedRange.Holds(o.general.flightSpeed));
  EXPECT_TRUE(kWindowSizeRange.Holds(static_cast<int>(o.general.windowSize)));
  EXPECT_TRUE(kCaptionStyleRange.Holds(o.general.captionStyle));
  EXPECT_TRUE(kWindowDesignRange.Holds(static_cast<int>(o.design.windowDesign)));
  EXPECT_TRUE(o.design.menuDesign == 0 || o.design.menuDesign == 1);
  EXPECT_TRUE(o.design.tableDesign == 0 || o.design.tableDesign == 1);
  EXPECT_TRUE(kDeckStyleRange.Holds(o.cards.deckStyle));
  EXPECT_TRUE(kBackStyleRange.Holds(o.cards.backStyle));
  for (const FontRole* role : {&o.fonts.decor, &o.fonts.serif, &o.fonts.fixed, &o.fonts.courier}) {
    EXPECT_TRUE(kFontScaleRange.Holds(role->scale));
    EXPECT_GE(role->face.size(), 2u);
  }
  EXPECT_TRUE(kBackgroundKindRange.Holds(o.background.kind));
  EXPECT_TRUE(kBackgroundColourRange.Holds(o.background.colour));
  EXPECT_LE(o.worldTopTen.nick.size(), kNickLimit);
  EXPECT_LE(o.worldTopTen.city.size(), kCityLimit);
  EXPECT_TRUE(IsCountryCode(o.worldTopTen.countryCode));
  EXPECT_TRUE(o.worldTopTen.sex == 'M' || o.worldTopTen.sex == 'W');
  EXPECT_TRUE(DecipherAddress(o.worldTopTen.resultsAddressStored).has_value());
  EXPECT_TRUE(DecipherAddress(o.worldTopTen.statisticsAddressStored).has_value());
  EXPECT_TRUE(kGifSourceRange.Holds(static_cast<int>(o.gif.source)));
  EXPECT_TRUE(kGifDelayRange.Holds(o.gif.delayMs));

  const OptionsVerdict& v = reading.verdict;
  EXPECT_TRUE(v.lineCount >= 0 && v.lineCount <= kOptionsLineCount);
  EXPECT_TRUE(v.stoppedAtLine >= 0 && v.stoppedAtLine <= kOptionsLineCount);
  if (v.lineCount < kOptionsLineCount) {
    EXPECT_EQ(v.stoppedAtLine, v.lineCount + 1);
  } else {
    EXPECT_TRUE(v.stoppedAtLine == 0 || v.stoppedAtLine >= 6);
  }
  for (const UnreadValue& u : v.unread) {
    EXPECT_TRUE(u.line >= 2 && u.line <= kOptionsLineCount);
    EXPECT_GE(u.column, 1);
  }
}

std::string Mutate(std::string bytes, std::mt19937& random) {
  const auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const int changes = 1 + static_cast<int>(below(3));
  for (int i = 0; i < changes && !bytes.empty(); ++i) {
    const std::size_t at = below(bytes.size());
    switch (below(6)) {
      case 0:
        bytes.resize(at);
        break;
      case 1:
        bytes[at] = static_cast<char>(below(256));
        break;
      case 2:
        bytes.insert(at, below(40) + 1, static_cast<char>(below(2) ? 'x' : '9'));
        break;
      case 3:
        bytes[at] = "x-# ,.\xE8"[below(7)];
        break;
      case 4:
        if (const std::size_t end = bytes.find_first_of("\r\n", at); end != std::string::npos) bytes.erase(end, 1);
        break;
      default:
        bytes.insert(at, below(2) ? "\r\n" : "\n");
        break;
    }
  }
  return bytes;
}

TEST(OptionsDamagedFiles, EveryMutationGivesSoundSettingsAndAVerdict) {
  std::mt19937 random(20240611);
  const std::string originals[] = {Join(SampleLines()), Join(DefaultLines())};
  int clean = 0;
  int stopped = 0;
  for (int i = 0; i < 4000; ++i) {
    const std::string bytes = Mutate(originals[i % 2], random);
    const OptionsReading reading = ReadOptions(bytes, kName);
    ExpectSound(reading);
    clean += reading.verdict.Clean();
    stopped += !reading.verdict.Complete();

    const OptionsReading again = ReadOptions(ComposeOptions(reading.options, kName), kName);
    EXPECT_TRUE(again.verdict.Clean()) << "whatever was read is written whole";
    EXPECT_EQ(again.options, reading.options);
    if (HasFailure()) {
      ADD_FAILURE() << "mutation " << i << ":\n" << bytes;
      break;
    }
  }
  EXPECT_GT(clean, 0) << "some mutations are harmless";
  EXPECT_GT(stopped, 0) << "some end the reading";
}

TEST_F(OptionsFileTest, DamagedFilesAreReadAndAFailedWriteLeavesThemAsTheyWere) {
  std::mt19937 random(7);
  const std::string path = Unreplaceable();
  for (int i = 0; i < 20; ++i) {
    const std::string bytes = Mutate(Join(SampleLines()), random);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    const OptionsReading reading = ReadOptionsFile(path, kName);
    EXPECT_TRUE(reading.verdict.fileRead);
    EXPECT_FALSE(WriteOptions(path, reading.options, kName));
    EXPECT_EQ(ReadWholeFile(path, 100000), bytes);
  }
}

}  // namespace
}  // namespace mt
