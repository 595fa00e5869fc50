// The chat window driven offscreen against canned answers: the rows in
// either order, "No Connect", when a message may be typed, the way of a
// message and the chat file, the timer, the refresh picture, the two boxes
// and what closing counts as seen.

#include "club/chat_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "lang/apply_language.h"
#include "presentation/resource_library.h"
#include "tests/club/fake_poster.h"
#include "tests/club/window_driving.h"
#include "tests/support/installed_clock.h"
#include "tests/support/modal_answers.h"
#include "util/durable_file.h"

namespace mt {
namespace {

using test::Click;
using test::FakePoster;
using test::Find;
using test::ModalAnswers;
using test::SentRequest;
using test::Tick;
using test::Type;

// Messages 12 down to 10, newest first.
constexpr char kList[] =
    "$12 100 12 Anna 1-047 Kiev W 5.7f 12:05:33_09.10.2022_Mervolina-Terna Hello_all*"
    "$11 100 11 Boris 1-001 Moscow M 5.7f 12:04:00_09.10.2022_Mervolina-Terna Hi,_Anna*"
    "$10 100 10 Olga 1-005 Minsk W 5.7f 12:00:00_09.10.2022_Mervolina-Terna First*";
// This is the list as it reads after sending: message 13, posted under the passport's nick with
// its filtered text, sits above 12.
constexpr char kListAfter[] =
    "$13 100 13 Incognito 1-001 Moscow M 5.7f 12:06:00_09.10.2022_Mervolina-Terna Good_day_*"
    "$12 100 12 Anna 1-047 Kiev W 5.7f 12:05:33_09.10.2022_Mervolina-Terna Hello_all*";

class ChatWindowTest : public ::testing::Test {
 protected:
  // Resources are loaded for the window's pictures, and English makes the title and notice texts
  // comparable. A last seen of 11 makes message 12 unseen and 11 the last seen.
  ChatWindowTest() {
    InitProgramResources();
    SetCurrentLanguage(ENG);
    session.state = AccountState::LoggedIn;
    session.member.nick = "Mr.X";
    session.member.pw = "secret1";
    chat.seen.lastSeen = 11;
  }

  // The chat file lives in a temporary folder that is removed together with the fixture.
  std::string ChatFile() const { return folder.path().toStdString() + "/ZorChatZor.ini"; }

  std::unique_ptr<TFormChat> Open() {
    // The window works on the fixture's poster, session, options and chat state, and the tests
    // read these afterwards to see its effects. It is shown, because the tests check visibility
    // and grab its pictures.
    auto window = std::make_unique<TFormChat>(poster, "club/records", session, options, chat, ChatFile());
    window->show();
    return window;
  }

  static std::vector<int> SlotsOf(const TFormChat& window) {
    std::vector<int> rows;
    // value() assumes that the list was read; Rows() is empty when the window shows "No Connect".
    for (const ChatBoardRow& row : window.Rows().value()) rows.push_back(row.slot);
    return rows;
  }

  // The installed clock drives the window's timer, so clock.Advance fires it with no real waiting.
  test::InstalledClock clock;
  QTemporaryDir folder;
  FakePoster poster;
  ClubSession session;
  Options options;
  ChatState chat;
};

TEST_F(ChatWindowTest, ShowsTheTenLatestNewestFirstOrLast) {
  for (const bool atBottom : {false, true}) {
    chat.seen.atBottom = atBottom;
    // A fresh poster is needed for each pass, because every opening uses up one list answer.
    poster = FakePoster({kList});
    const auto window = Open();
    EXPECT_EQ(window->windowTitle(), "Zor Games Chat");
    // Opening sends exactly one request, the list read.
    EXPECT_EQ(poster.sent, (std::vector<SentRequest>{{"POST", "club/records", {{"gid", "100"}}}}));
    EXPECT_EQ(SlotsOf(*window), (atBottom ? std::vector<int>{9, 8, 7} : std::vector<int>{0, 1, 2}));
    // The order box mirrors the stored setting.
    EXPECT_EQ(Find<QCheckBox>(*window, "CheckBox1")->isChecked(), atBottom);
    const std::vector<ChatBoardRow>& rows = *window->Rows();
    EXPECT_EQ(rows[0].text, "Hello all");
    EXPECT_TRUE(rows[0].unseen);
    EXPECT_FALSE(rows[1].unseen) << "the last seen";
    EXPECT_EQ(chat.newest, 12);
  }
}

TEST_F(ChatWindowTest, NoConnectWhenTheListCannotBeRead) {
  // The fixture's poster has no canned answers, so the list read fails. Both a zero and a lower
  // earlier newest number survive the failed read unchanged.
  for (const std::int64_t newest : {0, 9}) {
    chat.newest = newest;
    const auto window = Open();
    EXPECT_EQ(window->Rows(), std::nullopt);
    EXPECT_EQ(chat.newest, newest) << "what was known stays";
    window->close();
    // Closing counts the newest as seen only after a read list; here last seen stays 11 even where
    // newest is 9.
    EXPECT_EQ(chat.seen.lastSeen, 11) << "nothing new was seen";
  }
}

TEST_F(ChatWindowTest, AMessageMayBeTypedByAMemberWithAPassport) {
  struct Case {
    AccountState state;
    const char* nick;
    bool open;
  };
  // The field opens only for a member who is logged in or in a rating game and who has a passport
  // nick; its limit of 80 characters holds in every case.
  const Case cases[] = {
      {AccountState::LoggedIn, "Incognito", true},
      {AccountState::RatingGame, "Incognito", true},
      {AccountState::LoggedOut, "Incognito", false},
      {AccountState::LoggedIn, "", false},
  };
  for (const Case& c : cases) {
    session.state = c.state;
    options.worldTopTen.nick = c.nick;
    poster = FakePoster({kList});
    const auto window = Open();
    EXPECT_EQ(Find<QLineEdit>(*window, "Edit1")->isEnabled(), c.open) << static_cast<int>(c.state) << c.nick;
    EXPECT_EQ(Find<QLineEdit>(*window, "Edit1")->maxLength(), 80);
  }
}

TEST_F(ChatWindowTest, SendsAMessageThenWaitsForTheTimer) {
  // The answers are used in this order: the list on opening, the list read again before sending,
  // the number 13 given to the message, and the list after sending.
  poster = FakePoster({kList, kList, "$13$", kListAfter});
  const auto window = Open();
  Type(*window, "Edit1", "Good day?");
  Click(*window, "Button3");
  // One click makes three requests: it reads the list again, posts the message, and reads the list
  // once more.
  ASSERT_EQ(poster.sent.size(), 4u);
  EXPECT_EQ(poster.sent[1], (SentRequest{"POST", "club/records", {{"gid", "100"}}})) << "read again first";
  const ClubFields& message = poster.sent[2].fields;
  // The message has the same eleven fields as in the board test. Only the ending of R9 is checked,
  // because its time is the clock's.
  ASSERT_EQ(message.size(), 11u);
  EXPECT_EQ(message[0], (std::pair<std::string, std::string>{"gid", "100"}));
  EXPECT_EQ(message[1], (std::pair<std::string, std::string>{"nick", "Incognito"}));
  EXPECT_EQ(message[2], (std::pair<std::string, std::string>{"city", "Moscow"}));
  EXPECT_EQ(message[3], (std::pair<std::string, std::string>{"country", "1-001"}));
  EXPECT_EQ(message[7].first, "R9");
  EXPECT_TRUE(message[7].second.ends_with("_Mervolina-Terna")) << message[7].second;
  EXPECT_EQ(message[8], (std::pair<std::string, std::string>{"R10", "Good_day_*"}));
  EXPECT_EQ(message[9], (std::pair<std::string, std::string>{"member", "Mr.X"}));
  EXPECT_EQ(message[10], (std::pair<std::string, std::string>{"pw", "secret1"}));

  // After sending, the newest number and the last seen are both 13, and the chat file is rewritten
  // at once with both flags off.
  EXPECT_EQ(chat.newest, 13);
  EXPECT_EQ(chat.seen.lastSeen, 13);
  EXPECT_EQ(ReadWholeFile(ChatFile(), 100), "13\r\n0\r\n0\r\n");
  auto* field = Find<QLineEdit>(*window, "Edit1");
  EXPECT_TRUE(field->text().isEmpty());
  // The field is cleared and shut, and the refresh picture is hidden, until the chat timer fires.
  EXPECT_FALSE(field->isEnabled());
  EXPECT_TRUE(Find<QWidget>(*window, "Image3")->isHidden());
  EXPECT_EQ(window->Rows()->front().text, "Good day ");
  EXPECT_FALSE(window->Rows()->front().unseen) << "the own message is seen";

  // One millisecond short of the timer, nothing opens again; the final millisecond reopens both
  // the field and the picture.
  clock.clock.Advance(kChatTimerMs - 1);
  EXPECT_FALSE(field->isEnabled());
  clock.clock.Advance(1);
  EXPECT_TRUE(field->isEnabled());
  EXPECT_FALSE(Find<QWidget>(*window, "Image3")->isHidden());
}

TEST_F(ChatWindowTest, EnterSendsTooAndAnEmptyFieldNothing) {
  poster = FakePoster({kList, kList, "$13$", kListAfter});
  const auto window = Open();
  auto* field = Find<QLineEdit>(*window, "Edit1");
  // Return on an empty field sends nothing, not even a second list read, so the count stays at 1.
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(poster.sent.size(), 1u) << "nothing to send";
  Type(*window, "Edit1", "Hi");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(poster.sent.size(), 4u);
  EXPECT_EQ(chat.seen.lastSeen, 13);
}

TEST_F(ChatWindowTest, AMessageThatDoesNotGoThroughSaysSo) {
  // A send can fail in two ways: the second list read gets no answer, or the club answers "no" to
  // the message itself.
  const std::deque<std::optional<std::string>> failures[] = {{kList, std::nullopt}, {kList, kList, "no"}};
  for (const auto& answers : failures) {
    poster = FakePoster(answers);
    const auto window = Open();
    Type(*window, "Edit1", "Hi");
    // The notice box that the click raises is collected here, so the test can read its text
    // without being blocked by it.
    ModalAnswers notices;
    Click(*window, "Button3");
    EXPECT_EQ(notices.said, QStringList{"Unable to send a message!"});
    // The typed text stays in the field, and last seen stays 11, because nothing new went through.
    EXPECT_EQ(Find<QLineEdit>(*window, "Edit1")->text(), "Hi") << "kept for another try";
    EXPECT_EQ(chat.seen.lastSeen, 11);
  }
}

TEST_F(ChatWindowTest, TheRefreshPictureReadsAgainAndWaitsForTheTimer) {
  poster = FakePoster({kList, kListAfter});
  const auto window = Open();
  QWidget* refresh = Find<QWidget>(*window, "Image3");
  // One pixel of the picture as drawn is sampled, so the test can tell the red resting look from
  // the green look under the pointer.
  const auto shade = [refresh] { return refresh->grab().toImage().pixelColor(8, 28); };
  EXPECT_GT(shade().red(), shade().green()) << "red at rest";
  // A synthetic enter event stands for the pointer moving onto the picture; the leave event below
  // takes it off again.
  QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
  QApplication::sendEvent(refresh, &enter);
  EXPECT_GT(shade().green(), shade().red()) << "green under the pointer";
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(refresh, &leave);
  EXPECT_GT(shade().red(), shade().green());

  // A click reads the list again, which takes the newest to 13, and hides the picture until the
  // timer fires.
  QTest::mouseClick(refresh, Qt::LeftButton);
  EXPECT_EQ(poster.sent.size(), 2u);
  EXPECT_EQ(chat.newest, 13);
  EXPECT_TRUE(refresh->isHidden());
  clock.clock.Advance(kChatTimerMs);
  EXPECT_FALSE(refresh->isHidden());
}

TEST_F(ChatWindowTest, TheRefreshPictureAnswersTheKeyboard) {
  poster = FakePoster({kList, kListAfter});
  const auto window = Open();
  QWidget* refresh = Find<QWidget>(*window, "Image3");
  // The picture accepts Tab focus, and the Space key works like a click, reading the list again.
  EXPECT_TRUE(refresh->focusPolicy() & Qt::TabFocus) << "Tab reaches it";
  refresh->setFocus();
  QTest::keyClick(refresh, Qt::Key_Space);
  EXPECT_EQ(poster.sent.size(), 2u);
  EXPECT_EQ(chat.newest, 13);
}

TEST_F(ChatWindowTest, TheBoxesAreKeptInTheChatFile) {
  // The second list answer is for the new read that changing the order triggers.
  poster = FakePoster({kList, kList});
  const auto window = Open();
  // Ticking the order box saves the chat file at once, with its second line set to 1. It reads the
  // list again in the new order and shuts the box until the timer.
  Tick(*window, "CheckBox1");
  EXPECT_TRUE(chat.seen.atBottom);
  EXPECT_EQ(ReadWholeFile(ChatFile(), 100), "12\r\n1\r\n0\r\n");
  EXPECT_EQ(SlotsOf(*window), (std::vector<int>{9, 8, 7})) << "read again in the new order";
  EXPECT_FALSE(Find<QCheckBox>(*window, "CheckBox1")->isEnabled()) << "until the timer";
  // The auto-open box is saved to the third line of the file.
  Tick(*window, "CheckBox2");
  EXPECT_TRUE(chat.seen.autoOpen);
  EXPECT_EQ(ReadWholeFile(ChatFile(), 100), "12\r\n1\r\n1\r\n");
  clock.clock.Advance(kChatTimerMs);
  EXPECT_TRUE(Find<QCheckBox>(*window, "CheckBox1")->isEnabled());
}

TEST_F(ChatWindowTest, ClosingCountsTheNewestAsSeen) {
  poster = FakePoster({kList});
  const auto window = Open();
  // Escape closes the window, and closing stores the newest read, 12, as the last seen.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(chat.seen.lastSeen, 12);
}

TEST_F(ChatWindowTest, ThePassportOpensAndTheFieldFollowsIt) {
  // With no passport nick, the message field starts shut.
  options.worldTopTen.nick.clear();
  poster = FakePoster({kList});
  const auto window = Open();
  ASSERT_FALSE(Find<QLineEdit>(*window, "Edit1")->isEnabled());
  ModalAnswers answers;
  // The single shot fires while the passport dialog is open and types a nick into its field. After
  // the dialog, the nick is in the options and the window's own field opens.
  QTimer::singleShot(20, [] { Type(*QApplication::activeModalWidget(), "Edit1", "Vera"); });
  Click(*window, "Button2");
  EXPECT_EQ(options.worldTopTen.nick, "Vera");
  EXPECT_TRUE(Find<QLineEdit>(*window, "Edit1")->isEnabled());
}

}  // namespace
}  // namespace mt
