#include "netplay/session_records.h"

#include <gtest/gtest.h>

namespace mt::net {
namespace {

TEST(JoinRequests, CarryGameVersionKeywordAndTheFirstSixBytesOfTheName) {
  const struct {
    std::string_view name;
    std::string_view bytes;
  } cases[] = {
      {"Mr.X", "zor6725connect1Mr.X  "},
      {"Alexander", "zor6725connect1Alexan"},
      {"\xC8\xE2\xE0\xED", "zor6725connect1\xC8\xE2\xE0\xED  "},  // Иван
      {"", "zor6725connect1      "},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> bytes = EncodeJoinRequest({std::string(c.name)});
    ASSERT_TRUE(bytes) << c.name;
    EXPECT_EQ(*bytes, c.bytes);
    EXPECT_EQ(bytes->size(), kJoinLength);
    const Decoded<JoinRequest> decoded = DecodeJoinRequest(*bytes);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded->name, NetName(c.name));
  }
  EXPECT_FALSE(EncodeJoinRequest({"a\nb"}));
}

TEST(JoinRequests, OfAnotherGameOrVersionAreRefusedSayingWhatDiffers) {
  const struct {
    std::string_view bytes;
    std::string_view reason;
  } cases[] = {
      {"zor6825connect1Mr.X  ", "game \"68\""},
      {"zor6x25connect1Mr.X  ", "game \"6x\""},
      {"zor6724connect1Mr.X  ", "version \"24\""},
      {"zor6725connect2Mr.X  ", "without \"connect1\""},
      {"zor6725connect1Mr.X ", "21 bytes"},
      {"zor6725connect1Mr.X   ", "21 bytes"},
      {"zar6725connect1Mr.X  ", "starts with \"zor\""},
      {std::string_view("zor6725connect1Mr.X\0 ", 21), "control bytes"},
  };
  for (const auto& c : cases) {
    const Decoded<JoinRequest> decoded = DecodeJoinRequest(c.bytes);
    ASSERT_FALSE(decoded) << c.bytes;
    EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << c.bytes << ": " << decoded.error;
  }
}

TEST(HostAnswers, AcceptanceAndTableUpdateHaveTheirExactBytesBothWays) {
  const SeatNameList names{"Host", "Guest1", "PC    "};
  const std::string fixed = "Host  Guest1PC    ";
  for (const int seat : {2, 3}) {
    const std::optional<std::string> bytes = EncodeAcceptance({seat, names});
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, "connect2+" + std::to_string(seat) + fixed);
    EXPECT_EQ(bytes->size(), kAcceptanceLength);
    const Decoded<Acceptance> decoded = DecodeAcceptance(*bytes);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded, (Acceptance{seat, {"Host  ", "Guest1", "PC    "}}));
  }
  const std::optional<std::string> update = EncodeTableUpdate({names});
  ASSERT_TRUE(update);
  EXPECT_EQ(*update, "connect3+" + fixed);
  EXPECT_EQ(update->size(), kTableUpdateLength);
  const Decoded<TableUpdate> decoded = DecodeTableUpdate(*update);
  ASSERT_TRUE(decoded) << decoded.error;
  EXPECT_EQ(decoded->names, (SeatNameList{"Host  ", "Guest1", "PC    "}));
}

TEST(HostAnswers, BadSeatsNamesAndLengthsAreRefused) {
  for (const int seat : {0, 1, 4}) EXPECT_FALSE(EncodeAcceptance({seat, {"a", "b", "c"}})) << seat;
  EXPECT_FALSE(EncodeAcceptance({2, {"a", "b\x01", "c"}}));
  EXPECT_FALSE(EncodeTableUpdate({{"a\t", "b", "c"}}));

  const struct {
    std::string_view bytes;
    std::string_view reason;
    bool acceptance;
  } cases[] = {
      {"connect2+1Host  Guest1PC    ", "seat '1'", true},
      {"connect2+4Host  Guest1PC    ", "seat '4'", true},
      {"connect2+2Host  Guest1PC   ", "28 bytes", true},
      {"connect3+2Host  Guest1PC    ", "starts with \"connect2+\"", true},
      {std::string_view("connect2+2Host  Gue\rt1PC    ", 28), "seat 2", true},
      {"connect3+Host  Guest1PC     ", "27 bytes", false},
      {"connect2+Host  Guest1PC    ", "starts with \"connect3+\"", false},
      {std::string_view("connect3+Host  Guest1PC   \x1F", 27), "seat 3", false},
  };
  for (const auto& c : cases) {
    const std::string error = c.acceptance ? DecodeAcceptance(c.bytes).error : DecodeTableUpdate(c.bytes).error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.bytes << ": " << error;
  }
}

}  // namespace
}  // namespace mt::net
