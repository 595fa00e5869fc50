// The menu's watch over the club against the club's own server: the news and
// chat checks with their files, and every item of the statistics board.

#include "app/club_watch.h"

#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "club/http_poster.h"
#include "lang/apply_language.h"
#include "tests/club/club_server_fixture.h"
#include "util/durable_file.h"

namespace mt {
namespace {

// Checks ClubWatch against an in-process club server. The fixture gives the watch an async poster
// and keeps a second, blocking HTTP poster for putting news, members, scores and games on the
// server first. Its hooks count siren changes and chat arrivals and keep each board value by item.
// Every check follows one order: seed the server, call a Check or Fetch method, Settle until no
// async request runs, then read the watch's flags, the files kept above the program folder and the
// board. A last test aims the watch at a loopback port with no server, where every board item
// reports NO CONNECT.
class ClubWatchTest : public ::testing::Test {
 protected:
  ClubWatchTest()
      : requests(club.Address()),
        poster(club.Address()),
        programFolder((club.Folder() / "program/").string()),
        watch(requests, programFolder, Hooks()) {
    // The board hints below are compared as English text, so the language is set before any fetch.
    SetCurrentLanguage(ENG);
  }

  ClubWatchHooks Hooks() {
    ClubWatchHooks hooks;
    hooks.sirensChanged = [this] { ++sirenChanges; };
    hooks.chatArrived = [this] { ++chatArrivals; };
    hooks.boardValue = [this](int item, const BoardValue& value) { board[item] = value; };
    return hooks;
  }

  // Waits up to five seconds for the async poster to finish every request, so the hooks have fired
  // before anything is read.
  void Settle() { ASSERT_TRUE(QTest::qWaitFor([this] { return requests.Running() == 0; }, 5000)); }

  BoardValue Item(int item, const ClubSession& session = {}) {
    board.clear();
    watch.FetchBoardItem(item, session);
    Settle();
    // Exactly one reported item is expected; none or several give a placeholder that fails every
    // comparison.
    return board.size() == 1 ? board.begin()->second : BoardValue{"none", 0, {}, {}};
  }

  // Declared first because members are built in declaration order and the initialisers above read
  // this server's address and folder.
  test::InProcessClubServer club;
  AsyncClubPoster requests;
  HttpClubPoster poster;
  std::string programFolder;
  ClubWatch watch;
  int sirenChanges = 0, chatArrivals = 0;
  std::map<int, BoardValue> board;
};

TEST_F(ClubWatchTest, NewsRaisesItsSirenUntilOpened) {
  const std::string newsFile = FileAboveProgram(programFolder, kNewsFileName);
  watch.CheckNews();
  Settle();
  EXPECT_FALSE(watch.NewsWaiting()) << "no news yet";
  ASSERT_TRUE(club.Store().AddNews("First"));
  ASSERT_TRUE(club.Store().AddNews("Second"));
  // Stores 1 as the last news read, so the server's two news count as one unread.
  ASSERT_TRUE(ReplaceFile(newsFile, "1\r\n"));
  watch.CheckNews();
  Settle();
  EXPECT_TRUE(watch.NewsWaiting()) << "news 2 against the stored 1";
  EXPECT_EQ(sirenChanges, 1);
  watch.NewsOpened();
  EXPECT_FALSE(watch.NewsWaiting());
  // Opening writes the server's newest number into the file, which keeps the next check quiet.
  EXPECT_EQ(ReadNewsFile(newsFile), 2);
  watch.CheckNews();
  Settle();
  EXPECT_FALSE(watch.NewsWaiting());
}

TEST_F(ClubWatchTest, ChatRaisesItsSirenForAnUnseenMessage) {
  const std::string chatFile = FileAboveProgram(programFolder, kChatFileName);
  ASSERT_EQ(CreateAccount(poster, test::NewMember("Vera")), CreateAnswer::Created);
  const PassportEntry who{"Vera", "1-001", "Tula", 'W'};
  ASSERT_EQ(SendChatMessage(poster, kRecordsScriptPath, who, "Vera", "secret1", "10:00:00_13.12.2026_T", "Hi"), 1);

  watch.CheckChat();
  Settle();
  // A missing chat file is written with the current newest message as already seen, so nothing is
  // announced.
  EXPECT_EQ(ReadWholeFile(chatFile, 100), "1\r\n0\r\n0\r\n") << "created fresh";
  EXPECT_FALSE(watch.ChatWaiting()) << "message 1 counts as seen in a fresh file";
  EXPECT_EQ(chatArrivals, 0);

  ASSERT_EQ(SendChatMessage(poster, kRecordsScriptPath, who, "Vera", "secret1", "10:01:00_13.12.2026_T", "Again"), 2);
  watch.CheckChat();
  Settle();
  EXPECT_TRUE(watch.ChatWaiting());
  EXPECT_EQ(chatArrivals, 1);
  EXPECT_EQ(watch.Chat().newest, 2);
  watch.ChatOpened();
  EXPECT_FALSE(watch.ChatWaiting());
  EXPECT_EQ(ReadChatFile(chatFile).lastSeen, 2);
}

TEST_F(ClubWatchTest, EveryBoardItemShowsItsFigure) {
  for (const auto& [wins, losses] : {std::pair{30, 0}, std::pair{0, 10}}) {
    // Two game lines of four deals each, one all won and one all lost, give 30 won and 10 lost in
    // total.
    const std::array<std::int64_t, 12> line{4, 0, wins, losses, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(SendGameLine(poster, kStatsScriptPath, line));
  }
  EXPECT_EQ(Item(1).digits, "25") << "the IQ of 30 won and 10 lost";
  EXPECT_EQ(Item(1).hint, "Dynamic IQ for Windows (percent)");
  EXPECT_EQ(Item(2).digits, "8") << "two games of four deals";

  EXPECT_EQ(Item(3).hint, "Best Windows Player: No") << "an empty table";
  const PassportEntry ivan{"Ivan", "2-014", "Rome", 'M'};
  ASSERT_EQ(WriteScore(poster, kRecordsScriptPath, kWindowsTable, ivan, 150, "token-0001"), 1);
  const BoardValue best = Item(3);
  EXPECT_EQ(best.digits, "150");
  EXPECT_EQ(best.hint, "Best Windows Player: Ivan");
  EXPECT_EQ(best.countryCode, "2-014");

  // Without a logged-in member, item 6 answers with the member count under the club-members hint.
  EXPECT_EQ(Item(6).hint, "Club members: ") << "no member logged in: the member count";
  EXPECT_EQ(Item(6).digits, "0");
  const TZorUser gleb = test::NewMember("Gleb");
  ASSERT_EQ(CreateAccount(poster, gleb), CreateAnswer::Created);
  ASSERT_TRUE(club.Store().AddZors("Gleb", 1500));
  ClubSession session;
  session.state = AccountState::LoggedIn;
  session.member = gleb;
  const BoardValue zors = Item(6, session);
  EXPECT_EQ(zors.digits, "1");
  // 1500 zors are shown as "1" with a 'K' suffix.
  EXPECT_EQ(zors.suffix, 'K');
  EXPECT_EQ(Item(7).digits, "1");
}

TEST(ClubWatchSilent, AClubThatIsNotThereSaysNoConnect) {
  // A loopback address with no club server, so every request fails.
  AsyncClubPoster requests(QStringLiteral("http://127.0.0.1:9/"));
  std::map<int, BoardValue> board;
  ClubWatchHooks hooks;
  hooks.boardValue = [&board](int item, const BoardValue& value) { board[item] = value; };
  ClubWatch watch(requests, "/nonexistent/program/", hooks);
  SetCurrentLanguage(ENG);
  for (int item = 1; item <= 7; ++item) watch.FetchBoardItem(item, {});
  ASSERT_TRUE(QTest::qWaitFor([&] { return requests.Running() == 0; }, 5000));
  // Seven fetches leave six entries: item 6 without a member reports under key 7, which item 7
  // then overwrites.
  ASSERT_EQ(board.size(), 6u) << "item 6 without a member is item 7";
  for (const auto& [item, value] : board) {
    // A failed fetch shows "00" and ends its hint with NO CONNECT.
    EXPECT_EQ(value.digits, "00") << item;
    EXPECT_TRUE(value.hint.endsWith("NO CONNECT")) << value.hint.toStdString();
  }
  EXPECT_EQ(board[3].hint, "Best Windows Player: NO CONNECT");
  EXPECT_EQ(board[7].hint, "Club members:  NO CONNECT");
}

}  // namespace
}  // namespace mt
