// The statistics window driven offscreen against canned answers: its rows,
// "No Connect", and the like: refused while logged out, the nick asked for
// while the passport is "Incognito", and what a like changes.

#include "club/stats_window.h"

#include <gtest/gtest.h>

#include <QInputDialog>
#include <QTimer>
#include <deque>

#include "club/world_stats.h"
#include "lang/apply_language.h"
#include "presentation/resource_library.h"
#include "tests/club/fake_poster.h"
#include "tests/club/window_driving.h"
#include "tests/support/modal_answers.h"

namespace mt {
namespace {

using test::Click;
using test::FakePoster;
using test::Find;
using test::ModalAnswers;
using test::SentRequest;

constexpr char kStats[] = "$5120 801 44 Vera 1500 31 920 580 64 12 0 0 0 0 0 0 0 #*";

// Answers the input boxes that open while it lives, in turn: a text is typed
// and accepted, nothing cancels.
class InputAnswers {
 public:
  explicit InputAnswers(std::deque<std::optional<QString>> answers) : answers_(std::move(answers)) {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (!box || answers_.empty()) return;
      ++asked;
      const std::optional<QString> answer = answers_.front();
      answers_.pop_front();
      if (answer) {
        box->setTextValue(*answer);
        box->accept();
      } else {
        box->reject();
      }
    });
    timer_.start();
  }
  int asked = 0;

 private:
  std::deque<std::optional<QString>> answers_;
  QTimer timer_;
};

class StatsWindowTest : public ::testing::Test {
 protected:
  StatsWindowTest() {
    InitProgramResources();
    SetCurrentLanguage(ENG);
  }

  void LogIn() {
    session.state = AccountState::LoggedIn;
    session.member.nick = "Mr.X";
    session.member.pw = "secret1";
  }

  std::unique_ptr<TFStat> Open(bool likeSent = false) {
    auto window = std::make_unique<TFStat>(poster, "club/stats", session, passport, likeSent, DesignOptions{},
                                           [this] { ++liked; });
    window->show();
    return window;
  }

  std::string LikesShown(const TFStat& window) const { return StatRows(window.Stats())[2].value; }

  FakePoster poster;
  ClubSession session;
  WorldTopTen passport;
  int liked = 0;
};

TEST_F(StatsWindowTest, ReadsTheStatisticsWhenItOpens) {
  poster = FakePoster({kStats});
  const auto window = Open();
  EXPECT_EQ(window->windowTitle(), "Statistics");
  EXPECT_EQ(poster.sent, (std::vector<SentRequest>{{"POST", "club/stats", {{"gid", "67"}}}}));
  ASSERT_TRUE(window->Stats());
  EXPECT_EQ(window->Stats()->stat1, 5120);
  EXPECT_EQ(Find<QLabel>(*window, "LabelNote")->text(), "This statistic is maintained since version 5.2");
  EXPECT_EQ(Find<QAbstractButton>(*window, "Button1")->text(), "I like this game!");
}

TEST_F(StatsWindowTest, NoConnectWithoutStatistics) {
  const auto window = Open();
  EXPECT_EQ(window->Stats(), std::nullopt);
  EXPECT_EQ(StatRows(window->Stats())[0].value, "No Connect");
}

TEST_F(StatsWindowTest, TheLikeIsOpenUntilSent) {
  for (const bool sent : {false, true}) {
    poster = FakePoster({kStats});
    EXPECT_EQ(Find<QAbstractButton>(*Open(sent), "Button1")->isEnabled(), !sent);
  }
}

TEST_F(StatsWindowTest, ALikeNeedsAMember) {
  poster = FakePoster({kStats});
  const auto window = Open();
  ModalAnswers answers;
  Click(*window, "Button1");
  EXPECT_EQ(answers.said, QStringList{"Log in to your account!"});
  EXPECT_EQ(poster.sent.size(), 1u) << "no like was sent";
  EXPECT_EQ(liked, 0);
}

TEST_F(StatsWindowTest, AnIncognitoIsAskedForANickUntilOnePasses) {
  LogIn();
  poster = FakePoster({kStats, "$ok#"});
  const auto window = Open();
  InputAnswers answers({"A", "Mr X", "Anna"});
  Click(*window, "Button1");
  EXPECT_EQ(answers.asked, 3);
  EXPECT_EQ(passport.nick, "Anna");
  ASSERT_EQ(poster.sent.size(), 2u);
  const SentRequest like{
      "POST", "club/stats", {{"gid", "67"}, {"stat3", "1"}, {"stat4", "Anna"}, {"member", "Mr.X"}, {"pw", "secret1"}}};
  EXPECT_EQ(poster.sent[1], like);
  EXPECT_FALSE(Find<QAbstractButton>(*window, "Button1")->isEnabled());
  EXPECT_EQ(LikesShown(*window), "45");
  EXPECT_EQ(window->Stats()->stat4, "Anna");
  EXPECT_EQ(liked, 1);
}

TEST_F(StatsWindowTest, CancelEndsTheLike) {
  LogIn();
  poster = FakePoster({kStats, "$ok#"});
  const auto window = Open();
  InputAnswers answers({"A", std::nullopt});
  Click(*window, "Button1");
  EXPECT_EQ(answers.asked, 2);
  EXPECT_EQ(passport.nick, "Incognito");
  EXPECT_EQ(poster.sent.size(), 1u);
  EXPECT_TRUE(Find<QAbstractButton>(*window, "Button1")->isEnabled());
  EXPECT_EQ(liked, 0);
}

TEST_F(StatsWindowTest, APassportNickIsLikedAsItIs) {
  LogIn();
  passport.nick = "\xC2\xE5\xF0\xE0";  // "Вера"
  poster = FakePoster({kStats, "$ok#"});
  const auto window = Open();
  Click(*window, "Button1");
  ASSERT_EQ(poster.sent.size(), 2u);
  EXPECT_EQ(poster.sent[1].fields[2], (std::pair<std::string, std::string>{"stat4", passport.nick}));
  EXPECT_EQ(liked, 1);
}

TEST_F(StatsWindowTest, ARefusedLikeSaysSoAndStaysOpen) {
  LogIn();
  passport.nick = "Anna";
  poster = FakePoster({kStats, "no"});
  const auto window = Open();
  ModalAnswers answers;
  Click(*window, "Button1");
  EXPECT_EQ(answers.said, QStringList{"No Connect!"});
  EXPECT_TRUE(Find<QAbstractButton>(*window, "Button1")->isEnabled());
  EXPECT_EQ(LikesShown(*window), "44");
  EXPECT_EQ(liked, 0);
}

}  // namespace
}  // namespace mt
