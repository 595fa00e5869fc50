/*
 * Tests the HTTP client functions against a local TestHttpServer. The functions covered are GET
 * and form POST, the read time-out and overall deadline, body caps, downloads that replace a file
 * only when complete, rejection of badly framed answers, and bounded redirect following. The same
 * server then backs the remote config readers, the public-address lookup and the club address
 * checks. Serve replaces the answer for a path, so one server is reused across cases. The tests
 * read what the server recorded (last method, path, body, user agent and the paths list) after
 * each call. Timing tests use QElapsedTimer and allow one second of slack above each bound.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "tests/support/test_http_server.h"
#include "util/club_addresses.h"
#include "util/http_client.h"
#include "util/local_interfaces.h"
#include "util/remote_config_reader.h"
#include "util/scrambler.h"

namespace mt {
namespace {

using test::TestHttpServer;

// The config readers below are given addresses in this enciphered form, so the tests encipher the
// server's URL the same way.
QString Stored(const QString& url) {
  return QString::fromStdString(Encipher(url.toStdString(), kAddressKey));
}

// A port on loopback where nothing listens.
QString DeadUrl(const QString& path) {
  QTcpServer probe;
  // Port 0 lets the system choose a free loopback port. Closing the probe leaves that port with no
  // listener, so a request there is expected to fail to connect.
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
}

TEST(Http, GetAndPost) {
  TestHttpServer server;
  server.Serve("/a", {200, "answer"});
  const HttpResponse got = HttpGet(server.Url("/a"));
  EXPECT_TRUE(got.ok);
  EXPECT_EQ(got.body, "answer");
  EXPECT_EQ(server.lastMethod, "GET");

  server.Serve("/form.php", {200, "ok"});
  const HttpResponse posted =
      HttpPostForm(server.Url("/form.php"), {{"label0", "0"}, {"nick", "\xCF\xE5\xF2\xFF & co"}});
  EXPECT_TRUE(posted.ok);
  EXPECT_EQ(server.lastMethod, "POST");
  EXPECT_EQ(server.lastUserAgent, "ZorSpecAccess");
  // Fields are joined with '&' in the given order. Each byte outside the plain set is
  // percent-encoded in upper-case hex, so the blank becomes %20 and '&' becomes %26.
  EXPECT_EQ(server.lastBody, "label0=0&nick=%CF%E5%F2%FF%20%26%20co");

  const HttpResponse missing = HttpGet(server.Url("/nothing"));
  EXPECT_FALSE(missing.ok);
  // A 404 is not ok, but its status is still reported.
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(HttpGet(DeadUrl("/a")).ok);
}

// Waits until the monotonic clock, which Qt's timers run on, is between
// `fraction` and `fraction` + 20 milliseconds into a second.
void StartAtFractionOfSecond(int fraction) {
  using namespace std::chrono;
  // Milliseconds of the steady clock modulo 1000, the position within the current second.
  auto intoSecond = [] { return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() % 1000; };
  // Polls every 200 µs until the position falls in [fraction, fraction + 20). For fraction 180,
  // any reading from 180 to 199 ends the wait.
  for (auto at = intoSecond(); at < fraction || at >= fraction + 20; at = intoSecond())
    std::this_thread::sleep_for(microseconds(200));
}

TEST(Http, ASilentServerIsGivenUpAfterTheReadTimeoutNeverBefore) {
  TestHttpServer server;
  // The request reaches the server (lastPath is checked below), but the test expects no answer to
  // come back.
  server.Serve("/slow", {200, "", TestHttpServer::Mode::Silent});
  // A coarse timer snaps its deadline to a round fraction of a second, up to 5%
  // either way; one of 3000 ms started 180 ms into a second fires 150 ms early.
  // Starting there makes a coarse time-out show up as an early give-up.
  StartAtFractionOfSecond(180);
  QElapsedTimer clock;
  clock.start();
  const HttpResponse response = HttpGet(server.Url("/slow"));
  const qint64 elapsed = clock.elapsed();
  EXPECT_FALSE(response.ok);
  EXPECT_TRUE(response.body.isEmpty());
  EXPECT_EQ(server.lastPath, "/slow") << "the request reached the server";
  // Giving up even a millisecond before kReadTimeoutMs fails the test, as does taking a full
  // second longer.
  EXPECT_GE(elapsed, kReadTimeoutMs);
  EXPECT_LT(elapsed, kReadTimeoutMs + 1000);
}

TEST(Http, EveryPieceRestartsTheReadTimeout) {
  TestHttpServer server;
  const QByteArray body = "first piece|second piece|third piece";
  constexpr int kGapMs = 2000;
  // A single gap never reaches the read time-out, but three gaps together exceed it. Success
  // therefore shows that each piece restarts the timer, rather than one timer covering the whole
  // read.
  static_assert(kGapMs < kReadTimeoutMs && 3 * kGapMs > kReadTimeoutMs);
  server.Serve("/trickle", {200, body, TestHttpServer::Mode::Trickle, 3, kGapMs});
  QElapsedTimer clock;
  clock.start();
  const HttpResponse response = HttpGet(server.Url("/trickle"));
  const qint64 elapsed = clock.elapsed();
  EXPECT_TRUE(response.ok);
  EXPECT_EQ(response.body, body);
  // The bound implies a gap before each of the 3 pieces: at least 6000 ms in all.
  EXPECT_GE(elapsed, 3 * kGapMs) << "the body came in pieces, not at once";
  EXPECT_LT(elapsed, 3 * kGapMs + 1000);
}

// Room for the payloads below, and time enough.
constexpr HttpLimits kTestDownload{1 << 20, 20'000};

TEST(Http, DownloadsLeaveNothingHalfWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ZorCards06A.dll");
  TestHttpServer server;
  const QByteArray payload(200000, 'x');
  server.Serve("/lib", {200, payload});
  server.Serve("/cut", {200, QByteArray(5000, 'y'), TestHttpServer::Mode::CutShort});
  server.Serve("/gone", {404, "no"});
  // One byte over the cap: 1048577 bytes.
  server.Serve("/large", {200, QByteArray(kTestDownload.maxBodyBytes + 1, 'z')});

  qint64 lastReceived = 0;
  EXPECT_TRUE(HttpGetToFile(server.Url("/lib"), path, kTestDownload,
                            [&](qint64 received, qint64) { lastReceived = received; }));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), payload);
  file.close();
  EXPECT_EQ(lastReceived, payload.size());

  // A failed, cut-off or oversized download leaves the earlier file as it was.
  EXPECT_FALSE(HttpGetToFile(server.Url("/cut"), path, kTestDownload));
  EXPECT_FALSE(HttpGetToFile(server.Url("/gone"), path, kTestDownload));
  EXPECT_FALSE(HttpGetToFile(server.Url("/large"), path, kTestDownload));
  EXPECT_FALSE(HttpGetToFile(DeadUrl("/lib"), path, kTestDownload));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), payload);
  file.close();

  const QString fresh = dir.filePath("ZorCGraph1.dll");
  // A failed first download must create no file at the target, and must leave no temporary file
  // behind in the directory.
  EXPECT_FALSE(HttpGetToFile(server.Url("/cut"), fresh, kTestDownload));
  EXPECT_FALSE(QFile::exists(fresh));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ZorCards06A.dll"}) << "no temporary file left";
}

// Answers whose framing says they did not arrive whole; some of them look
// complete on the surface (a malformed chunk size reads as the end).
TEST(Http, ATransferThatDidNotCompleteIsAFailure) {
  // Raw mode sends these bytes as the entire answer, so the client sees exactly the framing under
  // test.
  const QByteArray ok = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
  const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
  const struct {
    const char* what;
    QByteArray answer;
  } cases[] = {
      {"chunk size zz", chunked + "zz\r\nhello\r\n0\r\n\r\n"},
      {"chunk size zz after a chunk", chunked + "5\r\nhello\r\nzz\r\n\r\n"},
      {"cut inside a chunk", chunked + "5\r\nhel"},
      {"cut before the last chunk", chunked + "5\r\nhello\r\n"},
      {"length not reached", ok + "Content-Length: 10\r\n\r\nhello"},
      {"more than the length", ok + "Content-Length: 3\r\n\r\nhello"},
      {"two lengths", ok + "Content-Length: 3\r\nContent-Length: 5\r\n\r\nhello"},
      {"no HTTP at all", "<html><body>Gateway</body></html>"},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath("ZorCards06A.dll");
  TestHttpServer server;
  for (const auto& c : cases) {
    server.Serve("/a", {200, c.answer, TestHttpServer::Mode::Raw});
    const HttpResponse response = HttpGet(server.Url("/a"));
    EXPECT_FALSE(response.ok) << c.what;
    EXPECT_TRUE(response.body.isEmpty()) << c.what;
    // The same answer is fetched again through the download path, which must refuse it too and
    // create no file.
    EXPECT_FALSE(HttpGetToFile(server.Url("/a"), path, kTestDownload)) << c.what;
    EXPECT_FALSE(QFile::exists(path)) << c.what;
  }
  // Control case: the same framing with well-formed chunks is read as "hello world".
  server.Serve("/a", {200, chunked + "5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n", TestHttpServer::Mode::Raw});
  EXPECT_EQ(HttpGet(server.Url("/a")).body, "hello world") << "whole chunks are read";
}

// An answer over the cap is refused as soon as it shows: at its head when it
// states its length, at the piece that passes the cap when it does not. The
// rest, trickling for a second and a half, is never waited for.
TEST(Http, AnAnswerOverTheCapIsRefusedWithoutReadingItAll) {
  // Caps the body at 250 bytes, a quarter of the 1000-byte answer.
  constexpr HttpLimits kSmall{250, 20'000};
  constexpr int kPieces = 10, kGapMs = 150;
  const QByteArray body(1000, 'b');
  TestHttpServer server;
  // Both paths trickle the same body in 10 pieces 150 ms apart, 1500 ms in all. The extra true on
  // /unstated sends it without a stated length.
  server.Serve("/stated", {200, body, TestHttpServer::Mode::Trickle, kPieces, kGapMs});
  server.Serve("/unstated", {200, body, TestHttpServer::Mode::Trickle, kPieces, kGapMs, true});
  server.Serve("/large", {200, QByteArray(kClubAnswerLimits.maxBodyBytes + 1, 'x')});
  for (const char* path : {"/stated", "/unstated"}) {
    QElapsedTimer clock;
    clock.start();
    const HttpResponse response = HttpGet(server.Url(path), kSmall);
    EXPECT_FALSE(response.ok) << path;
    EXPECT_TRUE(response.body.isEmpty()) << path;
    // 10 * 150 * 2 / 3 = 1000 ms, so the client must give up well before the trickle ends.
    EXPECT_LT(clock.elapsed(), kPieces * kGapMs * 2 / 3) << path;
  }
  // With no limits passed, HttpGet is expected to apply kClubAnswerLimits: one byte over fails and
  // exactly the cap succeeds.
  EXPECT_FALSE(HttpGet(server.Url("/large")).ok) << "a club answer is small";
  server.Serve("/large", {200, QByteArray(kClubAnswerLimits.maxBodyBytes, 'x')});
  EXPECT_TRUE(HttpGet(server.Url("/large")).ok) << "up to the cap is fine";
}

// A byte every 100 ms never leaves the server silent for kReadTimeoutMs;
// the deadline ends it.
TEST(Http, AnEndlessTrickleEndsAtTheDeadline) {
  // Keeps the club body cap but allows only 800 ms in all. A byte every 100 ms keeps restarting
  // the read time-out, so only this deadline can end the transfer.
  constexpr HttpLimits kShort{kClubAnswerLimits.maxBodyBytes, 800};
  TestHttpServer server;
  server.Serve("/endless", {200, "x", TestHttpServer::Mode::Endless, 1, 100});
  QTemporaryDir dir;
  // Both the in-memory GET and the download to a file must stop at the deadline, and the download
  // must leave no file.
  for (const bool toFile : {false, true}) {
    QElapsedTimer clock;
    clock.start();
    const bool ok = toFile ? HttpGetToFile(server.Url("/endless"), dir.filePath("f"), kShort)
                           : HttpGet(server.Url("/endless"), kShort).ok;
    const qint64 elapsed = clock.elapsed();
    EXPECT_FALSE(ok) << toFile;
    EXPECT_GE(elapsed, kShort.deadlineMs) << toFile;
    EXPECT_LT(elapsed, kShort.deadlineMs + 1000) << toFile;
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("f")));
}

TEST(Http, RedirectsAreFollowedWithinBounds) {
  TestHttpServer server;
  server.Serve("/a", {200, "answer"});
  // A 302 with a relative Location, a 303 with an absolute one, and a 301 pointing at itself.
  server.Serve("/moved", {200, "HTTP/1.1 302 Found\r\nLocation: /a\r\nContent-Length: 0\r\n\r\n",
                          TestHttpServer::Mode::Raw});
  server.Serve("/form.php", {200, "HTTP/1.1 303 See Other\r\nLocation: " + server.Url("/a").toLatin1() +
                                      "\r\nContent-Length: 0\r\n\r\n",
                             TestHttpServer::Mode::Raw});
  server.Serve("/loop", {200, "HTTP/1.1 301 Moved\r\nLocation: /loop\r\nContent-Length: 0\r\n\r\n",
                         TestHttpServer::Mode::Raw});
  EXPECT_EQ(HttpGet(server.Url("/moved")).body, "answer");
  EXPECT_EQ(HttpPostForm(server.Url("/form.php"), {{"a", "1"}}).body, "answer");
  // The request that follows a 303 goes out as GET.
  EXPECT_EQ(server.lastMethod, "GET") << "a form's answer is fetched from where it points";
  // Clearing the recorded paths leaves only the loop's requests to count.
  server.paths.clear();
  EXPECT_FALSE(HttpGet(server.Url("/loop")).ok);
  // 11 requests: the first one plus ten followed redirects, after which the client gives up.
  EXPECT_EQ(server.paths.size(), 11) << "ten redirects at most";
}

TEST(RemoteConfigReader, ReadsTheDocument) {
  TestHttpServer server;
  // A '#'-separated document of name=value entries. Three plain entries after the notice flag are
  // the notice lines, and a fourth is left out.
  server.Serve("/config.txt",
               {200,
                "Google_Play_Link_Mervolina-3=https://store/x#DownLoad_Link_Mervolina-3=https://dl/y.apk#"
                "NewsMerv35.3=Y#Hello#W\xC3\xB6rld#Bye#x#StatPath=http://s/st.php#AccPath=http://a/acc.php#"
                "WTGamesPath=http://w/1.php#WTGamesPatt=http://w/2.php#"});
  const QString stored = Stored(server.Url("/config.txt"));
  RemoteNotice notice;
  // ReadRemoteNotice fills a notice that the caller owns and passes in.
  ReadRemoteNotice(stored, notice);
  EXPECT_EQ(notice.storeLink, "https://store/x");
  EXPECT_EQ(notice.downloadLink, "https://dl/y.apk");
  EXPECT_TRUE(notice.show);
  EXPECT_EQ(notice.lines[1], "W\xC3\xB6rld");
  EXPECT_EQ(ReadStatPath(stored), "http://s/st.php");
  EXPECT_EQ(ReadAccPath(stored), "http://a/acc.php");
  // Kind 1 reads WTGamesPath and kind 2 reads WTGamesPatt.
  EXPECT_EQ(ReadTopTenConfig(stored, 1), (TopTenConfig{true, "http://w/1.php"}));
  EXPECT_EQ(ReadTopTenConfig(stored, 2), (TopTenConfig{true, "http://w/2.php"}));

  server.Serve("/config.txt", {200, "CTGamesPause#WTGamesPath=http://w/1.php#WTGamesPause#"});
  // CTGamesPause turns the flag false, and WTGamesPause replaces the address with "pause".
  EXPECT_EQ(ReadTopTenConfig(stored, 1), (TopTenConfig{false, "pause"}));
  EXPECT_EQ(ReadStatPath(stored), "");
  // Without a flag entry the notice is hidden, and the earlier lines are overwritten with empty
  // text.
  ReadRemoteNotice(stored, notice);
  EXPECT_FALSE(notice.show);
  EXPECT_EQ(notice.lines[0], "");
}

// A separator of several bytes is one character of the UTF-8 document.
TEST(RemoteConfigReader, ANonAsciiSeparatorLeavesNothingInTheValues) {
  TestHttpServer server;
  server.Serve("/config.txt", {200,
                               "Google_Play_Link_Mervolina-3\xE2\x86\x92https://store/x#NewsMerv35.3\xEF\xBC\x9AY#"
                               "\xD0\x9F\xD1\x80\xD0\xB8#b#c#StatPath\xE2\x86\x92http://s/st.php#"});
  const QString stored = Stored(server.Url("/config.txt"));
  RemoteNotice notice;
  ReadRemoteNotice(stored, notice);
  EXPECT_EQ(notice.storeLink, "https://store/x");
  EXPECT_TRUE(notice.show) << "the flag after a full-width colon";
  EXPECT_EQ(notice.lines[0], "\xD0\x9F\xD1\x80\xD0\xB8");
  EXPECT_EQ(ReadStatPath(stored), "http://s/st.php");
}

TEST(RemoteConfigReader, DefaultsWithoutAServer) {
  const QString stored = Stored(DeadUrl("/config.txt"));
  RemoteNotice notice;
  notice.storeLink = "old link";
  notice.show = true;
  notice.lines[0] = "kept";
  // When the server cannot be reached, only the links are reset. The flag and lines keep the
  // caller's values.
  ReadRemoteNotice(stored, notice);
  EXPECT_EQ(notice.storeLink, "");
  EXPECT_TRUE(notice.show) << "nothing but the links changes";
  EXPECT_EQ(notice.lines[0], "kept");
  // The top-ten reader falls back to {true, "old"}, and the path readers to empty text.
  EXPECT_EQ(ReadTopTenConfig(stored, 1), (TopTenConfig{true, "old"}));
  EXPECT_EQ(ReadStatPath(stored), "");
  EXPECT_EQ(ReadAccPath(stored), "");
  // An address that is not in the enciphered form gives empty text.
  EXPECT_EQ(ReadStatPath("not enciphered!"), "");
}

TEST(PublicAddress, AsTheServerSeesIt) {
  TestHttpServer server;
  server.Serve("/get_ip.php", {200, "203.0.113.7\r\n"});
  // The trailing CRLF is trimmed from the answer.
  EXPECT_EQ(GetPublicAddress(server.Url("/")), "203.0.113.7");
  EXPECT_EQ(GetPublicAddress(DeadUrl("/")), "");
}

// Whatever else the server answers is no address.
TEST(PublicAddress, AnythingButADottedIPv4AddressIsEmpty) {
  QByteArray garbage(57864, '\0');
  // 131 is odd, so every run of 256 consecutive indices produces every byte value once. The buffer
  // thus holds all byte values in a fixed order.
  for (qsizetype i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 131 + 7) % 256);
  const QByteArray answers[] = {
      garbage, "203.0.113.7 and more", "203.0.113.256", "2001:db8::7", "", "<html>Not Found</html>",
  };
  TestHttpServer server;
  for (const QByteArray& answer : answers) {
    server.Serve("/get_ip.php", {200, answer});
    // Only the first 40 bytes are shown in a failure message.
    EXPECT_EQ(GetPublicAddress(server.Url("/")), "") << answer.left(40).toStdString();
  }
}

TEST(LocalInterfaces, ListsTheLoopbackAtLeast) {
  const InterfaceReport report = ListLocalInterfaces();
  EXPECT_FALSE(report.failed);
  // The loopback entry must appear in the line format that BuildInterfaceReport is tested for
  // below.
  EXPECT_NE(report.report.find(" IP=127.0.0.1, Mask=255.0.0.0,"), std::string::npos) << report.report;
  EXPECT_NE(report.report.find(" Loopback interface\r\n"), std::string::npos);
  EXPECT_FALSE(report.ownAddresses[0].empty());
}

TEST(ClubAddresses, StoredEncipheredOnLoopback) {
  // The club server address, once deciphered, is on loopback, and the config document sits under
  // its club path.
  EXPECT_EQ(ClubServerAddress(), "http://127.0.0.1:25680/");
  EXPECT_EQ(StoredAddress(RemoteConfigAddressStored().toLatin1().constData()),
            "http://127.0.0.1:25680/club/config.txt");
}

}  // namespace
}  // namespace mt
