#include "radio/music_player.h"

#include <gtest/gtest.h>

#include "tests/radio/server_thread.h"

namespace mt {
namespace {

using test::ServerThread;
using test::TestHttpServer;
using test::WaitFor;

QByteArray Lines(int count) {
  QByteArray text;
  for (int i = 1; i <= count; ++i) text += "Band_" + QByteArray::number(i) + "~Song_" + QByteArray::number(i) + ".mp3\n";
  return text;
}

TEST(MusicPlayer, ShowsOnlyWithMoreThanFourTracks) {
  const ServerThread server([](TestHttpServer& s) {
    s.Serve("/musik/four.html", {.body = Lines(4)});
    s.Serve("/musik/five.html", {.body = Lines(5)});
    s.Serve("/musik/junk.html", {.body = QByteArray("no\x01tracks\nhere\n")});
  });
  struct Case {
    const char* path;
    bool ready;
    std::size_t tracks;
  };
  for (const Case& c : {Case{"/musik/four.html", false, 4}, Case{"/musik/five.html", true, 5},
                        Case{"/musik/junk.html", false, 0}, Case{"/musik/missing.html", false, 0}}) {
    MusicPlayer player;
    bool readyCalled = false;
    player.onReady = [&] { readyCalled = true; };
    player.SetUp(server.Url(c.path), server.Url("/musik/"));
    WaitFor([&] { return readyCalled; }, c.ready ? 5000 : 500);
    EXPECT_EQ(player.Ready(), c.ready) << c.path;
    EXPECT_EQ(readyCalled, c.ready) << c.path;
    EXPECT_EQ(player.Tracks().size(), c.tracks) << c.path;
    EXPECT_FALSE(player.Playing()) << c.path;
    EXPECT_EQ(player.Volume(), 50);
  }
}

TEST(MusicPlayer, NoServerNoPlayer) {
  MusicPlayer player;
  bool readyCalled = false;
  player.onReady = [&] { readyCalled = true; };
  player.SetUp("http://127.0.0.1:1/musik/_playlist.html", "http://127.0.0.1:1/musik/");
  WaitFor([] { return false; }, 500);
  EXPECT_FALSE(player.Ready());
  EXPECT_FALSE(readyCalled);
  player.PlayPause();
  player.Next();
  EXPECT_FALSE(player.Playing());
}

TEST(MusicPlayer, ButtonsPlayPauseNextAndVolume) {
  const ServerThread server([](TestHttpServer& s) { s.Serve("/musik/_playlist.html", {.body = Lines(5)}); });
  MusicPlayer player;
  player.SetUp(server.Url("/musik/_playlist.html"), server.Url("/musik/"));
  WaitFor([&] { return player.Ready(); });
  ASSERT_TRUE(player.Ready());
  const Track first = player.Current();
  EXPECT_TRUE(first.url.starts_with(server.Url("/musik/Band_").toStdString())) << first.url;
  EXPECT_EQ(player.Hint().toStdString(), first.label + "  :  " + first.title);
  EXPECT_TRUE(player.Hint().startsWith("Band "));

  player.PlayPause();
  EXPECT_TRUE(player.Playing());
  player.PlayPause();
  EXPECT_FALSE(player.Playing());
  player.Next();
  EXPECT_TRUE(player.Playing());
  EXPECT_TRUE(player.Stream().Opened());

  struct Click {
    int x, volume;
  };
  // From 50: the right part adds, the left part takes, the middle and the
  // very edge do nothing.
  for (const Click& c : {Click{35, 55}, Click{60, 60}, Click{30, 60}, Click{0, 60}, Click{1, 55}, Click{25, 50}}) {
    player.VolumeClick(c.x);
    EXPECT_EQ(player.Volume(), c.volume) << c.x;
    EXPECT_EQ(player.Stream().Volume(), c.volume) << c.x;
  }
}

// A track that has played to its end gives way to the next, which plays.
// Without an audio device the back-end's clock stands still and no track
// ends, so the stream's end is told here as the back-end tells it.
TEST(MusicPlayer, MovesOnAtTheEndOfATrack) {
  const ServerThread server([](TestHttpServer& s) { s.Serve("/musik/_playlist.html", {.body = Lines(5)}); });
  MusicPlayer player;
  int next = 0;
  player.onNext = [&] { ++next; };
  player.SetUp(server.Url("/musik/_playlist.html"), server.Url("/musik/"));
  ASSERT_TRUE(WaitFor([&] { return player.Ready(); }));
  ASSERT_TRUE(player.Stream().onEnd);
  player.Stream().onEnd();
  EXPECT_EQ(next, 0) << "a track that is not playing does not move on";
  EXPECT_FALSE(player.Playing());
  player.PlayPause();
  for (int ended = 1; ended <= 3; ++ended) {
    player.Stream().onEnd();
    EXPECT_EQ(next, ended);
    EXPECT_TRUE(player.Playing());
    EXPECT_TRUE(player.Stream().Opened());
  }
  player.PlayPause();
  player.Stream().onEnd();
  EXPECT_EQ(next, 3) << "paused, it stays";
}

}  // namespace
}  // namespace mt
