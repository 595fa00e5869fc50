// The records script over real HTTP on loopback, on each engine: the score
// tables' writes, places, lists and neighbourhoods, the write's token, and
// the chat.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

#include "tests/server/club_server_fixture.h"

namespace mt::club {
namespace {

using test::Fields;

// A write to table 67 as the program sends it, with one field replaced,
// added or (with the value "-") left out.
Fields ScoreWrite(const std::string& nick, const std::string& score, const Fields& changes = {}) {
  Fields form{{"gid", "67"},      {"nick", nick},    {"city", "Moscow"}, {"country", "1-001"},
              {"score", score},   {"R7", "W"},       {"R8", "5.7f"},     {"R9", "#"},
              {"R10", "#*"},      {"game", ""}};
  for (const auto& [name, value] : changes) {
    const auto at = std::find_if(form.begin(), form.end(), [&](const auto& f) { return f.first == name; });
    if (value == "-") {
      if (at != form.end()) form.erase(at);
    } else if (at != form.end()) {
      at->second = value;
    } else {
      form.emplace_back(name, value);
    }
  }
  return form;
}

Fields ChatWrite(const std::string& member, const std::string& pw, const std::string& text,
                 const std::string& stamp = "12:30_13.12.2026_Chat") {
  return ScoreWrite("Anna", "0",
                    {{"gid", "100"}, {"member", member}, {"pw", pw}, {"R9", stamp}, {"R10", text + "*"}});
}

// The line of a list for a record written by ScoreWrite.
std::string Line(int place, const std::string& nick, int score) {
  std::string line = test::Numbered("$", place);
  line += " 67 ";
  line += std::to_string(score);
  line += ' ';
  line += nick;
  line += " 1-001 Moscow W 5.7f # #*";
  return line;
}

class RecordsScriptTest : public test::ClubServerFixture {
 protected:
  std::string Records(const Fields& fields) { return Script("records", fields); }
};

TEST_P(RecordsScriptTest, AWriteAnswersItsPlaceAndTheListGivesTheBestFirst) {
  struct Write {
    const char* nick;
    int score;
    int place;
  };
  // Among equal scores the earlier record stands higher.
  const Write writes[] = {{"Anna", 50, 1}, {"Boris", 60, 1}, {"Vera", 50, 3}, {"Gleb", -100, 4}, {"Dima", 200, 1}};
  for (const Write& w : writes)
    EXPECT_EQ(Records(ScoreWrite(w.nick, std::to_string(w.score))), test::NumberReply(w.place)) << w.nick;
  EXPECT_EQ(Records({{"gid", "67"}}),
            Line(1, "Dima", 200) + Line(2, "Boris", 60) + Line(3, "Anna", 50) + Line(4, "Vera", 50) +
                Line(5, "Gleb", -100));
  EXPECT_EQ(Records({{"rgid", "67"}}), "$5$");
  EXPECT_EQ(Records({{"rgid", "167"}}), "$0$") << "each table counts its own";
  EXPECT_EQ(Records({{"gid", "167"}}), "") << "an empty list is an empty answer";
  EXPECT_EQ(Records(ScoreWrite("Zhenya", "7", {{"gid", "167"}, {"R8", ""}, {"R9", "a b"}})), "$1$");
  EXPECT_EQ(Records({{"gid", "167"}}), "$1 167 7 Zhenya 1-001 Moscow W # a_b #*")
      << "'#' stands for nothing and a blank inside a value becomes '_'";
  EXPECT_EQ(Records({{"gid", "367"}}), "") << "the club's table is read like the others";
}

TEST_P(RecordsScriptTest, ListsHoldTenAndTheNeighbourhoodStartsFourPlacesAbove) {
  // m1 scores 15 and stands first, m15 scores 1 and stands last.
  for (int i = 1; i <= 15; ++i)
    ASSERT_EQ(Records(ScoreWrite(test::Numbered("m", i), std::to_string(16 - i))), test::NumberReply(i));
  const auto lines = [](int first, int last) {
    std::string text;
    for (int place = first; place <= last; ++place) text += Line(place, test::Numbered("m", place), 16 - place);
    return text;
  };
  EXPECT_EQ(Records({{"gid", "67"}}), lines(1, 10));
  struct Around {
    const char* nick;
    const char* city;
    int first, last;  // 0: an empty answer
  };
  const Around cases[] = {{"m8", "Moscow", 4, 13}, {"m2", "Moscow", 1, 10}, {"m15", "Moscow", 11, 15},
                          {"m8", "Kazan", 0, 0},   {"nobody", "Moscow", 0, 0}, {"' OR '1'='1", "Moscow", 0, 0}};
  for (const Around& a : cases)
    EXPECT_EQ(Records({{"gid", "67"}, {"nick", a.nick}, {"city", a.city}}), a.first ? lines(a.first, a.last) : "")
        << a.nick << " " << a.city;
  // A better record of the same member moves his neighbourhood up.
  ASSERT_EQ(Records(ScoreWrite("m15", "14")), "$3$");
  EXPECT_EQ(Records({{"gid", "67"}, {"nick", "m15"}, {"city", "Moscow"}}).substr(0, 6), "$1 67 ");
}

TEST_P(RecordsScriptTest, AGameTokenIsWrittenOnceInItsTable) {
  const std::string token = "3f2a-77c1-9e0b";
  EXPECT_EQ(Records(ScoreWrite("Anna", "50", {{"game", token}})), "$1$");
  EXPECT_EQ(Records(ScoreWrite("Anna", "50", {{"game", token}})), "$1$") << "a repeat after a lost answer";
  EXPECT_EQ(Records(ScoreWrite("Anna", "90", {{"game", token}})), "$1$") << "the first record stands";
  EXPECT_EQ(Records({{"rgid", "67"}}), "$1$");
  EXPECT_EQ(Records(ScoreWrite("Boris", "80")), "$1$");
  EXPECT_EQ(Records(ScoreWrite("Anna", "50", {{"game", token}})), "$2$") << "the record's place now";
  EXPECT_EQ(Records(ScoreWrite("Anna", "50", {{"game", token}, {"gid", "167"}})), "$1$") << "another table";
  EXPECT_EQ(Records(ScoreWrite("Anna", "50", {{"game", "another-token"}})), "$3$");
  EXPECT_EQ(Records({{"rgid", "67"}}), "$3$");
}

TEST_P(RecordsScriptTest, ImplausibleWritesAreRefusedAndStoreNothing) {
  const Fields bad[] = {
      {{"score", "201"}},        {{"score", "-101"}},          {{"score", "1.5"}},
      {{"score", "12abc"}},      {{"score", ""}},              {{"nick", ""}},
      {{"nick", "abcdefghijklm"}}, {{"nick", "a b"}},          {{"nick", "x';DROP--"}},
      {{"city", ""}},            {{"city", "abcdefghijklmnop"}}, {{"city", "M'); DELETE FROM score_records;--"}},
      {{"country", "1001"}},     {{"country", "a-001"}},       {{"country", "1-01"}},
      {{"country", "-"}},        {{"R7", "X"}},                {{"R7", "-"}},
      {{"game", "short"}},       {{"game", "has blank 12345"}}, {{"game", std::string(65, 'a')}},
      {{"game", "a';--drop1"}},  {{"R8", std::string(41, 'v')}}, {{"R9", std::string(41, 'v')}},
      {{"gid", "367"}},          {{"gid", "5"}},               {{"gid", "abc"}},
      {{"gid", "-"}},
  };
  for (const Fields& change : bad) {
    const std::string answer = Records(ScoreWrite("Anna", "50", change));
    EXPECT_EQ(answer, "fail") << change[0].first << "=" << change[0].second;
  }
  for (const char* table : {"67", "167", "367"}) EXPECT_EQ(Records({{"rgid", table}}), "$0$") << table;
  EXPECT_EQ(Records({{"rgid", "68"}}), "fail");
  EXPECT_EQ(Records({{"whatever", "1"}}), "fail");
  // The edges are plausible, and a passport may be Cyrillic.
  EXPECT_EQ(Records(ScoreWrite("A", "200", {{"game", "abcdefgh"}})), "$1$");
  EXPECT_EQ(Records(ScoreWrite("\xC1\xEE\xF0\xE8\xF1", "-100", {{"city", "\xCA\xE8\xE5\xE2"}, {"game", std::string(64, 'Z')}})), "$2$");
  EXPECT_EQ(Records({{"gid", "67"}, {"nick", "\xC1\xEE\xF0\xE8\xF1"}, {"city", "\xCA\xE8\xE5\xE2"}}),
            "$1 67 200 A 1-001 Moscow W 5.7f # #*$2 67 -100 \xC1\xEE\xF0\xE8\xF1 1-001 \xCA\xE8\xE5\xE2 W 5.7f # #*");
}

TEST_P(RecordsScriptTest, FreeTextsWithSqlInThemAreKeptAsText) {
  const std::string sql = "'); DROP TABLE score_records; --";
  EXPECT_EQ(Records(ScoreWrite("Anna", "10", {{"R9", sql}, {"R10", "a\"b*"}})), "$1$");
  EXPECT_EQ(Records({{"gid", "67"}}), "$1 67 10 Anna 1-001 Moscow W 5.7f ');_DROP_TABLE_score_records;_-- a\"b*");
  EXPECT_EQ(Records({{"rgid", "67"}}), "$1$");
}

TEST_P(RecordsScriptTest, ChatNeedsAClubMemberAndTheServerNumbersAndFiltersIt) {
  ASSERT_EQ(Create("Anna", "secret1"), "ok");
  EXPECT_EQ(Records(ChatWrite("Anna", "wrong1", "Hello")), "no");
  EXPECT_EQ(Records(ChatWrite("Nobody", "secret1", "Hello")), "no");
  EXPECT_EQ(Records(ChatWrite("x'; DROP TABLE members;--", "secret1", "Hello")), "no");
  EXPECT_EQ(Records(ScoreWrite("Anna", "0", {{"gid", "100"}, {"R10", "Hello*"}})), "no") << "no member at all";
  EXPECT_EQ(Records({{"rgid", "100"}}), "$0$");

  // Whatever number the program guessed, the server's is the newest + 1.
  EXPECT_EQ(Records(ChatWrite("Anna", "secret1", "Hello, all!")), "$1$");
  Fields guessed = ChatWrite("Anna", "secret1", "Again");
  guessed.emplace_back("score", "999");
  EXPECT_EQ(Records(guessed), "$2$");
  // Blanks, markup and quotes become '_'; Cyrillic with Ё and ё stays.
  const std::string russian = "\xCF\xF0\xE8\xE2\xE5\xF2 \xA8\xB8";
  EXPECT_EQ(Records(ChatWrite("Anna", "secret1", russian + " <b>'x'</b>;", "12:30 13.12.2026 <i>")), "$3$");
  EXPECT_EQ(Records({{"gid", "100"}}),
            "$1 100 3 Anna 1-001 Moscow W 5.7f 12:30_13.12.2026__i_ \xCF\xF0\xE8\xE2\xE5\xF2_\xA8\xB8__b__x___b__*"
            "$2 100 2 Anna 1-001 Moscow W 5.7f 12:30_13.12.2026_Chat Again*"
            "$3 100 1 Anna 1-001 Moscow W 5.7f 12:30_13.12.2026_Chat Hello,_all!*");

  const Fields refused[] = {
      ChatWrite("Anna", "secret1", ""),
      ChatWrite("Anna", "secret1", std::string(81, 'x')),
      ChatWrite("Anna", "secret1", "Hi", std::string(41, '1')),
      ScoreWrite("Anna", "0", {{"gid", "100"}, {"member", "Anna"}, {"pw", "secret1"}, {"R10", "-"}}),
      ScoreWrite("Anna", "0", {{"gid", "100"}, {"member", "Anna"}, {"pw", "secret1"}, {"nick", "a b"}}),
      ScoreWrite("Anna", "0", {{"gid", "100"}, {"member", "Anna"}, {"pw", "secret1"}, {"country", "x"}}),
  };
  for (const Fields& form : refused) EXPECT_EQ(Records(form), "fail");
  EXPECT_EQ(Records(ChatWrite("Anna", "secret1", std::string(80, 'x'), std::string(40, '1'))), "$4$") << "the edges";
  EXPECT_EQ(Records({{"rgid", "100"}}), "$4$");
}

TEST_P(RecordsScriptTest, TwoRacingChatSendersGetDistinctConsecutiveNumbers) {
  ASSERT_EQ(Create("Anna", "secret1"), "ok");
  ASSERT_EQ(Create("Boris", "secret2"), "ok");
  constexpr int kEach = 6;
  std::vector<std::string> anna, boris;
  const auto send = [this](const std::string& member, const std::string& pw, std::vector<std::string>& answers) {
    for (int i = 0; i < kEach; ++i) answers.push_back(Records(ChatWrite(member, pw, test::Numbered("m", i))));
  };
  std::thread a([&] { send("Anna", "secret1", anna); });
  std::thread b([&] { send("Boris", "secret2", boris); });
  a.join();
  b.join();
  std::set<std::string> numbers(anna.begin(), anna.end());
  numbers.insert(boris.begin(), boris.end());
  std::set<std::string> expected;
  for (int n = 1; n <= 2 * kEach; ++n) expected.insert(test::NumberReply(n));
  EXPECT_EQ(numbers, expected);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordsScriptTest, ::testing::ValuesIn(test::Engines()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mt::club
