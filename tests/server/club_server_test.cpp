// The club server's account script, files and limits over real HTTP on
// loopback, on each engine.

#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include <boost/asio.hpp>

#include "tests/server/club_server_fixture.h"

namespace mt::club {
namespace {

using test::Form;
using test::Get;
using test::Post;

// A JPEG's header with the given size: all the server looks at.
std::string Jpeg(int width, int height) {
  std::string b = "\xFF\xD8\xFF\xC0";
  b += std::string("\x00\x11\x08", 3);
  for (const int v : {height, width}) {
    b += static_cast<char>(v >> 8);
    b += static_cast<char>(v & 255);
  }
  b += std::string(12, '\x01');
  return b + "\xFF\xD9";
}

class ClubServerTest : public test::ClubServerFixture {
 protected:
  std::string Send(const std::string& from, const std::string& pw, const std::string& to, const std::string& amount) {
    return Account({{"nick", from}, {"pw", pw}, {"labelzorsend", "0"}, {"to", to}, {"R04", amount}});
  }
};

TEST_P(ClubServerTest, AccountsAreCreatedOnceAndLogInWithTheirPassword) {
  EXPECT_EQ(Create("Boris", "secret1"), "ok");
  EXPECT_EQ(Create("boris", "other1"), "is") << "a nick is one whatever its case";
  EXPECT_EQ(Account({{"label1", "0"}}), "$1$");
  EXPECT_EQ(Account({{"nick", "Boris"}, {"pw", "secret1"}, {"label0", "0"}}),
            "$Moscow Russia 1-001 W a@b.ru 13.12.2026 xxx xxx xxx 0 0 0$")
      << "the balance a new account asked for is not given";
  EXPECT_EQ(Account({{"nick", "Boris"}, {"pw", "secret2"}, {"label0", "0"}}), "no");
  EXPECT_EQ(Account({{"nick", "Nobody"}, {"pw", "secret1"}, {"label0", "0"}}), "no");
  // A city or an e-mail with "no" in it is just a member's data.
  EXPECT_EQ(Create("Sonora", "pass1", "Sonora"), "ok");
  EXPECT_EQ(Account({{"nick", "Sonora"}, {"pw", "pass1"}, {"label0", "0"}}).substr(0, 8), "$Sonora ");
}

TEST_P(ClubServerTest, ACreateWithABadFieldIsRefusedAndNothingIsStored) {
  for (const auto& [nick, pw, city] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
           {"B", "secret1", "Moscow"},
           {"abcdefghijklm", "secret1", "Moscow"},
           {"x';DROP TABLE members;--", "secret1", "Moscow"},
           {"Boris", "abc", "Moscow"},
           {"Boris", "secret1", "M'); DELETE FROM members;--"}})
    EXPECT_EQ(Create(nick, pw, city), "fail") << nick << " " << pw << " " << city;
  EXPECT_EQ(Account({{"label1", "0"}}), "$0$");
}

TEST_P(ClubServerTest, TheCommandIsToldByItsFieldsInTheirOrder) {
  ASSERT_EQ(Create("Boris", "secret1"), "ok");
  GameResults seeded;
  seeded.kon = 40;
  seeded.best = 17;
  seeded.rating = 0.5;
  seeded.sessions = 2;
  seeded.score = 12;
  ASSERT_TRUE(store->SaveResults("Boris", seeded));
  // The old write of results carries the top ten's and the place's fields
  // too; results change only by the club game now.
  const test::Fields oldWrite{{"nick", "Boris"},      {"pw", "secret1"},    {"crdmerv3kon", "99"},
                              {"crdmerv3best", "99"}, {"crdmerv3rating", "9"}, {"crdmerv3ses", "9"},
                              {"crdmerv3konl", "0"},  {"crdmerv3score", "99"}, {"crdmerv3R1", "0"},
                              {"crdmerv3R2", "#"}};
  EXPECT_EQ(Account(oldWrite), "fail");
  EXPECT_EQ(Account({{"nick", "Boris"}, {"pw", "secret1"}, {"crdmerv3best", "0"}}), "$40 17 0.5 2 0 12 0 #$");
  EXPECT_EQ(Account({{"nick", "Boris"}, {"pw", "wrong1"}, {"crdmerv3best", "0"}}), "no");
  EXPECT_EQ(Account({{"crdmerv3kon", "0"}}), "$1 Boris Moscow Russia 1-001 W 0.5*");
  EXPECT_EQ(Account({{"crdmerv3rating", "0.25"}}), "$2$");
  EXPECT_EQ(Account({{"crdmerv3rating", "0.75"}}), "$1$");
  EXPECT_EQ(Account({{"whatever", "1"}}), "fail");

  // The club game's commands come before the old write, a log-in before them.
  test::Fields start = oldWrite;
  start.emplace_back("crdmerv3start", "0");
  EXPECT_EQ(Account(start), "$1$");
  test::Fields end = oldWrite;
  end.emplace_back("crdmerv3end", "1");
  end.emplace_back("crdmerv3balance", "0");
  EXPECT_EQ(Account(end).substr(0, 4), "$42 ");
  EXPECT_EQ(Account({{"nick", "Boris"}, {"pw", "secret1"}, {"label0", "0"}, {"crdmerv3start", "0"}}).substr(0, 8),
            "$Moscow ");
  EXPECT_EQ(store->Results("Boris")->kon, 42) << "the log-in started no game";
}

TEST_P(ClubServerTest, AProfileIsSavedOnlyWithThePasswordAndComesBackWhole) {
  ASSERT_EQ(Create("Boris", "secret1"), "ok");
  const std::string tricky = "'); DROP TABLE members; -- a&b=c+d";
  const auto save = [&](const std::string& pw) {
    return Account({{"nick", "Boris"}, {"pw", pw}, {"labelinfosave", "0"}, {"namei", "Boris"}, {"name2", ""},
                    {"about", tricky}, {"telephone", "+7 123"}, {"emailo", "b@x.ru"}, {"website", "w.ru"},
                    {"skype", "bs"}, {"ok", "o"}, {"vk", "v"}, {"telegram", "t$~x"}, {"facebook", "f"},
                    {"twitter", "tw"}, {"instagramm", "i"}, {"youtube", "y"}});
  };
  EXPECT_EQ(save("wrong1"), "no");
  EXPECT_EQ(Account({{"nick", "Boris"}, {"labelinforead", "0"}}), "$~~~~~~~~~~~~~$") << "unchanged";
  EXPECT_EQ(save("secret1"), "ok");
  EXPECT_EQ(Account({{"nick", "Boris"}, {"labelinforead", "0"}}),
            "$Boris~~" + tricky + "~+7 123~b@x.ru~w.ru~bs~o~v~t  x~f~tw~i~y$");
  EXPECT_EQ(Account({{"nick", "Nobody"}, {"labelinforead", "0"}}), "no");
  EXPECT_EQ(Account({{"label1", "0"}}), "$1$") << "the table is still there";
}

TEST_P(ClubServerTest, ZorsMoveOnlyBetweenMembersAndNeverBelowZero) {
  ASSERT_EQ(Create("Anna", "secret1"), "ok");
  ASSERT_EQ(Create("Boris", "secret2"), "ok");
  EXPECT_EQ(Account({{"nick", "Anna"}, {"labelzorsave", "0"}, {"R04", "1000"}}), "no") << "no refill by the client";
  ASSERT_TRUE(store->AddZors("Anna", 50));
  EXPECT_EQ(Send("Anna", "secret1", "Boris", "51"), "short");
  EXPECT_EQ(Send("Anna", "secret1", "Nobody", "5"), "unknown");
  EXPECT_EQ(Send("Anna", "wrong1", "Boris", "5"), "no");
  EXPECT_EQ(Send("Anna", "secret1", "Boris", "0"), "fail");
  EXPECT_EQ(Send("Anna", "secret1", "Boris", "-5"), "fail");
  EXPECT_EQ(Send("Anna", "secret1", "Anna", "5"), "fail");
  EXPECT_EQ(Balance("Anna"), "$50$");
  EXPECT_EQ(Send("Anna", "secret1", "Boris", "50"), "ok") << "exactly the balance";
  EXPECT_EQ(Balance("Anna"), "$0$");
  EXPECT_EQ(Balance("Boris"), "$50$");
  EXPECT_EQ(Balance("Nobody"), "no");
}

TEST_P(ClubServerTest, TwoTransfersRacingOnOneBalanceCannotBothPass) {
  ASSERT_EQ(Create("Anna", "secret1"), "ok");
  ASSERT_EQ(Create("Boris", "secret2"), "ok");
  ASSERT_EQ(Create("Vera", "secret3"), "ok");
  for (int round = 0; round < 5; ++round) {
    ASSERT_TRUE(store->AddZors("Anna", 30));
    std::string first, second;
    std::thread a([&] { first = Send("Anna", "secret1", "Boris", "30"); });
    std::thread b([&] { second = Send("Anna", "secret1", "Vera", "30"); });
    a.join();
    b.join();
    EXPECT_EQ((first == "ok") + (second == "ok"), 1) << first << " " << second;
    EXPECT_EQ((first == "short") + (second == "short"), 1) << first << " " << second;
  }
  EXPECT_EQ(Balance("Anna"), "$0$");
  EXPECT_EQ(store->Zors("Boris").value() + store->Zors("Vera").value(), 150);
}

TEST_P(ClubServerTest, AFloodOfLogInsIsHeldBackEvenWithTheRightPassword) {
  ASSERT_EQ(Create("Boris", "secret1"), "ok");
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Account({{"nick", "Boris"}, {"pw", "guess" + std::to_string(i)}, {"label0", "0"}}), "no");
  EXPECT_EQ(Account({{"nick", "Boris"}, {"pw", "secret1"}, {"label0", "0"}}), "no");
}

TEST_P(ClubServerTest, APhotoGoesUpWithThePasswordAtItsOneSize) {
  ASSERT_EQ(Create("Boris", "secret1"), "ok");
  const auto upload = [&](const std::string& pw, const std::string& photo) {
    return Post(port, "/club/photo", Form({{"nick", "Boris"}, {"pw", pw}, {"photo", photo}})).body;
  };
  EXPECT_EQ(upload("wrong1", Jpeg(200, 250)), "no");
  EXPECT_EQ(upload("secret1", Jpeg(200, 251)), "fail");
  EXPECT_EQ(upload("secret1", "GIF89a"), "fail");
  EXPECT_EQ(Get(port, "/photos/Boris.jpg").status, 404);
  EXPECT_EQ(upload("secret1", Jpeg(200, 250)), "ok");
  const test::HttpResult photo = Get(port, "/photos/Boris.jpg");
  EXPECT_EQ(photo.status, 200);
  EXPECT_EQ(photo.body, Jpeg(200, 250));
  EXPECT_EQ(Get(port, "/photos/..%2Fclub.jpg").status, 404);
}

TEST_P(ClubServerTest, OversizedBodiesAndStalledClientsAreCutOff) {
  EXPECT_EQ(Post(port, "/club/account", "about=" + std::string(kFormLimit, 'x')).status, 413);
  EXPECT_EQ(Post(port, "/club/photo", "photo=" + std::string(kPhotoLimit, 'x')).status, 413);
  // A client that sends half a header and waits is closed by the server.
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket socket(io);
  socket.connect({boost::asio::ip::make_address("127.0.0.1"), port});
  boost::asio::write(socket, boost::asio::buffer(std::string("POST /club/account HTTP/1.1\r\nHost: x\r\n")));
  const auto start = std::chrono::steady_clock::now();
  char byte;
  boost::system::error_code ec;
  socket.read_some(boost::asio::buffer(&byte, 1), ec);
  EXPECT_TRUE(ec) << "the stalled connection was closed";
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // Meanwhile others were served.
  EXPECT_EQ(Account({{"label1", "0"}}), "$0$");
}

TEST_P(ClubServerTest, ServesItsFilesAndTheCallersAddressButNothingOutsideThem) {
  std::filesystem::create_directories(folder / "downloads");
  std::ofstream(folder / "club" / "config.txt") << "AccPath~x#";
  std::ofstream(folder / "downloads" / "ZorCards06A.dll") << "library";
  EXPECT_EQ(Get(port, "/club/config.txt").body, "AccPath~x#");
  EXPECT_EQ(Get(port, "/downloads/progr/cards/ZorCards06A.dll").body, "library");
  EXPECT_EQ(Get(port, "/downloads/progr/cards/..%2Fclub.sqlite").status, 404);
  EXPECT_EQ(Get(port, "/downloads/progr/cards/../../club.sqlite").status, 404);
  EXPECT_EQ(Get(port, "/get_ip").body, "127.0.0.1");
  EXPECT_EQ(Get(port, "/get_ip.php").body, "127.0.0.1") << "the program's own name for it";
  EXPECT_NE(Get(port, "/club/payment100").body.find("Zors"), std::string::npos);
  std::ofstream(folder / "club" / "payment.html") << "our page";
  EXPECT_EQ(Get(port, "/club/payment100").body, "our page");
  EXPECT_EQ(Get(port, "/nothing").status, 404);
}

INSTANTIATE_TEST_SUITE_P(Engines, ClubServerTest, ::testing::ValuesIn(test::Engines()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mt::club
