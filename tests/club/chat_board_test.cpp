// The chat window's board and its way of sending: which row a message
// takes in either order, what its row says, and the requests of a message.

#include "club/chat_board.h"

#include <gtest/gtest.h>

#include "tests/club/fake_poster.h"

namespace mt {
namespace {

using test::FakePoster;
using test::SentRequest;

// Messages `newest` down to `newest` - count + 1, newest first, as the list gives them.
std::vector<TZorRecord> Messages(std::int64_t newest, int count) {
  // Each message's score equals its number, the nick is built from that number, and the sexes
  // alternate M, W, M, so a row can be traced back to its message.
  std::vector<TZorRecord> messages;
  for (int k = 0; k < count; ++k) {
    TZorRecord message;
    message.gid = kChatTable;
    message.score = newest - k;
    message.nick = "Nick" + std::to_string(newest - k);
    message.country = "1-001";
    message.city = "Moscow";
    message.r07 = k % 2 ? "W" : "M";
    message.r08 = kRecordVersion;
    message.r09 = "12:05:33_09.10.2022_Mervolina-Terna";
    message.r10 = "Hello_all,_" + std::to_string(newest - k);
    messages.push_back(std::move(message));
  }
  return messages;
}

// SlotsOf reduces the rows to their board slots, so a test can compare placement without the row
// texts.
std::vector<int> SlotsOf(const std::vector<ChatBoardRow>& rows) {
  std::vector<int> slots;
  for (const ChatBoardRow& row : rows) slots.push_back(row.slot);
  return slots;
}

TEST(ChatBoardRows, NewestAtTheTopOrAtTheBottom) {
  struct Case {
    int count;
    bool atBottom;
    std::vector<int> slots;  // of the messages newest first
  };
  // The board has ten slots, 0 to 9. With the newest at the top the messages fill from slot 0
  // down; at the bottom they fill from slot 9 upward, so three messages take 9, 8 and 7 and leave
  // the top empty. No messages give no rows.
  const Case cases[] = {
      {10, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {10, true, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {3, false, {0, 1, 2}},
      {3, true, {9, 8, 7}},
      {0, true, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SlotsOf(ChatBoardRows(Messages(40, c.count), c.atBottom, 0)), c.slots) << c.count << " " << c.atBottom;
}

TEST(ChatBoardRows, AMessageWithoutANickLeavesItsRowEmpty) {
  std::vector<TZorRecord> messages = Messages(40, 3);
  // A message with the default nick gets no row, but its slot is still used up: slot 1 (or 8) is
  // skipped rather than given to the next message.
  messages[1].nick = TZorRecord{}.nick;
  EXPECT_EQ(SlotsOf(ChatBoardRows(messages, false, 0)), (std::vector<int>{0, 2}));
  EXPECT_EQ(SlotsOf(ChatBoardRows(messages, true, 0)), (std::vector<int>{9, 7}));
}

TEST(ChatBoardRows, ShowTheSenderTheStampAndTheTextWithBlanks) {
  std::vector<TZorRecord> messages = Messages(40, 2);
  messages[0].city = "\xCC\xEE\xF1\xEA\xE2\xE0";  // Москва
  // A last-seen value of 39 makes message 40 unseen and message 39 the last seen.
  const std::vector<ChatBoardRow> rows = ChatBoardRows(messages, false, 39);
  ASSERT_EQ(rows.size(), 2u);
  // The header joins the city, the stamp with underscores turned into blanks, the record version
  // and the nick. The place is the message number with a point, the sex comes from r07, and the
  // text's underscores become blanks too.
  EXPECT_EQ(rows[0], (ChatBoardRow{0, "40.", "1-001", 'M', "Москва : 12:05:33 09.10.2022 Mervolina-Terna 5.7f : Nick40",
                              "Hello all, 40", true}));
  EXPECT_EQ(rows[1].sex, 'W');
  EXPECT_FALSE(rows[1].unseen) << "the last seen is not new";
}

TEST(ChatBoardRows, ATenthMessageIsTheLast) {
  // Of twelve messages only ten get rows; the oldest two are dropped.
  EXPECT_EQ(ChatBoardRows(Messages(40, 12), false, 0).size(), 10u);
}

TEST(ChatFileOf, KeepsTheNewestAsSeen) {
  // The flags are copied from the stored state, but the last seen becomes the newest known number,
  // 40, replacing the stored 12.
  EXPECT_EQ(ChatFileOf(ChatState{{12, true, false}, 40}), (ChatFile{40, true, false}));
}

class ChatSending : public ::testing::Test {
 protected:
  ChatSending() {
    session.state = AccountState::LoggedIn;
    session.member.nick = "Mr.X";
    session.member.pw = "secret1";
  }
  const PassportEntry who{"Incognito", "1-001", "Moscow", 'M'};
  ClubSession session;
};

TEST_F(ChatSending, ReadsTheListThenSendsTheFilteredMessage) {
  // FakePoster returns its canned answers in order: first the list, whose top record is number 40,
  // then the number 41 that the club gives the posted message.
  FakePoster poster({"$40 100 40 Anna 1-047 Kiev W 5.7f 12:00:00_01.01.2027_Mervolina-Terna Hi*", "$41$"});
  const auto number = PostChatMessage(poster, "club/records", who, session, "Hi there? Yes, me",
                                      "12:05:33_09.10.2022_Mervolina-Terna");
  EXPECT_EQ(number, 41);
  ASSERT_EQ(poster.sent.size(), 2u);
  // Reading the list is a POST that carries only the table's id.
  EXPECT_EQ(poster.sent[0], (SentRequest{"POST", "club/records", {{"gid", "100"}}}));
  // The sender's fields come from the passport entry and the credentials from the session. The
  // text is filtered ("?" and blanks become "_", the comma stays) and a '*' is added at its end.
  const SentRequest message{"POST",
                            "club/records",
                            {{"gid", "100"},
                             {"nick", "Incognito"},
                             {"city", "Moscow"},
                             {"country", "1-001"},
                             {"score", "0"},
                             {"R7", "M"},
                             {"R8", "5.7f"},
                             {"R9", "12:05:33_09.10.2022_Mervolina-Terna"},
                             {"R10", "Hi_there__Yes,_me*"},
                             {"member", "Mr.X"},
                             {"pw", "secret1"}}};
  EXPECT_EQ(poster.sent[1], message);
}

TEST_F(ChatSending, SendsNothingWithoutTheListAMemberOrAText) {
  struct Case {
    const char* what;
    AccountState state;
    const char* typed;
    std::deque<std::optional<std::string>> answers;
    std::size_t requests;
  };
  // When the list cannot be read, sending stops after that one request. When nobody is logged in
  // or nothing was typed, not even the list is read. An empty list answer still lets the message
  // go, and the club's "no" ends in nullopt after both requests.
  const Case cases[] = {
      {"the list cannot be read", AccountState::LoggedIn, "Hi", {std::nullopt}, 1},
      {"nobody is logged in", AccountState::LoggedOut, "Hi", {"", "$1$"}, 0},
      {"nothing was typed", AccountState::RatingGame, "", {"", "$1$"}, 0},
      {"the club refuses the member", AccountState::LoggedIn, "Hi", {"", "no"}, 2},
  };
  for (const Case& c : cases) {
    session.state = c.state;
    FakePoster poster(c.answers);
    EXPECT_EQ(PostChatMessage(poster, "club/records", who, session, c.typed, "stamp"), std::nullopt) << c.what;
    EXPECT_EQ(poster.sent.size(), c.requests) << c.what;
  }
}

TEST(ChatStampNow, IsAStampOfTheProgramsTitle) {
  // The language is fixed first, so that the name at the stamp's end is a known one.
  SetCurrentLanguage(ENG);
  const std::string stamp = ChatStampNow();
  // Only the stamp's shape is checked, because its time comes from the clock: the same length as a
  // sample stamp, colons at positions 2 and 5, and an underscore at 8 after the seconds.
  ASSERT_EQ(stamp.size(), std::string("12:05:33_09.10.2022_Mervolina-Terna").size());
  EXPECT_EQ(stamp.substr(stamp.size() - 16), "_Mervolina-Terna");
  for (const std::size_t colon : {2u, 5u}) EXPECT_EQ(stamp[colon], ':');
  EXPECT_EQ(stamp[8], '_');
}

}  // namespace
}  // namespace mt
