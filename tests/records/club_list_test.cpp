// The standing as it is shown: the count window's record, the deal counter's
// balloon, and the rows of the club list and its top three.

#include "records/club_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/standing.h"

namespace mt {
namespace {

// The text is resized to exactly width, so it is cut as well as padded: Padded("Bob", 19) is "Bob"
// and 16 fills, and a longer text loses its end.
std::string Padded(std::string text, std::size_t width, char fill = ' ') {
  text.resize(width, fill);
  return text;
}

// Every byte 10 pixels wide, so a row of n bytes is 10n pixels.
int TenPerByte(std::string_view row) { return 10 * static_cast<int>(row.size()); }

// The seven texts are the deal number, the deal within a cycle of 20 (deal 21 or 41 is "1"), the
// initial score, the current score, their sum, and the initial and current ratings, six wide with
// a decimal comma. The expected current ratings agree with (deals before × initial rating +
// current score) / deal number; for example (20 × 1.75 − 21) / 21 gives "0,67".
TEST(CountOf, FillsTheSevenTexts) {
  struct Case {
    const char* what;
    CountGame game;
    // In order: the deal number, the deals before this game, the current score, the initial score,
    // the initial rating and, for a club game, the deals already in the account's cycle.
    GameStanding standing;
    TCount count;
  };
  // A tournament seat shows "-" for the cycle, "?" for the current rating and its initial rating
  // as a whole number: 2.5 gives "2" and -3.6 gives "-4". The club game takes its cycle from the
  // account, so 6 earlier deals plus 42 − 40 = 2 in this game give "8".
  const std::vector<Case> cases = {
      {"against the computer", CountGame::Computer, {12, 10, 3, 40, 1.5},
       {"12", "12", "40", "3", "43", "  1,50", "  1,50"}},
      {"a new player after 20 deals", CountGame::Computer, {20, 0, 35, 0, 0},
       {"20", "20", "0", "35", "35", "  0,00", "  1,75"}},
      {"the first deal of a new cycle", CountGame::Computer, {21, 20, -21, 0, 1.75},
       {"21", "1", "0", "-21", "-21", "  1,75", "  0,67"}},
      {"a network game", CountGame::Network, {41, 40, -8, 12, -0.25},
       {"41", "1", "12", "-8", "4", " -0,25", " -0,44"}},
      {"a tournament seat", CountGame::Tournament, {5, 4, -7, 120, 2.5},
       {"5", "-", "120", "-7", "113", "2", "?"}},
      {"a tournament seat with a negative rating", CountGame::Tournament, {3, 0, 9, 0, -3.6},
       {"3", "-", "0", "9", "9", "-4", "?"}},
      {"the second deal of a club game", CountGame::ClubAccount, {42, 40, 5, 30, 2.5, 6},
       {"42", "8", "30", "5", "35", "2", "?"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CountOf(c.game, c.standing), c.count) << c.what;
}

TEST(DealBalloonLines, GivesTheLinesOfEachKindOfGame) {
  using L = BalloonLabel;
  struct Case {
    CountGame game;
    std::int64_t deals;
    std::vector<BalloonLine> lines;
  };
  // A computer game gives the deal number and its place in the cycle of 20. A network game adds
  // its place in a session of two, so deal 3 is "1 / 2" and deal 40 is "2 / 2". A tournament seat
  // drops the cycle and has a session of one.
  const std::vector<Case> cases = {
      {CountGame::Computer, 7, {{L::GeneralNumberOfGame, "7"}, {L::RoundInCycle, "7 / 20"}}},
      {CountGame::Computer, 20, {{L::GeneralNumberOfGame, "20"}, {L::RoundInCycle, "20 / 20"}}},
      {CountGame::Computer, 41, {{L::GeneralNumberOfGame, "41"}, {L::RoundInCycle, "1 / 20"}}},
      {CountGame::Network,
       3,
       {{L::GeneralNumberOfGame, "3"}, {L::RoundInCycle, "3 / 20"}, {L::RoundInSession, "1 / 2"}}},
      {CountGame::Network,
       40,
       {{L::GeneralNumberOfGame, "40"}, {L::RoundInCycle, "20 / 20"}, {L::RoundInSession, "2 / 2"}}},
      {CountGame::Tournament, 9, {{L::GeneralNumberOfGame, "9"}, {L::RoundInSession, "1 / 1"}}},
  };
  // Only the standing's first figure, the deal number, is set; the rest stay zero.
  for (const Case& c : cases)
    EXPECT_EQ(DealBalloonLines(c.game, {c.deals}), c.lines) << static_cast<int>(c.game) << " " << c.deals;
  // A club game counts the account's cycle: 18 deals before a game of two.
  const GameStanding club{42, 40, 0, 0, 0, 18};
  EXPECT_EQ(DealBalloonLines(CountGame::ClubAccount, club),
            (std::vector<BalloonLine>{
                {L::GeneralNumberOfGame, "42"}, {L::RoundInCycle, "20 / 20"}, {L::RoundInSession, "2 / 2"}}));
}

TEST(ShortenRow, DeletesFromTheEndOfTheName) {
  const std::string tail = "    " + std::string("  5") + "    " + "   120";  // 17 bytes
  struct Case {
    const char* what;
    std::string row;
    int limit;
    std::string shortened;
  };
  // Each row is a 20-byte name plus the 17-byte tail, so 370 pixels wide, and it is kept only when
  // narrower than the limit, which is why a limit of 370 already costs a blank. When a letter is
  // lost, the last three bytes left become "...": twenty letters cut to 19 end in "NOP...". At 341
  // the name must come down to 17 bytes, so "Anna Maria Smithson" loses its blank and two letters
  // and ends "Smi...". A free line of '#' gets no dots. Cutting stops at three name bytes even
  // though the row is still too wide.
  const std::vector<Case> cases = {
      {"narrower than the limit", Padded("Bob", 20) + tail, 371, Padded("Bob", 20) + tail},
      {"exactly as wide as the limit", Padded("Bob", 20) + tail, 370, Padded("Bob", 19) + tail},
      {"only blanks lost", Padded("Bob", 20) + tail, 361, Padded("Bob", 19) + tail},
      {"a letter lost", "ABCDEFGHIJKLMNOPQRST" + tail, 361, "ABCDEFGHIJKLMNOP..." + tail},
      {"blanks then letters lost", Padded("Anna Maria Smithson", 20) + tail, 341,
       "Anna Maria Smi..." + tail},
      {"a free line", std::string(20, '#') + tail, 341, std::string(17, '#') + tail},
      {"never below position 4", "ABCDEFGHIJKLMNOPQRST" + tail, 10, "..." + tail},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortenRow(c.row, c.limit, TenPerByte), c.shortened) << c.what;
}

TEST(ShortenRow, MeasuresAfterEachDeletion) {
  std::vector<std::string> measured;
  // The lambda records every row it is asked to measure, so the test can count how often
  // ShortenRow measures and see the last row it measured.
  const auto width = [&measured](std::string_view row) {
    measured.emplace_back(row);
    return row.size() > 21 ? 400 : 100;
  };
  EXPECT_EQ(ShortenRow(Padded("Name", 20) + "    ", 361, width), Padded("Name", 17) + "    ");
  EXPECT_EQ(measured.size(), 4u);  // 24, 23, 22 bytes are too wide, 21 fits
  EXPECT_EQ(measured.back().size(), 21u);
}

TEST(ClubRowText, BuildsTheRowsOfBothModes) {
  const std::string code = PasswordCode("pass");
  struct Case {
    const char* what;
    std::string line;
    int mode;
    std::string row;
  };
  // Mode 1 shows the deal within the cycle, three wide, and the score, six wide. Mode 2 shows the
  // total deals, seven wide, and the rating. Both come to 37 bytes after the 20-byte name, and
  // deal 47 is "  7" in mode 1. A free line fills each figure column with '#'.
  const std::vector<Case> cases = {
      {"deals of the cycle and score", ComposeMemberLine("Anna", 1.5, 47, 120, code), 1,
       Padded("Anna", 20) + "    " + "  7" + "    " + "   120"},
      {"a completed cycle", ComposeMemberLine("Anna", 1.5, 40, 0, code), 1,
       Padded("Anna", 20) + "    " + "  0" + "    " + "     0"},
      {"total deals and rating", ComposeMemberLine("Anna", 1.5, 47, 120, code), 2,
       Padded("Anna", 20) + "  " + "     47" + "  " + "  1,50"},
      {"a negative rating", ComposeMemberLine("Boris", -0.25, 1234, -3, code), 2,
       Padded("Boris", 20) + "  " + "   1234" + "  " + " -0,25"},
      {"a free line in mode 1", EmptyMemberLine(), 1,
       std::string(20, '#') + "    " + "###" + "    " + "######"},
      {"a free line in mode 2", EmptyMemberLine(), 2,
       std::string(20, '#') + "  " + "#######" + "  " + "######"},
  };
  for (const Case& c : cases) EXPECT_EQ(ClubRowText(c.line, c.mode), c.row) << c.what;
}

// Every member line is free, and the top ten rows hold Top1, Top2 and so on with scores falling by
// 100 from 1000, each a 20-byte name and a score right-aligned in 6 bytes.
PlayerList ListWithFreeLines() {
  PlayerList list;
  for (std::string& member : list.members) member = EmptyMemberLine();
  for (std::size_t k = 0; k < list.topTen.size(); ++k) {
    const std::string score = std::to_string(1000 - 100 * k);
    list.topTen[k] = Padded("Top" + std::to_string(k + 1), 20) + std::string(6 - score.size(), ' ') + score;
  }
  return list;
}

// At deal 20 the club list treats the cycle as complete and shows 0 deals and a score of 0 even
// though 35 was stored, while the count window still gives "20" for the cycle.
TEST(ClubRows, ANewPlayerAfterTwentyDealsStartsTheCycleAgain) {
  PlayerList list = ListWithFreeLines();
  ASSERT_TRUE(StorePlayer(list, ComposeMemberLine("Newbie", 1.75, 20, 35, PasswordCode("x")), true));
  // A width of 0 pixels fits any limit, so no row is shortened.
  const auto wide = [](std::string_view) { return 0; };
  const auto rows = ClubRows(list, 1, wide);
  EXPECT_EQ(rows[0], Padded("Newbie", 20) + "    " + "  0" + "    " + "     0");
  for (std::size_t k = 1; k < rows.size(); ++k) EXPECT_EQ(rows[k], ClubRowText(EmptyMemberLine(), 1)) << k;
  EXPECT_EQ(CountOf(CountGame::Computer, {20, 0, 35, 0, 0}).konCur, "20");
}

TEST(ClubRows, ShortensEveryRowToTheButtons) {
  PlayerList list = ListWithFreeLines();
  list.members[0] = ComposeMemberLine("ABCDEFGHIJKLMNOPQRST", 0.5, 3, 8, PasswordCode("x"));
  // Mode 2 rows are 37 bytes: 370 pixels, one byte over the limit.
  const auto rows = ClubRows(list, 2, TenPerByte);
  EXPECT_EQ(rows[0], "ABCDEFGHIJKLMNOP...  " + std::string("      3") + "  " + "  0,50");
  // The free line loses one '#' and, unlike the name, gets no dots.
  EXPECT_EQ(rows[1], std::string(19, '#') + "  #######  ######");
}

TEST(TopThreeRows, TakesLinesSixToEightShortenedToThePanels) {
  PlayerList list = ListWithFreeLines();
  // Only the name is cut, to 14 letters and three dots; the score keeps its "   900".
  list.topTen[1] = "ABCDEFGHIJKLMNOPQRST   900";
  // A panel row is 28 bytes: 280 pixels, three bytes to lose under 251.
  const auto rows = TopThreeRows(list, TenPerByte);
  // A padded name loses its three trailing blanks and gets no dots.
  EXPECT_EQ(rows[0], Padded("Top1", 17) + "  " + "  1000");
  EXPECT_EQ(rows[1], "ABCDEFGHIJKLMN..." + std::string("  ") + "   900");
  EXPECT_EQ(rows[2], Padded("Top3", 17) + "  " + "   800");
}

}  // namespace
}  // namespace mt
