// The table a tournament game starts at: who sits at which local seat, and
// the file names of the members' pictures, whatever a nick holds.

#include "club/tour_table_clients.h"

#include <gtest/gtest.h>

#include "tests/club/fake_poster.h"

namespace mt {
namespace {

using test::FakePoster;

TEST(TourTableClients, TheMemberIsAlwaysLocalSeatThree) {
  // Own seat, then the tournament seats at local seats 1, 2 and 3.
  const std::array<std::array<int, 4>, 3> cases = {{{1, 2, 3, 1}, {2, 3, 1, 2}, {3, 1, 2, 3}}};
  for (const auto& [own, local1, local2, local3] : cases) {
    EXPECT_EQ(TourSeatAtLocal(own, 1), local1) << own;
    EXPECT_EQ(TourSeatAtLocal(own, 2), local2) << own;
    EXPECT_EQ(TourSeatAtLocal(own, 3), local3) << own;
  }
}

TEST(TourTableClients, ReadsTheSeatsInLocalOrder) {
  FakePoster poster({"$Vera 5 1 5 Russia Tula W X$", "fail", "$Anna 12 3 0.5 Ukraine Kiev W X$"});
  const TableClients clients = ReadTableClients(poster, 6, 2);
  std::vector<std::string> asked;
  for (const auto& request : poster.sent) {
    ASSERT_EQ(request.fields.size(), 3u);
    asked.push_back(request.fields[0].first + " " + request.fields[2].second);
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"readclient3 6", "readclient1 6", "readclient2 6"}));
  ASSERT_TRUE(clients[0]);
  EXPECT_EQ(clients[0]->nick, "Vera");
  EXPECT_EQ(clients[1], std::nullopt) << "a seat that could not be read";
  ASSERT_TRUE(clients[2]);
  EXPECT_EQ(clients[2]->nick, "Anna");

  FakePoster none;
  EXPECT_EQ(ReadTableClients(none, 6, 0), TableClients{});
  EXPECT_TRUE(none.sent.empty());
}

TEST(TourTableClients, APictureNameIsNeverAPath) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"Boris", "Boris.jpg"},
      {"Mr_X-2", "Mr_X-2.jpg"},
      {"../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd.jpg"},
      {"..\\boot.ini", "%2E%2E%5Cboot%2Eini.jpg"},
      {".hidden", "%2Ehidden.jpg"},
      {"a b", "a%20b.jpg"},
      {std::string("nul\0x", 5), "nul%00x.jpg"},
      {"tab\tcr\r", "tab%09cr%0D.jpg"},
      {"\xC2\xE5\xF0\xE0", "%C2%E5%F0%E0.jpg"},
      {"%41", "%2541.jpg"},
      {"A", "A.jpg"},
      {std::string(64, 'z'), std::string(64, 'z') + ".jpg"},
      {std::string(65, 'z'), std::nullopt},
      {"", std::nullopt},
      {"X", std::nullopt},
  };
  for (const auto& [nick, name] : cases) EXPECT_EQ(SeatPictureName(nick), name) << nick;
}

}  // namespace
}  // namespace mt
