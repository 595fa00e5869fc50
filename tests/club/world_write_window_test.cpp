// The world write window driven offscreen against canned answers: the
// record it sends, the place it shows, a failure, and the passport's rule.

#include "club/world_write_window.h"

#include <gtest/gtest.h>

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

class WorldWriteWindowTest : public ::testing::Test {
 protected:
  WorldWriteWindowTest() {
    InitProgramResources();
    SetCurrentLanguage(ENG);
    options.worldTopTen.nick = "Anna";
    options.worldTopTen.countryCode = "1-047";
    options.worldTopTen.city = "Kiev";
    options.worldTopTen.sex = 'W';
  }

  std::unique_ptr<TFormServerWrite> Open() {
    auto window = std::make_unique<TFormServerWrite>(poster, "club/records", options, 58, "game-0001-abcd");
    window->show();
    return window;
  }

  FakePoster poster;
  Options options;
};

TEST_F(WorldWriteWindowTest, SendsTheScoreAndShowsThePlace) {
  poster = FakePoster({"$3$"});
  const auto window = Open();
  EXPECT_TRUE(poster.sent.empty()) << "nothing is sent before Send";
  EXPECT_EQ(window->Place(), std::nullopt);
  ASSERT_TRUE(Find<QAbstractButton>(*window, "Button3")->isEnabled());
  Click(*window, "Button3");
  const SentRequest expected{"POST",
                             "club/records",
                             {{"gid", "67"},
                              {"nick", "Anna"},
                              {"city", "Kiev"},
                              {"country", "1-047"},
                              {"score", "58"},
                              {"R7", "W"},
                              {"R8", "5.7f"},
                              {"R9", "#"},
                              {"R10", "#*"},
                              {"game", "game-0001-abcd"}}};
  EXPECT_EQ(poster.sent, std::vector<SentRequest>{expected});
  EXPECT_EQ(window->Place(), 3);
  EXPECT_FALSE(Find<QAbstractButton>(*window, "Button3")->isEnabled()) << "sent once";
}

TEST_F(WorldWriteWindowTest, AFailureSaysSoAndSendStaysOpen) {
  for (const std::optional<std::string>& answer : {std::optional<std::string>(), std::optional<std::string>("fail")}) {
    poster = FakePoster({answer});
    const auto window = Open();
    ModalAnswers answers;
    Click(*window, "Button3");
    EXPECT_EQ(answers.said, QStringList{"Unable to write the result of the game!"});
    EXPECT_EQ(window->Place(), std::nullopt);
    EXPECT_TRUE(Find<QAbstractButton>(*window, "Button3")->isEnabled());
  }
}

TEST_F(WorldWriteWindowTest, SendWaitsForANickAndACity) {
  struct Case {
    const char* nick;
    const char* city;
    bool send;
  };
  const Case cases[] = {{"Anna", "Kiev", true}, {"", "Kiev", false}, {"Anna", "", false}, {"A", "Kiev", false}};
  for (const Case& c : cases) {
    options.worldTopTen.nick = c.nick;
    options.worldTopTen.city = c.city;
    const auto window = Open();
    EXPECT_EQ(Find<QAbstractButton>(*window, "Button3")->isEnabled(), c.send) << c.nick << "/" << c.city;
  }
}

TEST_F(WorldWriteWindowTest, ThePassportOpensFromTheWindow) {
  options.worldTopTen.city.clear();
  const auto window = Open();
  ASSERT_FALSE(Find<QAbstractButton>(*window, "Button3")->isEnabled());
  // The passport cannot close with an empty city; a moment later it gets one.
  ModalAnswers answers;
  QTimer::singleShot(20, [] {
    QWidget* passport = QApplication::activeModalWidget();
    ASSERT_NE(passport, nullptr);
    test::Type(*passport, "Edit2", "Lviv");
  });
  Click(*window, "Button2");
  EXPECT_EQ(options.worldTopTen.city, "Lviv");
  EXPECT_TRUE(Find<QAbstractButton>(*window, "Button3")->isEnabled());
  Click(*window, "Button1");
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace mt
