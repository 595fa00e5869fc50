// The club's news: the operator's command adds an item, the page shows the
// latest ones under the newest number, on each engine.

#include <gtest/gtest.h>

#include "server/admin.h"
#include "tests/server/club_server_fixture.h"

namespace mt::club {
namespace {

class NewsTest : public test::ClubServerFixture {
 protected:
  int AddNews(const std::string& text) {
    std::vector<std::string> words{"admin", "--db", db, "news", text};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return RunAdmin(static_cast<int>(argv.size()), argv.data());
  }
  std::string Page() {
    const test::HttpResult page = test::Get(port, "/club/news.html");
    EXPECT_EQ(page.status, 200);
    return page.body;
  }
};

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_P(NewsTest, ThePageHoldsTheNewestNumberAndTheLatestItemsEscaped) {
  EXPECT_EQ(Count(Page(), "ZorNews00000"), 1u) << "before any news";
  ASSERT_EQ(AddNews("Tournament <b>tonight</b> & \"prizes\" \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB7 ZorNews99999"), 0);
  const std::string page = Page();
  EXPECT_EQ(Count(page, "ZorNews"), 1u) << "an item cannot forge the mark";
  EXPECT_EQ(Count(page, "ZorNews00001"), 1u);
  EXPECT_EQ(Count(page,
                  "Tournament &lt;b&gt;tonight&lt;/b&gt; &amp; &quot;prizes&quot; \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB7 "
                  "&#90;orNews99999"),
            1u);
  EXPECT_EQ(Count(page, "<b>"), 0u);
}

TEST_P(NewsTest, ThePageShowsTheTenNewestNewestFirst) {
  for (int i = 1; i <= 12; ++i) ASSERT_EQ(AddNews("item" + std::to_string(i) + "."), 0);
  const std::string page = Page();
  EXPECT_EQ(Count(page, "ZorNews00012"), 1u);
  EXPECT_EQ(Count(page, "<div class=\"news\">"), 10u);
  EXPECT_EQ(Count(page, "item1."), 0u);
  EXPECT_EQ(Count(page, "item2."), 0u);
  EXPECT_LT(page.find("item12."), page.find("item3."));
}

TEST_P(NewsTest, TheCommandRefusesAnEmptyTextOrOneThatIsNoUtf8) {
  EXPECT_EQ(AddNews(""), 2);
  EXPECT_EQ(AddNews("caf\xE9"), 2);
  EXPECT_EQ(Count(Page(), "ZorNews00000"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Engines, NewsTest, ::testing::ValuesIn(test::Engines()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mt::club
