#include "radio/audio_stream.h"

#include <gtest/gtest.h>

#include <QAudioDecoder>
#include <QFile>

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

// The decoded bytes of what the server sends at `path`, up to `enough`.
qint64 DecodedBytes(const ServerThread& server, const QString& path, qint64 enough, bool* failed) {
  QAudioDecoder decoder;
  qint64 bytes = 0;
  bool finished = false;
  *failed = false;
  QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] { bytes += decoder.read().byteCount(); });
  QObject::connect(&decoder, &QAudioDecoder::finished, [&] { finished = true; });
  QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [&](QAudioDecoder::Error) {
    *failed = true;
    finished = true;
  });
  decoder.setSource(QUrl(server.Url(path)));
  decoder.start();
  WaitFor([&] { return finished || bytes >= enough; });
  decoder.stop();
  return bytes;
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
    const qint64 bytes = DecodedBytes(server, c.path, c.enough, &failed);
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

}  // namespace
}  // namespace mt
