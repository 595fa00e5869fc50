// The club's music: MP3 frames, the radio's pacing and places, and the
// playlist, tracks and stream as a player sees them over HTTP.

#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/asio.hpp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "radio/stations.h"
#include "server/http_server.h"
#include "server/mp3_frames.h"
#include "server/radio_station.h"
#include "tests/server/http_call.h"

namespace mt::club {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// MPEG 1 Layer III, 32 kbit/s, 44.1 kHz: 104 bytes, 26122 µs a frame.
constexpr std::size_t kFrameSize = 104;
constexpr std::uint32_t kFrameMicros = 26122;

std::string Frame(char marker) {
  std::string frame(kFrameSize, marker);
  frame[0] = '\xFF';
  frame[1] = '\xFB';
  frame[2] = '\x10';
  frame[3] = '\x00';
  return frame;
}

// `frames` frames whose bodies are all `marker`, so that a test can tell the tracks apart.
std::string TrackBytes(char marker, int frames) {
  std::string bytes;
  for (int i = 0; i < frames; ++i) bytes += Frame(marker);
  return bytes;
}

TEST(Mp3Frames, HeadersTellTheFrameAndItsTime) {
  struct Case {
    std::string header;
    std::size_t size;  // 0: refused
    std::uint32_t micros;
  };
  const std::vector<Case> cases = {
      {"\xFF\xFB\x90\x00"s, 417, 26122},   // MPEG 1, 128 kbit/s, 44.1 kHz
      {"\xFF\xFB\x92\x00"s, 418, 26122},   // the same, padded
      {"\xFF\xFB\x94\x00"s, 384, 24000},   // 48 kHz
      {"\xFF\xF3\x80\x00"s, 208, 26122},   // MPEG 2, 64 kbit/s, 22.05 kHz
      {"\xFF\xE3\x40\x00"s, 208, 52244},   // MPEG 2.5, 32 kbit/s, 11.025 kHz
      {"\xFF\xFB\x00\x00"s, 0, 0},         // free bit rate
      {"\xFF\xFB\xF0\x00"s, 0, 0},         // bit rate 15
      {"\xFF\xFB\x9C\x00"s, 0, 0},         // reserved sample rate
      {"\xFF\xFD\x90\x00"s, 0, 0},         // Layer II
      {"\xFF\xEB\x90\x00"s, 0, 0},         // reserved version
      {"\xFE\xFB\x90\x00"s, 0, 0},         // no sync
      {"\xFF\xFB\x90"s, 0, 0},             // cut short
  };
  for (const Case& c : cases) {
    std::string bytes = c.header;
    if (bytes.size() == 4) bytes.resize(500, '\0');
    const std::optional<Mp3Frame> frame = Mp3FrameAt(bytes);
    SCOPED_TRACE(testing::PrintToString(c.header));
    if (c.size == 0) {
      EXPECT_FALSE(frame);
    } else {
      ASSERT_TRUE(frame);
      EXPECT_EQ(frame->size, c.size);
      EXPECT_EQ(frame->micros, c.micros);
    }
  }
  // A frame longer than what is there is no frame.
  EXPECT_FALSE(Mp3FrameAt(std::string("\xFF\xFB\x90\x00", 4) + std::string(100, '\0')));
}

TEST(Mp3Frames, TagsAndDamageAreSkipped) {
  std::string id3("ID3\x04\x00\x00\x00\x00\x00\x05", 10);
  id3 += "abcde";
  const std::string bytes = id3 + Frame('a') + "junk" + Frame('b') + "TAG" + std::string(125, ' ');
  const std::optional<Mp3Track> track = ReadMp3(bytes);
  ASSERT_TRUE(track);
  ASSERT_EQ(track->frames.size(), 2u);
  EXPECT_EQ(track->frames[0].offset, 15u);
  EXPECT_EQ(track->frames[1].offset, 15u + kFrameSize + 4);
  EXPECT_EQ(track->micros, 2u * kFrameMicros);
  EXPECT_FALSE(ReadMp3("no audio at all"));
  EXPECT_FALSE(ReadMp3(std::string("\xFF\xFB\x10\x00", 4)));
}

std::vector<Mp3Track> Tracks(int count, int frames) {
  std::vector<Mp3Track> tracks;
  for (int i = 0; i < count; ++i) tracks.push_back(*ReadMp3(TrackBytes(static_cast<char>('a' + i), frames)));
  return tracks;
}

// The markers of the frames in `bytes`, one letter a frame.
std::string Markers(const std::string& bytes) {
  std::string markers;
  for (std::size_t at = 0; at + kFrameSize <= bytes.size(); at += kFrameSize) {
    EXPECT_TRUE(Mp3FrameAt(std::string_view(bytes).substr(at))) << "no frame at " << at;
    markers += bytes[at + 4];
  }
  EXPECT_EQ(bytes.size() % kFrameSize, 0u);
  return markers;
}

TEST(RadioStation, ListenersArePacedByTheTimeTheFramesPlay) {
  const RadioClock::time_point t0{};
  RadioStation station(Tracks(2, 50), 4, t0);
  const auto listener = station.Tune(t0);
  ASSERT_TRUE(listener);
  // The lead at once: 2 s is 77 frames.
  EXPECT_EQ(Markers(listener->Due(t0)), std::string(50, 'a') + std::string(27, 'b'));
  EXPECT_EQ(listener->Due(t0 + 10ms), "");
  // A second later, another second's frames, on across the end of the list.
  EXPECT_EQ(Markers(listener->Due(t0 + 1s)), std::string(23, 'b') + std::string(15, 'a'));
  // A listener that did not read for a long time gets the lead again, not the gap.
  EXPECT_LE(listener->Due(t0 + 60s).size(), 78 * kFrameSize);
  EXPECT_EQ(listener->Due(t0 + 60s + 10ms), "");
}

TEST(RadioStation, ListenersJoinAtTheLivePosition) {
  const RadioClock::time_point t0{};
  RadioStation station(Tracks(3, 10), 4, t0);
  struct Case {
    std::chrono::microseconds at;
    char first;
  };
  for (const Case& c : std::vector<Case>{{0us, 'a'}, {std::chrono::microseconds(10 * kFrameMicros), 'b'},
                                         {std::chrono::microseconds(25 * kFrameMicros + 5), 'c'},
                                         {std::chrono::microseconds(31 * kFrameMicros), 'a'}}) {
    const auto listener = station.Tune(t0 + c.at);
    ASSERT_TRUE(listener);
    const std::string markers = Markers(listener->Due(t0 + c.at));
    ASSERT_FALSE(markers.empty());
    EXPECT_EQ(markers.front(), c.first) << c.at.count();
  }
  EXPECT_EQ(station.Listeners(), 0);
}

TEST(RadioStation, PlacesAreBoundedAndFreedByLeaving) {
  RadioStation station(Tracks(1, 5), 2, RadioClock::now());
  auto first = station.Tune(RadioClock::now());
  auto second = station.Tune(RadioClock::now());
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(station.Tune(RadioClock::now()));
  EXPECT_EQ(station.Listeners(), 2);
  first.reset();
  EXPECT_TRUE(station.Tune(RadioClock::now()));
  EXPECT_FALSE(RadioStation(Tracks(0, 0), 2, RadioClock::now()).Tune(RadioClock::now()));
}

// What the build rendered: five tracks of the program's tune, whole MP3 files
// the radio can pace, each named by a line of the playlist.
TEST(BuiltMusic, PlaylistNamesFiveRenderedTracks) {
  const std::filesystem::path folder(MT_CLUB_MUSIC);
  std::ifstream in(folder / "_playlist.html", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const Playlist playlist = ParsePlaylist(text, "http://127.0.0.1/musik/");
  ASSERT_EQ(playlist.tracks.size(), 5u);
  EXPECT_TRUE(playlist.ready);
  std::set<std::uint64_t> lengths;
  for (const Track& track : playlist.tracks) {
    EXPECT_EQ(track.label, "Zor Club");
    const std::string name = track.url.substr(track.url.rfind('/') + 1);
    std::ifstream file(folder / name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::optional<Mp3Track> mp3 = ReadMp3(bytes);
    ASSERT_TRUE(mp3) << name;
    // The tune lasts about 48 s at its own tempo; the variations change it.
    EXPECT_GT(mp3->micros, 30'000'000u) << name;
    EXPECT_LT(mp3->micros, 70'000'000u) << name;
    std::size_t inFrames = 0;
    for (const Mp3Frame& frame : mp3->frames) inFrames += frame.size;
    EXPECT_GT(inFrames, bytes.size() * 99 / 100) << name;
    lengths.insert(mp3->micros);
  }
  EXPECT_GE(lengths.size(), 4u);  // the tempo differs between the variations
  const auto station = RadioStation::FromPlaylist(folder.string(), 1);
  ASSERT_TRUE(station);
  EXPECT_TRUE(station->Tune(RadioClock::now()));
}

// The club server on loopback with a music folder of five small tracks.
class ClubMusic : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("club_music_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "musik");
    std::filesystem::create_directories(folder / "club");
    std::ofstream(folder / "club" / "config.txt") << "secret";
    std::string playlist;
    for (int i = 0; i < 5; ++i) {
      const std::string name = "Club_Radio~Tune_" + std::to_string(i + 1) + ".mp3";
      std::ofstream(folder / "musik" / name, std::ios::binary) << TrackBytes(static_cast<char>('a' + i), 20);
      playlist += name + "\n";
    }
    std::ofstream(folder / "musik" / "_playlist.html", std::ios::binary) << playlist;
  }
  void Start(int mostListeners) {
    std::string error;
    store = ClubStore::Open((folder / "club.sqlite").string(), 2, &error);
    ASSERT_TRUE(store) << error;
    station = RadioStation::FromPlaylist((folder / "musik").string(), mostListeners);
    ASSERT_TRUE(station);
    site.emplace(Site{*store, limits, folder.string(), GameServerPlace{}, station.get()});
    options.port = 0;
    options.threads = 2;
    options.bodyTimeout = 1s;
    server.emplace(options, [this](const Request& r) { return Route(r, *site); });
    ASSERT_TRUE(server->Start(&error)) << error;
    port = server->Port();
    runner = std::thread([this] { server->Run(); });
  }
  void TearDown() override {
    if (server) server->Stop();
    if (runner.joinable()) runner.join();
    server.reset();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  std::unique_ptr<ClubStore> store;
  LoginLimits limits;
  std::unique_ptr<RadioStation> station;
  std::optional<Site> site;
  ServerOptions options;
  std::optional<HttpServer> server;
  unsigned short port = 0;
  std::thread runner;
};

std::string PathOf(const std::string& url) { return url.substr(url.find("/musik/")); }

TEST_F(ClubMusic, PlaylistAndTracksServeThePlayer) {
  Start(4);
  const test::HttpResult list = test::Get(port, "/musik/_playlist.html");
  ASSERT_EQ(list.status, 200);
  const Playlist playlist = ParsePlaylist(list.body, "http://127.0.0.1/musik/");
  ASSERT_EQ(playlist.tracks.size(), 5u);
  EXPECT_TRUE(playlist.ready);
  EXPECT_EQ(playlist.tracks[2].label, "Club Radio");
  EXPECT_EQ(playlist.tracks[2].title, "Tune 3");
  for (std::size_t i = 0; i < playlist.tracks.size(); ++i) {
    const test::HttpResult track = test::Get(port, PathOf(playlist.tracks[i].url));
    EXPECT_EQ(track.status, 200) << playlist.tracks[i].url;
    EXPECT_EQ(track.body, TrackBytes(static_cast<char>('a' + i), 20));
  }
  // Percent-encoded, the name is the same file.
  EXPECT_EQ(test::Get(port, "/musik/%43lub_Radio%7ETune_1.mp3").body, TrackBytes('a', 20));
  for (const char* refused : {"/musik/../club/config.txt", "/musik/..%2Fclub%2Fconfig.txt", "/musik/%2E%2E/club/config.txt",
                              "/musik/Club_Radio~Tune_9.mp3", "/musik/"})
    EXPECT_EQ(test::Get(port, refused).status, 404) << refused;
  // A club without a station has no stream and no station list of its own.
  site->radio = nullptr;
  EXPECT_EQ(test::Get(port, "/musik/stream").status, 404);
  EXPECT_EQ(test::Get(port, "/downloads/progr/cards/ZorRadio.rad").status, 404);
}

namespace asio = boost::asio;

// A listener on a raw socket: the answer's header, then whatever the stream sends.
struct RawListener {
  explicit RawListener(unsigned short port, const std::string& target = "/musik/stream",
                       const std::string& host = "127.0.0.1")
      : socket(io) {
    socket.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    asio::write(socket, asio::buffer("GET " + target + " HTTP/1.0\r\nHost: " + host + "\r\n\r\n"));
  }
  // Reads until `until`; false when the server closed.
  bool ReadUntil(RadioClock::time_point until) {
    char buffer[4096];
    while (RadioClock::now() < until) {
      boost::system::error_code ec;
      const std::size_t n = socket.read_some(asio::buffer(buffer), ec);
      if (ec) return false;
      received.append(buffer, n);
    }
    return true;
  }
  asio::io_context io;
  asio::ip::tcp::socket socket;
  std::string received;
};

// The station list as the radio reads it, fetched with `host` in the request.
std::vector<Station> StationsFetched(unsigned short port, const std::string& host) {
  RawListener fetch(port, "/downloads/progr/cards/ZorRadio.rad", host);
  EXPECT_FALSE(fetch.ReadUntil(RadioClock::now() + 5s));  // the answer ends, the server closes
  const std::size_t headerEnd = fetch.received.find("\r\n\r\n");
  return headerEnd == std::string::npos ? std::vector<Station>{} : ParseStationList(fetch.received.substr(headerEnd + 4));
}

TEST_F(ClubMusic, StationListCarriesTheClubsStation) {
  Start(4);
  struct Case {
    bool operatorList;
    std::string host;
    std::vector<std::string> urls;
  };
  const std::string other = "http://radio.example/live";
  const std::vector<Case> cases = {
      {false, "127.0.0.1:25680", {"http://127.0.0.1:25680/musik/stream"}},
      {false, "club.example", {"http://club.example/musik/stream"}},
      {true, "[::1]:8080", {other, "http://[::1]:8080/musik/stream"}},
      {true, "evil/#x", {other}},
      {false, "a b", {}},
  };
  for (const Case& c : cases) {
    if (c.operatorList) {
      std::filesystem::create_directories(folder / "downloads");
      std::ofstream(folder / "downloads" / "ZorRadio.rad") << "# the operator's\nUSA#OTHER01#Other#USA#" << other
                                                            << "#RRADIO_LOGO_RADIOUN";
    } else {
      std::filesystem::remove_all(folder / "downloads");
    }
    std::vector<std::string> urls;
    for (const Station& station : StationsFetched(port, c.host)) urls.push_back(station.url);
    EXPECT_EQ(urls, c.urls) << c.host;
  }
}

TEST_F(ClubMusic, StreamSendsFramesWithoutEndAtTheirPace) {
  Start(4);
  const auto start = RadioClock::now();
  RawListener listener(port);
  ASSERT_TRUE(listener.ReadUntil(start + 2500ms));
  const auto elapsed = RadioClock::now() - start;
  const std::size_t headerEnd = listener.received.find("\r\n\r\n");
  ASSERT_NE(headerEnd, std::string::npos);
  const std::string header = listener.received.substr(0, headerEnd);
  EXPECT_TRUE(header.starts_with("HTTP/1.0 200")) << header;
  EXPECT_NE(header.find("Content-Type: audio/mpeg"), std::string::npos) << header;
  std::string body = listener.received.substr(headerEnd + 4);
  body.resize(body.size() - body.size() % kFrameSize);
  const std::string markers = Markers(body);
  // The lead and the time since, give or take a tick (and a loaded
  // machine's delays): every one of the half-second tracks follows the one before.
  const double seconds = static_cast<double>(markers.size()) * kFrameMicros / 1e6;
  const double played = std::chrono::duration<double>(elapsed).count();
  EXPECT_GE(seconds, played + 1.0);
  EXPECT_LE(seconds, played + 2.4);
  for (std::size_t i = 1; i < markers.size(); ++i) {
    const char next = markers[i - 1] == 'e' ? 'a' : static_cast<char>(markers[i - 1] + 1);
    if (markers[i] != markers[i - 1]) {
      EXPECT_EQ(markers[i], next) << i;
    }
  }
  EXPECT_GE(std::set<char>(markers.begin(), markers.end()).size(), 5u);
}

TEST_F(ClubMusic, AListenerWhoLeavesFreesThePlace) {
  Start(1);
  auto first = std::make_unique<RawListener>(port);
  ASSERT_TRUE(first->ReadUntil(RadioClock::now() + 300ms));
  EXPECT_EQ(test::Get(port, "/musik/stream").status, 503);
  first.reset();
  const auto deadline = RadioClock::now() + 3s;
  while (station->Listeners() != 0 && RadioClock::now() < deadline) std::this_thread::sleep_for(20ms);
  EXPECT_EQ(station->Listeners(), 0);
  RawListener second(port);
  ASSERT_TRUE(second.ReadUntil(RadioClock::now() + 300ms));
  EXPECT_TRUE(second.received.starts_with("HTTP/1.0 200")) << second.received.substr(0, 40);
}

}  // namespace
}  // namespace mt::club
