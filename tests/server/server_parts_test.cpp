// The club server's plain parts: forms, answers, the JPEG size, the members'
// and passports' field rules, the chat's filter, the news page's text and
// the log-in limits.

#include <gtest/gtest.h>

#include "server/answers.h"
#include "server/chat_filter.h"
#include "server/form_fields.h"
#include "server/jpeg_size.h"
#include "server/login_limits.h"
#include "server/member_checks.h"
#include "server/news_page.h"

namespace mt::club {
namespace {

TEST(FormFields, DecodesWhatClientsSend) {
  struct Case {
    const char* body;
    const char* name;
    std::optional<std::string> value;
  };
  const Case cases[] = {
      {"nick=Boris&pw=abc", "pw", "abc"},
      {"about=a%26b%3Dc%2Bd", "about", "a&b=c+d"},
      {"city=New+York", "city", "New York"},
      {"city=%CC%EE%F1%EA%E2%E0", "city", "\xCC\xEE\xF1\xEA\xE2\xE0"},
      {"city=\xCC\xEE\xF1", "city", "\xCC\xEE\xF1"},  // raw code page 1251 bytes
      {"x=100%", "x", "100%"},
      {"x=%4", "x", "%4"},
      {"x=%zz", "x", "%zz"},
      {"label0", "label0", ""},
      {"a=1&&a=2", "a", "2"},
      {"=v&b=1", "b", "1"},
      {"nick=Boris", "pw", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FormFields::Parse(c.body).Get(c.name), c.value) << c.body;
  const FormFields seats = FormFields::Parse("gid=67&client3on2=0");
  ASSERT_TRUE(seats.WithPrefix("client3on"));
  EXPECT_EQ(seats.WithPrefix("client3on")->first, "client3on2");
  EXPECT_FALSE(seats.WithPrefix("readclient"));
}

TEST(Answers, RecordsKeepEveryFieldOneWordAndNeverEmpty) {
  EXPECT_EQ(Record({"Moscow", "", "New York", "a$b*c"}), "$Moscow # New_York a_b_c$");
  EXPECT_EQ(RecordList({{"1", "Anna"}, {"2", "Boris"}}), "$1 Anna*$2 Boris*");
  EXPECT_EQ(RecordList({}), "");
  EXPECT_EQ(NumberAnswer(-1), "$-1$");
  struct Real {
    double value;
    const char* text;
  };
  for (const Real& r : {Real{0.000001, "0"}, Real{-0.000009, "0"}, Real{12.5, "12.5"}, Real{3, "3"},
                        Real{-1.25, "-1.25"}, Real{0.00002, "0.00002"}})
    EXPECT_EQ(RealText(r.value), r.text) << r.value;
}

// A JPEG that is only its header: start, one frame header, end.
std::string JpegHeader(unsigned char frameMarker, int width, int height) {
  std::string b = "\xFF\xD8";
  b += std::string("\xFF\xE0\x00\x04\x00\x00", 6);  // an application segment to step over
  b += '\xFF';
  b += static_cast<char>(frameMarker);
  b += std::string("\x00\x11\x08", 3);
  b += static_cast<char>(height >> 8);
  b += static_cast<char>(height & 255);
  b += static_cast<char>(width >> 8);
  b += static_cast<char>(width & 255);
  b += std::string(12, '\0');
  b += "\xFF\xD9";
  return b;
}

TEST(JpegSize, ReadsTheFrameHeaderAndRefusesWhatIsNoJpeg) {
  EXPECT_EQ(JpegSize(JpegHeader(0xC0, 200, 250)), std::make_pair(200, 250));
  EXPECT_EQ(JpegSize(JpegHeader(0xC2, 200, 251)), std::make_pair(200, 251)) << "progressive";
  EXPECT_FALSE(JpegSize(JpegHeader(0xC4, 200, 250))) << "a table is no frame";
  EXPECT_FALSE(JpegSize("GIF89a"));
  EXPECT_FALSE(JpegSize(""));
  const std::string whole = JpegHeader(0xC0, 200, 250);
  for (std::size_t cut = 0; cut < 14; ++cut) EXPECT_FALSE(JpegSize(whole.substr(0, cut))) << cut;
  std::string lying = whole;
  lying[4] = '\x7F';  // a segment longer than the file
  EXPECT_FALSE(JpegSize(lying));
}

TEST(MemberChecks, FollowTheAccountPagesLamps) {
  struct Case {
    bool (*check)(std::string_view);
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {ValidNick, "Boris", true},           {ValidNick, "B", false},
      {ValidNick, "abcdefghijkl", true},    {ValidNick, "abcdefghijklm", false},
      {ValidNick, "\xDF\xED", false},       {ValidNick, "a b", false},
      {ValidNick, "x'; DROP", false},       {ValidNick, "a/../b", false},
      {ValidNick, "Bo_ris.(1)!", true},     {ValidPassword, "abc", false},
      {ValidPassword, "abcd", true},        {ValidCity, "\xCC\xEE\xF1\xEA\xE2\xE0", true},
      {ValidCity, "Sonora", true},          {ValidCity, "abcdefghijklmnop", false},
      {ValidEmail, "a@b.c", true},          {ValidEmail, "@bc.d", false},
      {ValidEmail, "abc@", false},          {ValidEmail, "abc", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.check(c.text), c.valid) << c.text;
}

TEST(MemberChecks, APassportTakesCyrillicAndASingleCharacter) {
  struct Case {
    bool (*check)(std::string_view);
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {ValidPassportNick, "B", true},
      {ValidPassportNick, "\xC1\xEE\xF0\xE8\xF1", true},
      {ValidPassportNick, "\xA8\xB8", true},
      {ValidPassportNick, "abcdefghijkl", true},
      {ValidPassportNick, "abcdefghijklm", false},
      {ValidPassportNick, "", false},
      {ValidPassportNick, "a b", false},
      {ValidPassportNick, "x'--", false},
      {ValidPassportNick, "a;b", false},
      {ValidPassportNick, "a\x98", false},
      {ValidPassportCity, "abcdefghijklmno", true},
      {ValidPassportCity, "abcdefghijklmnop", false},
      {ValidPassportCity, "\xCC\xEE\xF1\xEA\xE2\xE0", true},
      {ValidPassportCity, "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.check(c.text), c.valid) << c.text;
}

TEST(ChatFilter, KeepsTheClubsCharactersAndTheStampsColon) {
  // Every byte: what the text keeps, and the stamp keeps ':' besides.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || b >= 0xC0 ||
                      b == 0xA8 || b == 0xB8 || std::string_view("!(),-.@_").find(c) != std::string_view::npos;
    EXPECT_EQ(ChatText(std::string(1, c)), kept ? std::string(1, c) : "_") << b;
    EXPECT_EQ(ChatStamp(std::string(1, c)), kept || c == ':' ? std::string(1, c) : "_") << b;
  }
  EXPECT_EQ(ChatText("Hi, <b>all</b>: 'x'"), "Hi,__b_all__b____x_");
  EXPECT_EQ(ChatStamp("12:30 13.12.2026"), "12:30_13.12.2026");
}

TEST(NewsPage, EscapesItsItemsAndHoldsOneMark) {
  EXPECT_EQ(HtmlText("a<b>&\"c\"'d' ZorNewsZorNew"), "a&lt;b&gt;&amp;&quot;c&quot;&#39;d&#39; &#90;orNewsZorNew");
  EXPECT_NE(NewsPage({}).find("ZorNews00000"), std::string::npos);
  const std::string page = NewsPage({{42, "2026-12-13", "Big <news>"}, {41, "2026-12-12", "older"}});
  EXPECT_NE(page.find("ZorNews00042"), std::string::npos);
  EXPECT_NE(page.find("Big &lt;news&gt;"), std::string::npos);
  EXPECT_LT(page.find("Big"), page.find("older"));
}

TEST(LoginLimits, HoldBackAnAddressOrANickAfterTooManyFailuresForAWhile) {
  using namespace std::chrono_literals;
  LoginLimits limits(3, 60s);
  const auto t0 = LoginLimits::Clock::time_point{} + 1h;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(limits.Allowed("10.0.0.1", "Boris", t0));
    limits.Failed("10.0.0.1", "Boris", t0 + std::chrono::seconds(i));
  }
  EXPECT_FALSE(limits.Allowed("10.0.0.1", "Anna", t0 + 5s)) << "the address";
  EXPECT_FALSE(limits.Allowed("10.0.0.2", "Boris", t0 + 5s)) << "the nick";
  EXPECT_TRUE(limits.Allowed("10.0.0.2", "Anna", t0 + 5s));
  EXPECT_TRUE(limits.Allowed("10.0.0.1", "Boris", t0 + 61s)) << "the first failure has gone by";
}

}  // namespace
}  // namespace mt::club
