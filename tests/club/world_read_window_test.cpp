// The World Top Ten window driven offscreen against canned answers: the
// table it opens on, what each button reads, "No Connect", the tournament's
// kinds and the passport.

#include "club/world_read_window.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <fstream>

#include "lang/apply_language.h"
#include "presentation/cards_button.h"
#include "presentation/resource_library.h"
#include "tests/club/fake_poster.h"
#include "tests/club/window_driving.h"
#include "tests/records/sample_player_list.h"
#include "tests/support/modal_answers.h"

namespace mt {
namespace {

using test::Click;
using test::FakePoster;
using test::Find;
using test::ModalAnswers;

constexpr char kScoreList[] = "$1 67 120 Anna 1-047 Kiev W 5.7f # #*$2 67 118 Boris 1-001 Moscow M 5.7f # #*";
constexpr char kAround[] = "$9 67 60 Incognito 1-001 Moscow M 5.7f # #*";

class WorldReadWindowTest : public ::testing::Test {
 protected:
  WorldReadWindowTest() {
    InitProgramResources();
    SetCurrentLanguage(ENG);
    std::ofstream(Folder() + kLocalPlayerListName, std::ios::binary) << test::SampleListBytes();
  }

  std::string Folder() const { return folder.path().toStdString() + "/"; }

  std::unique_ptr<TFormServerRead> Open(WorldTable opening) {
    auto window = std::make_unique<TFormServerRead>(poster, "club/records", session, options, Folder(), opening);
    window->show();
    return window;
  }

  // The table fields each request of the poster carried, in order.
  std::vector<std::string> Asked() const {
    std::vector<std::string> asked;
    for (const auto& request : poster.sent) {
      std::string fields = request.path;
      for (const auto& [name, value] : request.fields) fields += " " + name + "=" + value;
      asked.push_back(fields);
    }
    return asked;
  }

  QTemporaryDir folder;
  FakePoster poster;
  ClubSession session;
  Options options;
};

TEST_F(WorldReadWindowTest, OpensOnItsTableWithTheListTheGamesAndTheNeighbourhood) {
  poster = FakePoster({kScoreList, "$2$", kAround});
  const auto window = Open(WorldTable::WindowsScore);
  EXPECT_EQ(window->windowTitle(), "World Top Ten");
  EXPECT_EQ(window->Table(), WorldTable::WindowsScore);
  EXPECT_EQ(Asked(), (std::vector<std::string>{"club/records gid=67", "club/records rgid=67",
                                               "club/records gid=67 nick=Incognito city=Moscow"}));
  const WorldTableView& view = window->View();
  EXPECT_TRUE(view.connected);
  ASSERT_EQ(view.lines.size(), 2u);
  EXPECT_EQ(view.lines[0].nick, "Anna");
  EXPECT_EQ(view.games, 2);
  ASSERT_TRUE(view.around);
  EXPECT_TRUE(view.around->at(0).own);
}

TEST_F(WorldReadWindowTest, EachButtonReadsItsTable) {
  session.state = AccountState::LoggedIn;
  session.member.nick = "Mr.X";
  session.member.city = "Riga";
  const auto window = Open(WorldTable::LocalWithPc);
  EXPECT_TRUE(poster.sent.empty()) << "the local table asks nobody";
  struct Case {
    const char* button;
    WorldTable table;
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {"ButtonTable1", WorldTable::AccountRating, {"club/account crdmerv3kon=0"}},
      {"ButtonTable2", WorldTable::AccountScore,
       {"club/records gid=367", "club/records rgid=367", "club/records gid=367 nick=Mr.X city=Riga"}},
      {"ButtonTable4", WorldTable::AndroidScore,
       {"club/records gid=167", "club/records rgid=167", "club/records gid=167 nick=Incognito city=Moscow"}},
      {"ButtonTable5", WorldTable::Tournament, {"club/tables top10s67=0 nick=z"}},
      {"ButtonTable7", WorldTable::LocalNet, {}},
      {"ButtonTable3", WorldTable::WindowsScore,
       {"club/records gid=67", "club/records rgid=67", "club/records gid=67 nick=Incognito city=Moscow"}},
  };
  for (const Case& c : cases) {
    poster = FakePoster({kScoreList, "$2$", kAround});
    Click(*window, c.button);
    EXPECT_EQ(window->Table(), c.table) << c.button;
    EXPECT_EQ(Asked(), c.asked) << c.button;
  }
}

TEST_F(WorldReadWindowTest, ATableThatCannotBeReadSaysNoConnect) {
  const auto window = Open(WorldTable::AccountScore);
  EXPECT_FALSE(window->View().connected);
  EXPECT_EQ(poster.sent.size(), 1u) << "nothing more after the list failed";
  Click(*window, "ButtonTable6");
  EXPECT_TRUE(window->View().connected) << "the local list needs no connection";
  EXPECT_EQ(window->View().lines.size(), 10u);
  EXPECT_EQ(window->View().lines[1].nick, "Вера");
}

TEST_F(WorldReadWindowTest, TheTournamentsKindsShowWithItsTableAlone) {
  const auto window = Open(WorldTable::WindowsScore);
  const char* kinds[] = {"ButtonKindS", "ButtonKindR", "ButtonKindK"};
  for (const char* kind : kinds) EXPECT_FALSE(Find<QWidget>(*window, kind)->isVisible()) << kind;
  Click(*window, "ButtonTable5");
  for (const char* kind : kinds) EXPECT_TRUE(Find<QWidget>(*window, kind)->isVisible()) << kind;
  const std::pair<const char*, const char*> reads[] = {
      {"ButtonKindR", "top10r67"}, {"ButtonKindK", "top10k67"}, {"ButtonKindS", "top10s67"}};
  for (const auto& [button, field] : reads) {
    poster = FakePoster({"$1 Anna Kiev 1-047 W 18*"});
    Click(*window, button);
    ASSERT_EQ(poster.sent.size(), 1u) << button;
    EXPECT_EQ(poster.sent[0].fields.front().first, field);
    EXPECT_EQ(window->View().lines.size(), 1u);
  }
}

TEST_F(WorldReadWindowTest, ThePassportIsEditedAndTheTableReadAgain) {
  const auto window = Open(WorldTable::AndroidScore);
  poster = FakePoster({kScoreList, "$2$", kAround});
  {
    ModalAnswers answers;
    Click(*window, "Button2");
    EXPECT_EQ(answers.said.size(), 1) << "the passport dialog";
  }
  EXPECT_EQ(poster.sent.size(), 3u) << "read again";
  EXPECT_TRUE(window->View().connected);
}

TEST_F(WorldReadWindowTest, TheButtonsNameTheirTables) {
  const auto window = Open(WorldTable::LocalNet);
  const char* titles[] = {"ACCOUNT. RATING. ALL GAMES",     "ACCOUNT. SCORE. GAMES IN CYCLE",
                          "WINDOWS. SCORE. GAMES IN CYCLE", "ANDROID. SCORE. GAMES IN CYCLE",
                          "WINDOWS. ONLINE TOURNAMENT",     "WINDOWS. LOCAL GAMES WITH PC",
                          "WINDOWS. NET GAMES"};
  for (int k = 0; k < kWorldTables; ++k) {
    const std::string name = "ButtonTable" + std::to_string(k + 1);
    EXPECT_EQ(Find<QAbstractButton>(*window, name.c_str())->text(), titles[k]);
  }
  EXPECT_EQ(Find<QAbstractButton>(*window, "Button2")->text(), "Passport");
  Click(*window, "Button1");
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace mt
