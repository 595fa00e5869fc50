// The radio against the club's own server: the station list it publishes
// names its station, and the station's stream plays (decoded here into a
// sink that counts bytes, as this machine has no audio device).

#include <gtest/gtest.h>
#include <unistd.h>

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <filesystem>
#include <thread>

#include "radio/audio_stream.h"
#include "radio/station_list_fetch.h"
#include "radio/stations.h"
#include "server/http_server.h"
#include "server/radio_station.h"
#include "server/routes.h"
#include "tests/radio/server_thread.h"

namespace mt {
namespace {

using test::WaitFor;

TEST(ClubStation, TheRadioPlaysTheClubsOwnStation) {
  // The files the build made for the club: its music and its tracks.
  const std::filesystem::path files = std::filesystem::path(MT_CLUB_MUSIC).parent_path();
  QTemporaryDir folder;
  std::string error;
  const auto store = club::ClubStore::Open(folder.filePath("club.sqlite").toStdString(), 1, &error);
  ASSERT_TRUE(store) << error;
  const auto clubStation = club::RadioStation::FromPlaylist(MT_CLUB_MUSIC, 4);
  ASSERT_TRUE(clubStation);
  club::LoginLimits limits;
  club::Site site{*store, limits, files.string(), club::GameServerPlace{}, clubStation.get()};
  club::ServerOptions options;
  options.port = 0;
  club::HttpServer server(options, [&](const club::Request& r) { return club::Route(r, site); });
  ASSERT_TRUE(server.Start(&error)) << error;
  std::thread runner([&] { server.Run(); });
  const QString address = QString("http://127.0.0.1:%1/").arg(server.Port());

  QNetworkAccessManager network;
  const QString listFile = folder.filePath("ZorRadio.ser");
  std::optional<bool> kept;
  FetchStationList(network, QUrl(address + "downloads/progr/cards/ZorRadio.rad"), listFile,
                   [&](bool k) { kept = k; });
  ASSERT_TRUE(WaitFor([&] { return kept.has_value(); }));
  ASSERT_TRUE(*kept);
  QFile list(listFile);
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  const QByteArray text = list.readAll();
  std::string url;
  for (const Station& station : ParseStationList(std::string_view(text.constData(), static_cast<size_t>(text.size()))))
    if (station.url.ends_with("/musik/stream")) url = station.url;
  EXPECT_EQ(url, (address + "musik/stream").toStdString());

  AudioStream stream;
  std::optional<bool> loaded;
  stream.onLoaded = [&](bool ok) { loaded = ok; };
  ASSERT_TRUE(stream.Open(QString::fromStdString(url), 30));
  stream.Play();
  ASSERT_TRUE(WaitFor([&] { return loaded.has_value(); })) << url;
  EXPECT_TRUE(*loaded);
  EXPECT_TRUE(stream.Playing());

  // A second of 44.1 kHz sound, as the radio would play it.
  constexpr qint64 kSecond = 44100 * 2;
  bool failed = false;
  EXPECT_GE(test::DecodedBytes(QString::fromStdString(url), kSecond, &failed), kSecond);
  EXPECT_FALSE(failed);

  server.Stop();
  runner.join();
}

}  // namespace
}  // namespace mt
