#include "radio/station_list_fetch.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "tests/radio/server_thread.h"

namespace mt {
namespace {

using test::ServerThread;
using test::TestHttpServer;
using test::WaitFor;

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Only a whole list with stations replaces the one fetched before.
TEST(StationListFetch, KeepsOnlyAWholeListOfStations) {
  const QByteArray list = "# the club's\nRUS#CLUB001#Club#Russian Federation#http://127.0.0.1/musik/stream#RRADIO_LOGO_RADIOUN\n";
  const QByteArray earlier = "USA#EARLIER#Earlier#USA#http://example.org/live#RRADIO_LOGO_RADIOUN\n";
  const ServerThread server([&](TestHttpServer& s) {
    s.Serve("/list", {.body = list});
    s.Serve("/comments", {.body = "# nothing but comments\n"});
    s.Serve("/page", {.body = "<html>moved</html>"});
    s.Serve("/gone", {.status = 404, .body = list});
    s.Serve("/cut", {.body = list, .mode = TestHttpServer::Mode::CutShort});
    s.Serve("/huge", {.body = QByteArray(2 << 20, '#')});
  });
  struct Case {
    const char* path;
    bool kept;
  };
  for (const Case& c : {Case{"/list", true}, Case{"/comments", false}, Case{"/page", false}, Case{"/gone", false},
                        Case{"/cut", false}, Case{"/huge", false}, Case{"/missing", false}}) {
    QTemporaryDir folder;
    const QString file = folder.filePath("ZorRadio.ser");
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(earlier);
    old.close();
    QNetworkAccessManager network;
    std::optional<bool> kept;
    FetchStationList(network, QUrl(server.Url(c.path)), file, [&](bool k) { kept = k; });
    ASSERT_TRUE(WaitFor([&] { return kept.has_value(); })) << c.path;
    EXPECT_EQ(*kept, c.kept) << c.path;
    EXPECT_EQ(Read(file), c.kept ? list : earlier) << c.path;
  }
}

}  // namespace
}  // namespace mt
