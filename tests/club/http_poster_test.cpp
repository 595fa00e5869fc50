// The club's requests over HTTP, against a server on loopback.

#include "club/http_poster.h"

#include <gtest/gtest.h>

#include "tests/support/test_http_server.h"
#include "util/program_folder.h"

namespace mt {
namespace {

using test::TestHttpServer;

TEST(HttpClubPoster, PostsTheFormPercentEncodedWithTheClubsAgent) {
  TestHttpServer server;
  server.Serve("/club/account", {200, "$Sonora Mexico 3-019 W ana@x.mx 01.01.2020 xxx xxx xxx 3 0 0$"});
  HttpClubPoster poster(server.Url("/"));
  const auto member = LogIn(poster, "\xC0\xED\xFF", "a&b=c+d%");
  ASSERT_TRUE(member);
  EXPECT_EQ(member->city, "Sonora");
  EXPECT_EQ(server.lastMethod, "POST");
  EXPECT_EQ(server.lastPath, "/club/account");
  EXPECT_EQ(server.lastUserAgent, "ZorSpecAccess");
  EXPECT_EQ(server.lastBody, "nick=%C0%ED%FF&pw=a%26b%3Dc%2Bd%25&label0=0");
}

TEST(HttpClubPoster, FetchesWithTheOrdinaryAgent) {
  TestHttpServer server;
  const QByteArray jpeg("\xFF\xD8\xFF\xE0picture", 11);
  server.Serve("/photos/Ann.jpg", {200, jpeg});
  HttpClubPoster poster(server.Url("/"));
  EXPECT_EQ(DownloadPhoto(poster, "Ann"), jpeg.toStdString());
  EXPECT_EQ(server.lastMethod, "GET");
  EXPECT_NE(server.lastUserAgent, "ZorSpecAccess");
}

TEST(HttpClubPoster, GivesNothingForAFailedRequest) {
  TestHttpServer server;
  server.Serve("/club/account", {500, "ok"});
  HttpClubPoster poster(server.Url("/"));
  EXPECT_EQ(poster.Post(kAccountScriptPath, {{"label1", "0"}}), std::nullopt);
  EXPECT_EQ(poster.Get("photos/nobody.jpg"), std::nullopt);
  EXPECT_EQ(server.paths.size(), 2);

  HttpClubPoster nowhere{QString()};
  EXPECT_EQ(nowhere.Post(kAccountScriptPath, {{"label1", "0"}}), std::nullopt);
  EXPECT_EQ(nowhere.Get("photos/nobody.jpg"), std::nullopt);
  EXPECT_EQ(server.paths.size(), 2);
}

TEST(AccountFilePathHere, IsAboveTheFolderOfThePlayersFiles) {
  UseProgramFolder("/tmp/games/mervolina/");
  const std::string path = AccountFilePathHere();
  UseProgramFolder(ExecutableFolder());
  EXPECT_EQ(path, "/tmp/games/ZorUser.zor");
}

}  // namespace
}  // namespace mt
