#include "radio/audio_stream.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <optional>

#include "tests/radio/server_thread.h"

namespace mt {
namespace {

using test::ServerThread;
using test::TestHttpServer;
using test::WaitFor;

QByteArray Tone() {
  QFile file(MT_TONE_MP3);  // one second of 440 Hz, mono, 22050 Hz
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

TEST(AudioStream, DecodesMp3AndIcyStreamsFromHttp) {
  const QByteArray tone = Tone();
  const ServerThread server([&](TestHttpServer& s) {
    s.Serve("/track.mp3", {.body = tone});
    s.Serve("/live", {.body = tone, .mode = TestHttpServer::Mode::Endless, .gapMs = 200});
    s.Serve("/icy", {.body = "ICY 200 OK\r\nicy-name: Test\r\nContent-Type: audio/mpeg\r\n\r\n" + tone,
                     .mode = TestHttpServer::Mode::Raw});
  });
  constexpr qint64 kSecond = 22050 * 2;  // the tone's bytes as 16-bit mono
  struct Case {
    const char* path;
    qint64 atLeast, enough;
  };
  for (const Case& c : {Case{"/track.mp3", kSecond * 9 / 10, kSecond * 4}, Case{"/live", kSecond * 2, kSecond * 2},
                        Case{"/icy", kSecond * 9 / 10, kSecond * 4}}) {
    bool failed = false;
    const qint64 bytes = test::DecodedBytes(server.Url(c.path), c.enough, &failed);
    EXPECT_FALSE(failed) << c.path;
    // The decoder may hand its samples in another format; at least 16-bit mono.
    EXPECT_GE(bytes, c.atLeast) << c.path;
  }
}

TEST(AudioStream, RefusesAddressesThatAreNoStream) {
  for (const char* url : {"", "ftp://example.org/a.mp3", "file:///etc/passwd", "http://", "not an address"}) {
    AudioStream stream;
    EXPECT_FALSE(stream.Open(url, 30)) << url;
    EXPECT_FALSE(stream.Opened()) << url;
  }
}

TEST(AudioStream, LoadsFromTheServerOrReportsFailure) {
  const QByteArray tone = Tone();
  const ServerThread server([&](TestHttpServer& s) {
    s.Serve("/live", {.body = tone, .mode = TestHttpServer::Mode::Endless, .gapMs = 200});
    s.Serve("/page", {.body = "<html>no sound here</html>"});
  });
  struct Case {
    QString url;
    bool ok;
  };
  const QString closedPort = "http://127.0.0.1:1/live";
  for (const Case& c : {Case{server.Url("/live"), true}, Case{server.Url("/page"), false},
                        Case{server.Url("/missing"), false}, Case{closedPort, false}}) {
    AudioStream stream;
    std::optional<bool> loaded;
    stream.onLoaded = [&](bool ok) { loaded = ok; };
    ASSERT_TRUE(stream.Open(c.url, 130)) << c.url.toStdString();
    EXPECT_EQ(stream.Volume(), 100);
    stream.Play();
    ASSERT_TRUE(WaitFor([&] { return loaded.has_value(); })) << c.url.toStdString();
    EXPECT_EQ(*loaded, c.ok) << c.url.toStdString();
    if (c.ok) {
      EXPECT_TRUE(stream.Playing());
      stream.Stop();
      EXPECT_FALSE(stream.Playing());
    }
  }
}

TEST(AudioStream, VolumeStaysWithinPercent) {
  AudioStream stream;
  for (auto [set, kept] : {std::pair{-5, 0}, {0, 0}, {55, 55}, {100, 100}, {101, 100}}) {
    stream.SetVolume(set);
    EXPECT_EQ(stream.Volume(), kept) << set;
  }
}

TEST(StationProbe, FirstAnswerLineTellsWhetherTheStreamPlays) {
  struct Case {
    const char* line;
    bool plays;
  };
  for (const Case& c : {Case{"HTTP/1.1 200 OK\r", true}, Case{"HTTP/1.0 302 Found", true}, Case{"ICY 200 OK", true},
                        Case{"HTTP/1.1 404 Not Found", false}, Case{"HTTP/1.1 503 Busy", false},
                        Case{"HTTP/1.1 abc", false}, Case{"SSH-2.0-server", false}, Case{"", false},
                        Case{"HTTP/1.1", false}}) {
    EXPECT_EQ(StreamAnswerPlays(c.line), c.plays) << c.line;
  }
}

TEST(StationProbe, WaitsForTheServersAnswerWithoutBlocking) {
  const ServerThread server([](TestHttpServer& s) {
    s.Serve("/live", {.body = "x", .mode = TestHttpServer::Mode::Endless, .gapMs = 200});
    s.Serve("/icy", {.body = "ICY 200 OK\r\n\r\nxx", .mode = TestHttpServer::Mode::Raw});
    s.Serve("/silent", {.body = {}, .mode = TestHttpServer::Mode::Silent});
    s.Serve("/noise", {.body = QByteArray(4096, 'x'), .mode = TestHttpServer::Mode::Raw});
  });
  struct Case {
    QString url;
    bool answered;
  };
  for (const Case& c : {Case{server.Url("/live"), true}, Case{server.Url("/icy"), true},
                        Case{server.Url("/missing"), false}, Case{server.Url("/silent"), false},
                        Case{server.Url("/noise"), false}, Case{"http://127.0.0.1:1/live", false}}) {
    std::optional<bool> answered;
    int calls = 0;
    StationProbe probe(QUrl(c.url), 400, [&](bool ok) {
      answered = ok;
      ++calls;
    });
    EXPECT_FALSE(answered.has_value()) << "never inside the constructor: " << c.url.toStdString();
    ASSERT_TRUE(WaitFor([&] { return answered.has_value(); }, 3000)) << c.url.toStdString();
    EXPECT_EQ(*answered, c.answered) << c.url.toStdString();
    WaitFor([] { return false; }, 500);
    EXPECT_EQ(calls, 1) << c.url.toStdString();
  }
}

// A station that takes the connection and never answers must not hold the
// window: the stream waits for it on the event loop, not inside Open.
TEST(AudioStream, AStationThatNeverAnswersDoesNotFreezeTheWindow) {
  const ServerThread server([](TestHttpServer& s) { s.Serve("/silent", {.body = {}, .mode = TestHttpServer::Mode::Silent}); });
  QElapsedTimer clock;
  clock.start();
  auto stream = std::make_unique<AudioStream>();
  std::optional<bool> loaded;
  stream->onLoaded = [&](bool ok) { loaded = ok; };
  ASSERT_TRUE(stream->Open(server.Url("/silent"), 30));
  stream->Play();
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_TRUE(stream->Opened());
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(50);
  WaitFor([] { return false; }, 1000);
  EXPECT_GE(ticks, 10) << "the event loop kept running";
  EXPECT_FALSE(loaded.has_value());
  EXPECT_FALSE(stream->Playing());
  // Gone while its server is still silent: nothing is called afterwards.
  stream.reset();
  WaitFor([] { return false; }, 200);
  EXPECT_FALSE(loaded.has_value());
}

}  // namespace
}  // namespace mt
