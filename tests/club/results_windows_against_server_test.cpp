// The world write, the world top ten, the chat and the statistics windows
// against the club's own server in-process: what one window sends, another
// shows.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>

#include "club/chat_window.h"
#include "club/http_poster.h"
#include "club/stats_window.h"
#include "club/world_read_window.h"
#include "club/world_write_window.h"
#include "lang/apply_language.h"
#include "presentation/resource_library.h"
#include "tests/club/club_server_fixture.h"
#include "tests/club/window_driving.h"
#include "tests/support/installed_clock.h"

namespace mt {
namespace {

using test::Click;
using test::Find;
using test::Type;

class ResultsWindowsAgainstServer : public ::testing::Test {
 protected:
  ResultsWindowsAgainstServer() : poster(server.Address()) {
    InitProgramResources();
    SetCurrentLanguage(ENG);
    options.worldTopTen.nick = "Vera";
    options.worldTopTen.countryCode = "1-001";
    options.worldTopTen.city = "Tula";
    options.worldTopTen.sex = 'W';
  }

  void LogInBoris() {
    ASSERT_EQ(CreateAccount(poster, test::NewMember("Boris")), CreateAnswer::Created);
    ASSERT_EQ(LogInMember(session, poster, "Boris", "secret1"), std::nullopt);
  }

  test::InstalledClock clock;
  test::InProcessClubServer server;
  HttpClubPoster poster;
  ClubSession session;
  Options options;
  QTemporaryDir folder;
};

TEST_F(ResultsWindowsAgainstServer, AScoreSentShowsInTheWindowsTable) {
  for (const std::int64_t score : {40, 58}) {
    TFormServerWrite write(poster, kRecordsScriptPath, options, score, "game-" + std::to_string(score) + "-0001");
    write.show();
    Click(write, "Button3");
    EXPECT_EQ(write.Place(), 1) << score;
    EXPECT_FALSE(Find<QAbstractButton>(write, "Button3")->isEnabled());
  }
  TFormServerRead read(poster, kRecordsScriptPath, session, options, folder.path().toStdString() + "/",
                       WorldTable::WindowsScore);
  const WorldTableView& view = read.View();
  ASSERT_TRUE(view.connected);
  ASSERT_EQ(view.lines.size(), 2u);
  EXPECT_EQ(view.lines[0], (WorldLine{"1.", "1-001", "Vera", "Tula", "58", false}));
  EXPECT_EQ(view.lines[1].value, "40");
  EXPECT_EQ(view.games, 2);
  ASSERT_TRUE(view.around);
  ASSERT_FALSE(view.around->empty());
  EXPECT_TRUE(view.around->front().own);
}

TEST_F(ResultsWindowsAgainstServer, AMessageSentIsOnTheBoardAndInTheChatFile) {
  LogInBoris();
  ChatState chat;
  const std::string chatFile = folder.path().toStdString() + "/" + kChatFileName;
  {
    TFormChat window(poster, kRecordsScriptPath, session, options, chat, chatFile);
    window.show();
    ASSERT_TRUE(window.Rows());
    EXPECT_TRUE(window.Rows()->empty());
    Type(window, "Edit1", "Good day, all?");
    Click(window, "Button3");
    ASSERT_EQ(window.Rows()->size(), 1u);
    const ChatBoardRow& row = window.Rows()->front();
    EXPECT_EQ(row.number, "1.");
    EXPECT_EQ(row.text, "Good day, all ");
    EXPECT_TRUE(row.header.ends_with(" 5.7f : Vera")) << row.header;
    EXPECT_FALSE(row.unseen);
    EXPECT_EQ(ReadChatFile(chatFile), (ChatFile{1, false, false}));
  }
  EXPECT_EQ(chat.seen.lastSeen, 1);

  ChatState other;
  TFormChat window(poster, kRecordsScriptPath, session, options, other, chatFile);
  ASSERT_EQ(window.Rows()->size(), 1u);
  EXPECT_TRUE(window.Rows()->front().unseen) << "new to a player who has not seen it";
}

TEST_F(ResultsWindowsAgainstServer, ALikeCountsOnce) {
  LogInBoris();
  int liked = 0;
  {
    TFStat window(poster, kStatsScriptPath, session, options.worldTopTen, false, options.design, [&liked] { ++liked; });
    window.show();
    ASSERT_TRUE(window.Stats());
    EXPECT_EQ(window.Stats()->stat3, 0);
    Click(window, "Button1");
    EXPECT_EQ(liked, 1);
    EXPECT_EQ(window.Stats()->stat3, 1);
  }
  TFStat again(poster, kStatsScriptPath, session, options.worldTopTen, true, options.design, [] {});
  ASSERT_TRUE(again.Stats());
  EXPECT_EQ(again.Stats()->stat3, 1);
  EXPECT_EQ(again.Stats()->stat4, "Vera");
}

}  // namespace
}  // namespace mt
