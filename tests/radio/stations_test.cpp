#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "radio/stations.h"

namespace mt {
namespace {

const char* const kList =
    "# comment lines are skipped\r\n"
    "RUS#RRADIO1#Radio One#Russian Federation#http://one.example/stream#RRADIO_LOGO_ONE\r\n"
    "RUS#RRADIO2#Radio Two#Russian Federation#https://two.example/live.mp3#RRADIO_LOGO_TWO\n"
    "UK0#UKRADI1#London Talk#United Kingdom#http://talk.example/a#RRADIO_LOGO_TALK\n"
    "XXX#XXRADI1#Unknown country#Nowhere#http://x.example/#L\n"
    "RUS#SHORT#Short id#Russian Federation#http://s.example/#L\n"
    "RUS#RRADIO3#Bad address#Russian Federation#file:///etc/passwd#L\n"
    "RUS#RRADIO4#Too few fields#Russian Federation\n"
    "RUS#RRADIO1#Same id again#Russian Federation#http://again.example/#L\n"
    "\n";

TEST(StationList, KeepsWholeStationsOnly) {
  const auto stations = ParseStationList(kList);
  ASSERT_EQ(stations.size(), 3u);
  EXPECT_EQ(stations[0].id, "RRADIO1");
  EXPECT_EQ(stations[0].name, "Radio One");
  EXPECT_EQ(stations[0].countryText, "Russian Federation");
  EXPECT_EQ(stations[0].url, "http://one.example/stream");
  EXPECT_EQ(stations[0].logo, "RRADIO_LOGO_ONE");
  EXPECT_EQ(stations[1].url, "https://two.example/live.mp3");
  EXPECT_EQ(stations[2].country, "UK0");
}

TEST(StationList, FiltersByCountryEntry) {
  const auto all = ParseStationList(kList);
  struct Case {
    int filter;
    std::size_t count;
  };
  for (const Case c : {Case{0, 3}, Case{1, 2}, Case{15, 1}, Case{2, 0}, Case{29, 0}, Case{-1, 0}})
    EXPECT_EQ(FilterStations(all, c.filter).size(), c.count) << "filter " << c.filter;
}

TEST(StationList, TwentyEightCountriesWithUniqueCodes) {
  std::set<std::string> codes;
  for (const auto& country : kRadioCountries) codes.insert(country.code);
  EXPECT_EQ(codes.size(), 28u);
  EXPECT_STREQ(kRadioCountries[0].code, "RUS");
  EXPECT_STREQ(kRadioCountries[27].text, "South Korea");
}

TEST(StationList, ChoosesTheFileItUses) {
  const std::string ser = "/parent/ZorRadio.ser", here = "./ZorRadio.rad", parent = "/parent/ZorRadio.rad";
  struct Case {
    const char* what;
    bool fromServer, fetched;
    std::set<std::string> present;
    std::optional<std::string> chosen;
  };
  const std::vector<Case> cases = {
      {"fetched from the server", true, true, {ser, parent}, ser},
      {"no connection: the delivered list", true, false, {ser, parent}, parent},
      {"no connection, nothing delivered", true, false, {ser}, std::nullopt},
      {"fetched but not written", true, true, {here}, here},
      {"delivered beside the program first", false, false, {here, parent}, here},
      {"delivered above the program", false, false, {parent}, parent},
      {"no list at all", false, false, {}, std::nullopt},
      {"an old fetched list is not the delivered one", false, false, {ser}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto exists = [&](const std::string& file) { return c.present.count(file) > 0; };
    EXPECT_EQ(StationListFile(c.fromServer, c.fetched, ser, {here, parent}, exists), c.chosen) << c.what;
  }
}

TEST(StationList, ASavedStationMissingFromTheListGivesTheFirst) {
  const auto russian = FilterStations(ParseStationList(kList), 1);
  bool found = true;
  EXPECT_EQ(StationIndex(russian, "London Talk", &found), 0);
  EXPECT_FALSE(found);
  EXPECT_EQ(StationIndex(russian, "Radio Two", &found), 1);
  EXPECT_TRUE(found);
  EXPECT_EQ(StationIndex({}, "Radio Two", &found), 0);
  EXPECT_FALSE(found);
}

TEST(RadioSettings, ReadsSevenLinesAndMendsWhatIsOutOfRange) {
  const RadioSettings d = DefaultRadioSettings();
  struct Case {
    const char* what;
    std::string text;
    std::string name;
    bool on;
    int volume, country;
  };
  const std::vector<Case> cases = {
      {"whole", "One\nhttp://one.example/\nRussian Federation\nL\n1\n70\n12\n", "One", true, 70, 12},
      {"crlf lines", "One\r\nhttp://one.example/\r\nX\r\nL\r\n0\r\n40\r\n3\r\n", "One", false, 40, 3},
      {"volume 34 rounds down", "One\nhttp://a.example/\nX\nL\n1\n34\n0\n", "One", true, 30, 0},
      {"volume 35 rounds up", "One\nhttp://a.example/\nX\nL\n1\n35\n0\n", "One", true, 40, 0},
      {"volume 99", "One\nhttp://a.example/\nX\nL\n1\n99\n0\n", "One", true, 100, 0},
      {"volume over 100", "One\nhttp://a.example/\nX\nL\n1\n250\n0\n", "One", true, d.volume, 0},
      {"volume negative", "One\nhttp://a.example/\nX\nL\n1\n-10\n0\n", "One", true, d.volume, 0},
      {"volume not a number", "One\nhttp://a.example/\nX\nL\n1\n5x\n0\n", "One", true, d.volume, 0},
      {"country past the list", "One\nhttp://a.example/\nX\nL\n1\n30\n28\n", "One", true, 30, 0},
      {"empty station name", "\nhttp://a.example/\nX\nL\n1\n30\n2\n", d.stationName, true, 30, 2},
      {"address not on the web", "One\nftp://a.example/\nX\nL\n1\n30\n2\n", d.stationName, true, 30, 2},
      {"three lines", "One\nhttp://a.example/\nX\n", d.stationName, false, d.volume, d.country},
      {"empty file", "", d.stationName, false, d.volume, d.country},
  };
  for (const Case& c : cases) {
    const RadioSettings s = ParseRadioSettings(c.text);
    EXPECT_EQ(s.stationName, c.name) << c.what;
    EXPECT_EQ(s.on, c.on) << c.what;
    EXPECT_EQ(s.volume, c.volume) << c.what;
    EXPECT_EQ(s.country, c.country) << c.what;
  }
}

TEST(RadioSettings, SavesWhatItReadsAndDefaultsForAnEmptyStation) {
  RadioSettings s{"One", "http://one.example/", "Russian Federation", "L", true, 80, 5};
  const std::string text = FormatRadioSettings(s);
  EXPECT_EQ(text, "One\nhttp://one.example/\nRussian Federation\nL\n1\n80\n5\n");
  const RadioSettings back = ParseRadioSettings(text);
  EXPECT_EQ(back.stationUrl, s.stationUrl);
  EXPECT_EQ(back.volume, 80);
  EXPECT_EQ(back.country, 5);

  s.stationLogo.clear();
  EXPECT_EQ(FormatRadioSettings(s), FormatRadioSettings(DefaultRadioSettings()));
  EXPECT_EQ(DefaultRadioSettings().stationCountry, "Russian Federation");
}

TEST(Volume, RadioStepsStopAtTheLimitsAndPickTheirPicture) {
  struct Step {
    int volume;
    bool up;
    int after;
  };
  for (const Step s : {Step{0, false, 0}, Step{0, true, 10}, Step{100, true, 100}, Step{100, false, 90},
                       Step{30, true, 40}, Step{30, false, 20}})
    EXPECT_EQ(RadioVolumeStep(s.volume, s.up), s.after) << s.volume << (s.up ? " up" : " down");
  struct Picture {
    int volume;
    const char* name;
  };
  for (const Picture p : {Picture{0, "RRADIO_VOLUME00"}, Picture{1, "RRADIO_VOLUME01"}, Picture{10, "RRADIO_VOLUME01"},
                          Picture{11, "RRADIO_VOLUME02"}, Picture{30, "RRADIO_VOLUME03"},
                          Picture{91, "RRADIO_VOLUME10"}, Picture{100, "RRADIO_VOLUME10"}})
    EXPECT_EQ(RadioVolumePicture(p.volume), p.name) << p.volume;
}

TEST(Volume, MusicButtonHalves) {
  struct Click {
    int volume, x, after;
  };
  for (const Click c : {Click{50, 30, 50}, Click{50, 0, 50}, Click{50, 35, 55}, Click{50, 60, 55}, Click{50, 1, 45},
                        Click{50, 25, 45}, Click{100, 40, 100}, Click{0, 10, 0}, Click{95, 40, 100}})
    EXPECT_EQ(MusicVolumeAfterClick(c.volume, c.x), c.after) << c.volume << " at x " << c.x;
}

TEST(StartUp, TheRadioSwitchesTheMusicOff) {
  struct Case {
    bool radio, music, after;
  };
  for (const Case c : {Case{true, true, false}, Case{true, false, false}, Case{false, true, true},
                       Case{false, false, false}})
    EXPECT_EQ(MusicOnAfterStart(c.radio, c.music), c.after) << c.radio << c.music;
}

std::string Lines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "Band_" + std::to_string(i) + "~Song_" + std::to_string(i) + ".mp3\r\n";
  return text;
}

TEST(Playlist, FiveTracksShowThePlayerFourDoNot) {
  struct Case {
    int lines;
    bool ready;
  };
  for (const Case c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{12, true}}) {
    const Playlist playlist = ParsePlaylist(Lines(c.lines), "http://club.example/musik/");
    EXPECT_EQ(playlist.tracks.size(), std::size_t(c.lines));
    EXPECT_EQ(playlist.ready, c.ready) << c.lines << " lines";
  }
}

TEST(Playlist, LabelTitleAndEncodedAddress) {
  struct Case {
    std::string line, url, label, title;
  };
  const std::string base = "http://club.example/musik/";
  const std::vector<Case> cases = {
      {"Mervolina_Band~Evening_Waltz.mp3", base + "Mervolina_Band~Evening_Waltz.mp3", "Mervolina Band",
       "Evening Waltz"},
      {"A B~c d.mp3", base + "A%20B~c%20d.mp3", "A B", "c d"},
      {"Ёлка~Вальс.mp3", base + "%D0%81%D0%BB%D0%BA%D0%B0~%D0%92%D0%B0%D0%BB%D1%8C%D1%81.mp3", "Ёлка", "Вальс"},
      {"x~../../etc/passwd?a=1#f", base + "x~..%2F..%2Fetc%2Fpasswd%3Fa%3D1%23f", "x", "../../etc/passwd?a=1#f"},
      {"x~100%_sure.mp3.mp3", base + "x~100%25_sure.mp3.mp3", "x", "100% sure"},
  };
  for (const Case& c : cases) {
    const Playlist playlist = ParsePlaylist(c.line, base);
    ASSERT_EQ(playlist.tracks.size(), 1u) << c.line;
    EXPECT_EQ(playlist.tracks[0].url, c.url);
    EXPECT_EQ(playlist.tracks[0].label, c.label);
    EXPECT_EQ(playlist.tracks[0].title, c.title);
  }
  EXPECT_TRUE(ParsePlaylist("no tilde here\n\n", base).tracks.empty());
}

}  // namespace
}  // namespace mt
