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

QString Stored(const QString& url) {
  return QString::fromStdString(Encipher(url.toStdString(), kAddressKey));
}

// A port on loopback where nothing listens.
QString DeadUrl(const QString& path) {
  QTcpServer probe;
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
  EXPECT_EQ(server.lastBody, "label0=0&nick=%CF%E5%F2%FF%20%26%20co");

  const HttpResponse missing = HttpGet(server.Url("/nothing"));
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(HttpGet(DeadUrl("/a")).ok);
}

// Waits until the monotonic clock, which Qt's timers run on, is between
// `fraction` and `fraction` + 20 milliseconds into a second.
void StartAtFractionOfSecond(int fraction) {
  using namespace std::chrono;
  auto intoSecond = [] { return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() % 1000; };
  for (auto at = intoSecond(); at < fraction || at >= fraction + 20; at = intoSecond())
    std::this_thread::sleep_for(microseconds(200));
}

TEST(Http, ASilentServerIsGivenUpAfterTheReadTimeoutNeverBefore) {
  TestHttpServer server;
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
  EXPECT_GE(elapsed, kReadTimeoutMs);
  EXPECT_LT(elapsed, kReadTimeoutMs + 1000);
}

TEST(Http, EveryPieceRestartsTheReadTimeout) {
  TestHttpServer server;
  const QByteArray body = "first piece|second piece|third piece";
  constexpr int kGapMs = 2000;
  static_assert(kGapMs < kReadTimeoutMs && 3 * kGapMs > kReadTimeoutMs);
  server.Serve("/trickle", {200, body, TestHttpServer::Mode::Trickle, 3, kGapMs});
  QElapsedTimer clock;
  clock.start();
  const HttpResponse response = HttpGet(server.Url("/trickle"));
  const qint64 elapsed = clock.elapsed();
  EXPECT_TRUE(response.ok);
  EXPECT_EQ(response.body, body);
  EXPECT_GE(elapsed, 3 * kGapMs) << "the body came in pieces, not at once";
  EXPECT_LT(elapsed, 3 * kGapMs + 1000);
}

TEST(Http, DownloadsLeaveNothingHalfWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ZorCards06A.dll");
  TestHttpServer server;
  const QByteArray payload(200000, 'x');
  server.Serve("/lib", {200, payload});
  server.Serve("/cut", {200, QByteArray(5000, 'y'), TestHttpServer::Mode::CutShort});
  server.Serve("/gone", {404, "no"});

  qint64 lastReceived = 0;
  EXPECT_TRUE(HttpGetToFile(server.Url("/lib"), path, [&](qint64 received, qint64) { lastReceived = received; }));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), payload);
  file.close();
  EXPECT_EQ(lastReceived, payload.size());

  // A failed or cut-off download leaves the earlier file as it was.
  EXPECT_FALSE(HttpGetToFile(server.Url("/cut"), path));
  EXPECT_FALSE(HttpGetToFile(server.Url("/gone"), path));
  EXPECT_FALSE(HttpGetToFile(DeadUrl("/lib"), path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), payload);
  file.close();

  const QString fresh = dir.filePath("ZorCGraph1.dll");
  EXPECT_FALSE(HttpGetToFile(server.Url("/cut"), fresh));
  EXPECT_FALSE(QFile::exists(fresh));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ZorCards06A.dll"}) << "no temporary file left";
}

TEST(RemoteConfigReader, ReadsTheDocument) {
  TestHttpServer server;
  server.Serve("/config.txt",
               {200,
                "Google_Play_Link_Mervolina-3=https://store/x#DownLoad_Link_Mervolina-3=https://dl/y.apk#"
                "NewsMerv35.3=Y#Hello#W\xC3\xB6rld#Bye#x#StatPath=http://s/st.php#AccPath=http://a/acc.php#"
                "WTGamesPath=http://w/1.php#WTGamesPatt=http://w/2.php#"});
  const QString stored = Stored(server.Url("/config.txt"));
  RemoteNotice notice;
  ReadRemoteNotice(stored, notice);
  EXPECT_EQ(notice.storeLink, "https://store/x");
  EXPECT_EQ(notice.downloadLink, "https://dl/y.apk");
  EXPECT_TRUE(notice.show);
  EXPECT_EQ(notice.lines[1], "W\xC3\xB6rld");
  EXPECT_EQ(ReadStatPath(stored), "http://s/st.php");
  EXPECT_EQ(ReadAccPath(stored), "http://a/acc.php");
  EXPECT_EQ(ReadTopTenConfig(stored, 1), (TopTenConfig{true, "http://w/1.php"}));
  EXPECT_EQ(ReadTopTenConfig(stored, 2), (TopTenConfig{true, "http://w/2.php"}));

  server.Serve("/config.txt", {200, "CTGamesPause#WTGamesPath=http://w/1.php#WTGamesPause#"});
  EXPECT_EQ(ReadTopTenConfig(stored, 1), (TopTenConfig{false, "pause"}));
  EXPECT_EQ(ReadStatPath(stored), "");
  ReadRemoteNotice(stored, notice);
  EXPECT_FALSE(notice.show);
  EXPECT_EQ(notice.lines[0], "");
}

TEST(RemoteConfigReader, DefaultsWithoutAServer) {
  const QString stored = Stored(DeadUrl("/config.txt"));
  RemoteNotice notice;
  notice.storeLink = "old link";
  notice.show = true;
  notice.lines[0] = "kept";
  ReadRemoteNotice(stored, notice);
  EXPECT_EQ(notice.storeLink, "");
  EXPECT_TRUE(notice.show) << "nothing but the links changes";
  EXPECT_EQ(notice.lines[0], "kept");
  EXPECT_EQ(ReadTopTenConfig(stored, 1), (TopTenConfig{true, "old"}));
  EXPECT_EQ(ReadStatPath(stored), "");
  EXPECT_EQ(ReadAccPath(stored), "");
  EXPECT_EQ(ReadStatPath("not enciphered!"), "");
}

TEST(PublicAddress, AsTheServerSeesIt) {
  TestHttpServer server;
  server.Serve("/get_ip.php", {200, "203.0.113.7\r\n"});
  EXPECT_EQ(GetPublicAddress(server.Url("/")), "203.0.113.7\r\n");
  EXPECT_EQ(GetPublicAddress(DeadUrl("/")), "");
}

TEST(LocalInterfaces, ListsTheLoopbackAtLeast) {
  const InterfaceReport report = ListLocalInterfaces();
  EXPECT_FALSE(report.failed);
  EXPECT_NE(report.report.find(" IP=127.0.0.1, Mask=255.0.0.0,"), std::string::npos) << report.report;
  EXPECT_NE(report.report.find(" Loopback interface\r\n"), std::string::npos);
  EXPECT_FALSE(report.ownAddresses[0].empty());
}

TEST(ClubAddresses, StoredEncipheredOnLoopback) {
  EXPECT_EQ(ClubServerAddress(), "http://127.0.0.1:25680/");
  EXPECT_EQ(StoredAddress(RemoteConfigAddressStored().toLatin1().constData()),
            "http://127.0.0.1:25680/mervolina3/config.txt");
}

}  // namespace
}  // namespace mt
