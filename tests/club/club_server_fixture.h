#pragma once
// The club's own server run inside the test on loopback, over a fresh
// SQLite file of its own, for the program's requests and windows to talk to.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "club/club_records.h"
#include "server/http_server.h"
#include "server/routes.h"
#include "server/tour_game_server.h"

namespace mt::test {

class InProcessClubServer {
 public:
  InProcessClubServer() {
    static int made = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("club-server-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::create_directories(folder_);
    std::string error;
    store_ = club::ClubStore::Open((folder_ / "club.sqlite").string(), 2, &error);
    EXPECT_TRUE(store_) << error;
    site_.emplace(club::Site{*store_, limits_, "", club::GameServerPlace{}});
    club::ServerOptions options;
    options.port = 0;
    options.threads = 2;
    server_.emplace(options, [this](const club::Request& r) { return club::Route(r, *site_); });
    EXPECT_TRUE(server_->Start(&error)) << error;
    runner_ = std::thread([this] { server_->Run(); });
  }
  ~InProcessClubServer() {
    if (game_) game_->Stop();
    server_->Stop();
    runner_.join();
    std::filesystem::remove_all(folder_);
  }
  InProcessClubServer(const InProcessClubServer&) = delete;
  InProcessClubServer& operator=(const InProcessClubServer&) = delete;

  // Ends in '/', as the program's club address does.
  QString Address() const { return QString("http://127.0.0.1:%1/").arg(server_->Port()); }
  club::ClubStore& Store() { return *store_; }
  // The tournament's game server for table 1 on this club, at `basePort` + 1,
  // which the tables answer names from now on. Call it before any request.
  bool ServeTableOne(unsigned short basePort) {
    site_->game.port = basePort;
    club::GameServerOptions options;
    options.address = "127.0.0.1";
    options.basePort = basePort;
    options.tables = {1, 1};
    game_ = std::make_unique<club::TourGameServer>(*store_, options);
    std::string error;
    const bool started = game_->Start(&error);
    EXPECT_TRUE(started) << error;
    return started;
  }
  // A folder of the test's own, removed with the server.
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<club::ClubStore> store_;
  club::LoginLimits limits_;
  std::optional<club::Site> site_;
  std::optional<club::HttpServer> server_;
  std::thread runner_;
  std::unique_ptr<club::TourGameServer> game_;
};

// A member's account as the account page fills it in, with the password
// "secret1", ready to be created.
inline TZorUser NewMember(const std::string& nick, const std::string& city = "Moscow") {
  TZorUser member;
  member.nick = nick;
  member.pw = "secret1";
  member.city = city;
  member.eMail = nick + "@club.ru";
  member.dateR = "13.12.2026";
  return member;
}

// A picture of one colour saved as a JPEG of this size.
inline std::string JpegOfSize(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPG");
  return bytes.toStdString();
}

}  // namespace mt::test
