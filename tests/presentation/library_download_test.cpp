#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtEndian>
#include <optional>

#include "presentation/library_download.h"
#include "presentation/resource_file_check.h"
#include "tests/support/library_folders.h"
#include "tests/support/test_http_server.h"

namespace mt {
namespace {

using test::Libraries;
using test::TestHttpServer;
using Route = TestHttpServer::Route;

constexpr char kBackgroundsPath[] = "/downloads/progr/cards/ZorBackG03.dll";

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything in the folder, hidden entries too.
QStringList Contents(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

DownloadButton ButtonOf(int number) {
  for (const DownloadButton& b : LibraryButtonStates())
    if (b.number == number) return b;
  return DownloadButton{0, false, 0};
}

TEST(LibraryDownload, FetchesIntoTheParentFolder) {
  Libraries libraries({});
  TestHttpServer server;
  const QByteArray library = Libraries::Built("SmallLibrary.dll");
  server.Serve(kBackgroundsPath, {200, library});
  server.Serve("/downloads/progr/cards/ZorCards06C.dll", {200, library, TestHttpServer::Mode::CutShort});
  const QString base = server.Url("/");

  EXPECT_TRUE(ButtonOf(3).enabled);
  EXPECT_EQ(ButtonOf(3).light, 0);
  EXPECT_FALSE(ClickEffectsAvailable());

  EXPECT_TRUE(DownloadLibrary(3, base, false));
  EXPECT_EQ(FileBytes(libraries.Parent() + "ZorBackG03.dll"), library);
  EXPECT_FALSE(ButtonOf(3).enabled);
  EXPECT_EQ(ButtonOf(3).light, 50);

  EXPECT_FALSE(DownloadLibrary(8, base, false)) << "cut short";
  EXPECT_FALSE(DownloadLibrary(9, base, false)) << "not on the server";
  EXPECT_EQ(Contents(libraries.Parent()), QStringList{"ZorBackG03.dll"}) << "nothing else left behind";
  EXPECT_TRUE(ButtonOf(8).enabled);
  EXPECT_FALSE(DownloadLibrary(42, base, false));
}

// The old library stays as it was unless the new one arrived whole, is a
// whole library and matches the checksum the server publishes.
TEST(LibraryDownload, ReplacesTheOldLibraryOnlyWithAWholeOne) {
  const QByteArray library = Libraries::Built("SmallLibrary.dll");
  const QByteArray sha256 = QCryptographicHash::hash(library, QCryptographicHash::Sha256).toHex();
  QByteArray damaged = library;
  qToBigEndian<quint32>(0x7FFFFFFF, damaged.data() + qFromBigEndian<quint32>(library.constData() + 8) + 6);
  ASSERT_EQ(CheckLibraryBytes(std::string_view(damaged.constData(), damaged.size())), LibraryFault::NodeOutside);
  const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
  struct Case {
    const char* what;
    Route file;
    std::optional<Route> checksum;  // none: the server answers 404
    bool replaced;
  };
  const Case cases[] = {
      {"a whole library", {200, library}, std::nullopt, true},
      {"with its checksum", {200, library}, Route{200, sha256 + "\n"}, true},
      {"with its checksum in capitals", {200, library}, Route{200, sha256.toUpper()}, true},
      {"an error page served as 200", {200, "<html><body>Not Found</body></html>"}, std::nullopt, false},
      {"a malformed chunk size", {200, chunked + "zz\r\n" + library + "\r\n0\r\n\r\n", TestHttpServer::Mode::Raw},
       std::nullopt, false},
      {"an empty answer", {200, ""}, std::nullopt, false},
      {"a damaged library", {200, damaged}, std::nullopt, false},
      {"cut short", {200, library, TestHttpServer::Mode::CutShort}, std::nullopt, false},
      {"the wrong checksum", {200, library}, Route{200, QByteArray(64, '0')}, false},
      {"a malformed checksum", {200, library}, Route{200, "sha256=" + sha256}, false},
      {"a checksum the server cannot give", {200, library}, Route{500, "oops"}, false},
  };
  const QByteArray old = "the library that was there";
  for (const Case& c : cases) {
    Libraries libraries({});
    QFile earlier(libraries.Parent() + "ZorBackG03.dll");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(old);
    earlier.close();
    TestHttpServer server;
    server.Serve(kBackgroundsPath, c.file);
    if (c.checksum) server.Serve(QString(kBackgroundsPath) + ".sha256", *c.checksum);
    EXPECT_EQ(DownloadLibrary(3, server.Url("/"), false), c.replaced) << c.what;
    EXPECT_EQ(FileBytes(libraries.Parent() + "ZorBackG03.dll"), c.replaced ? library : old) << c.what;
    EXPECT_EQ(Contents(libraries.Parent()), QStringList{"ZorBackG03.dll"}) << c.what;
  }
}

TEST(LibraryDownload, TheRadioListIsADataFileNotALibrary) {
  Libraries libraries({});
  TestHttpServer server;
  server.Serve("/downloads/progr/cards/ZorRadio.rad", {200, "1;ru;Radio One;http://radio/1\r\n"});
  EXPECT_TRUE(DownloadLibrary(5, server.Url("/"), false));
  EXPECT_EQ(FileBytes(libraries.Parent() + "ZorRadio.rad"), "1;ru;Radio One;http://radio/1\r\n");
}

// The progress window's Cancel ends a download that would take five seconds.
TEST(LibraryDownload, CancelEndsTheDownloadAndLeavesNothing) {
  Libraries libraries({});
  TestHttpServer server;
  server.Serve(kBackgroundsPath,
               {200, Libraries::Built("SmallLibrary.dll"), TestHttpServer::Mode::Trickle, 50, 100});
  int pressed = 0;
  QTimer::singleShot(300, [&] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QProgressDialog*>(window); dialog && dialog->isVisible())
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
          button->click();
          ++pressed;
        }
  });
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(DownloadLibrary(3, server.Url("/"), false));
  EXPECT_EQ(pressed, 1) << "the window offers one button";
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_TRUE(Contents(libraries.Parent()).isEmpty());
}

}  // namespace
}  // namespace mt
