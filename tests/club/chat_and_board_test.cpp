// The chat's texts, the chat and news files, and the statistics board's
// figures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "club/chat_news_files.h"
#include "club/club_polls.h"
#include "club/chat_text.h"
#include "club/stats_board.h"
#include "util/durable_file.h"

namespace mt {
namespace {

TEST(ChatText, KeepsOnlyWhatTheBoardShows) {
  struct Case {
    std::string typed;
    std::string sent;
  };
  // Blanks and characters outside letters, digits and the marks ",.-!()@_" become underscores, one
  // for one, so the length never changes; bytes above 127 pass through, and an empty text stays
  // empty.
  const Case cases[] = {
      {"Hi there?", "Hi_there_"},
      {"a,b.c-d!(e)@f_g", "a,b.c-d!(e)@f_g"},
      {"\xCF\xF0\xE8\xE2\xE5\xF2 \xA8\xB8", "\xCF\xF0\xE8\xE2\xE5\xF2_\xA8\xB8"},  // Привет Ёё
      {"$1 2*~#&=%:;\t\"'", "_1_2___________"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FilterChatText(c.typed), c.sent) << c.typed;
  // ShownChatText turns underscores back into blanks for display, so the "?" that became "_" shows
  // as a blank. The filtering therefore cannot be undone.
  EXPECT_EQ(ShownChatText(FilterChatText("Hi there?")), "Hi there ");
}

TEST(ChatText, StampHasOneFormatWithoutBlanks) {
  // Each time and date part is padded to two digits (5 becomes "05", 9 becomes "09"), and time,
  // date and name are joined by underscores; the next line shows that blanks and '$' in the name
  // also become underscores.
  EXPECT_EQ(ChatStamp(12, 5, 33, 9, 10, 2022, "Mervolina-Terna"), "12:05:33_09.10.2022_Mervolina-Terna");
  EXPECT_EQ(ChatStamp(0, 0, 0, 1, 1, 2027, "Mer vo$la"), "00:00:00_01.01.2027_Mer_vo_la");
}

class ChatNewsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name combines the run's random seed with the test's name, so separate tests never
    // share files; remove_all first clears anything left by an aborted earlier run.
    folder_ = std::filesystem::temp_directory_path() /
              ("mt-chat-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "program");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // FileAboveProgram puts the file in the parent of the program folder, which is why the next test
  // expects it directly under folder_.
  std::string Path(const char* name) const { return FileAboveProgram((folder_ / "program/").string(), name); }
  std::filesystem::path folder_;
};

TEST_F(ChatNewsFiles, AMissingChatFileIsCreatedWithOneSeen) {
  const std::string path = Path(kChatFileName);
  EXPECT_EQ(path, (folder_ / "ZorChatZor.ini").string());
  // Reading a missing file creates it with the defaults: last seen 1 and both flags off, written
  // as three CRLF-ended lines.
  EXPECT_EQ(ReadChatFile(path), (ChatFile{1, false, false}));
  EXPECT_EQ(ReadWholeFile(path, 100), "1\r\n0\r\n0\r\n");
}

TEST_F(ChatNewsFiles, ChatFileLinesAreReadStrictly) {
  struct Case {
    const char* bytes;
    ChatFile read;
  };
  // LF line ends and a missing final newline are both accepted. Each line falls back to its own
  // default when it is not exactly a number or 0/1: "1 " with a trailing blank is false, and -3
  // reads as 0 while the later lines still count. An existing empty file gives 0, not the 1 that a
  // missing file gets.
  const Case cases[] = {
      {"42\r\n1\r\n1\r\n", {42, true, true}}, {"42\n1\n0", {42, true, false}}, {"x\r\n1 \r\nyes\r\n", {0, false, false}},
      {"", {0, false, false}},                {"-3\r\n0\r\n1\r\n", {0, false, true}},
  };
  const std::string path = Path(kChatFileName);
  for (const Case& c : cases) {
    ASSERT_TRUE(ReplaceFile(path, c.bytes));
    EXPECT_EQ(ReadChatFile(path), c.read) << c.bytes;
  }
  ASSERT_TRUE(SaveChatFile(path, {77, true, false}));
  EXPECT_EQ(ReadChatFile(path), (ChatFile{77, true, false}));
}

TEST_F(ChatNewsFiles, NewsNumberFromFileAndPage) {
  const std::string path = Path(kNewsFileName);
  // A missing news file reads as 0, and so does one whose text is not a number.
  EXPECT_EQ(ReadNewsFile(path), 0);
  ASSERT_TRUE(SaveNewsFile(path, 41));
  EXPECT_EQ(ReadNewsFile(path), 41);
  ASSERT_TRUE(ReplaceFile(path, "forty\r\n"));
  EXPECT_EQ(ReadNewsFile(path), 0);

  struct Case {
    const char* page;
    std::int64_t number;
  };
  // Only the key followed by exactly five digits counts, and the first such occurrence wins, so 42
  // is read although 99 follows. Four digits, a non-digit among the five, or digits without the
  // key all give 0. Bytes before the key do not prevent a match.
  const Case cases[] = {{"<p>ZorNews00042</p> ZorNews00099", 42},
                        {"ZorNews0004", 0},
                        {"ZorNews0x042", 0},
                        {"no key here 00042", 0},
                        {"\xEF\xBB\xBFZorNews12345", 12345}};
  for (const Case& c : cases) EXPECT_EQ(NewsNumberInPage(c.page), c.number) << c.page;
}

TEST(StatsBoard, IqAndShortFigures) {
  // The expected values follow 100 * second / (first + second), rounded half to even: 10 of 40
  // gives 25, and 1 of 3 gives 33.3, which becomes 33. When both figures are zero the result is 0
  // rather than a division by zero.
  EXPECT_EQ(DynamicIq(30, 10), 25);
  EXPECT_EQ(DynamicIq(0, 0), 0);
  EXPECT_EQ(DynamicIq(1, 1), 50);
  EXPECT_EQ(DynamicIq(7, 1), 12);   // 12.5 goes to the even 12
  EXPECT_EQ(DynamicIq(5, 3), 38);   // 37.5 goes to the even 38
  EXPECT_EQ(DynamicIq(2, 1), 33);
  struct Case {
    std::int64_t value;
    BoardFigure figure;
  };
  // ShortFigure truncates rather than rounds: 1500 gives "1" K, and 999'999 gives "999" K, not "1"
  // M. Values under 1000, including 0 and negatives, get no suffix letter (0). Three billion needs
  // a 64-bit value and gives "3" G.
  const Case cases[] = {{999, {"999", 0}},          {1500, {"1", 'K'}},        {2'500'000, {"2", 'M'}},
                        {999'999, {"999", 'K'}},   {3'000'000'000, {"3", 'G'}}, {-7, {"-7", 0}},
                        {0, {"0", 0}}};
  for (const Case& c : cases) EXPECT_EQ(ShortFigure(c.value), c.figure) << c.value;
}

TEST(ClubPolls, NewsEveryThirdTickOnTheMenuChatEveryNinetieth) {
  PollCounters counters;
  int news = 0, chat = 0;
  // With fresh counters, the menu showing and nothing waiting, news comes due every third tick and
  // chat every ninetieth.
  for (int tick = 0; tick < 180; ++tick) {
    const PollsDue due = PollTick(counters, false, false, true);
    news += due.news;
    chat += due.chat;
  }
  EXPECT_EQ(news, 59);  // ticks 3, 6, ..., 177
  EXPECT_EQ(chat, 1);   // tick 90; the next is due at 180

  struct Case {
    const char* what;
    bool newsWaiting, chatWaiting, menuShowing;
    PollsDue due;
  };
  // When no game is on the table, the menu is not showing: that suppresses the news check but not
  // the chat check. A siren already waiting suppresses its own check.
  const Case cases[] = {
      {"both due", false, false, true, {true, true}},
      {"a game on the table", false, false, false, {false, true}},
      {"sirens on", true, true, true, {false, false}},
  };
  for (const Case& c : cases) {
    // Counters already at their periods make both checks due on this very tick.
    PollCounters due{kNewsEveryTicks, kChatEveryTicks};
    EXPECT_EQ(PollTick(due, c.newsWaiting, c.chatWaiting, c.menuShowing), c.due) << c.what;
    // A check that was not made stays due.
    EXPECT_EQ(due.news, c.due.news ? 1 : kNewsEveryTicks + 1) << c.what;
  }
}

}  // namespace
}  // namespace mt
