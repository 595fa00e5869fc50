// The tables of the World Top Ten window: which table opens, what each asks
// the club, and the lines it makes of the answers or of no answer.

#include "club/world_tables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/club/fake_poster.h"
#include "tests/records/sample_player_list.h"

namespace mt {
namespace {

namespace fs = std::filesystem;
using test::FakePoster;
using test::SentRequest;

// The value of a field of a request; nothing when it was not sent.
std::optional<std::string> FieldOf(const SentRequest& request, const std::string& name) {
  for (const auto& [field, value] : request.fields)
    if (field == name) return value;
  return std::nullopt;
}

// Three records of a score table answer, the second with a nick still "#".
constexpr char kScoreList[] =
    "$1 67 120 Anna 1-047 Kiev W 5.7f # #*$2 67 118 # 1-001 Moscow M 5.7f # #*$3 67 97 Boris 1-001 Moscow M 5.7f # #*";
constexpr char kAround[] =
    "$14 67 40 Olga 1-005 Minsk W 5.7f # #*$15 67 38 Incognito 1-001 Moscow M 5.7f # #*$16 67 30 Mr.X 1-025 Riga M "
    "5.7f # #*";

const WorldReader kPassport{"Incognito", "Moscow"};
const WorldReader kMember{"Mr.X", "Riga"};

class WorldTablesTest : public ::testing::Test {
 protected:
  WorldTablesTest() {
    folder = fs::temp_directory_path() / ("world_tables_" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  ~WorldTablesTest() override { fs::remove_all(folder); }

  WorldTableView Read(FakePoster& poster, WorldTable table, const std::optional<WorldReader>& member = std::nullopt,
                      TournamentKind kind = TournamentKind::Score) {
    return ReadWorldTable(poster, "club/records", table, kind, member, kPassport, folder.string() + "/");
  }

  fs::path folder;
};

TEST(WorldTableChoice, OpensOnTheLastScoreTableElseOnWindows) {
  const std::pair<int, WorldTable> cases[] = {
      {0, WorldTable::WindowsScore},        {1, WorldTable::WindowsScore},     {2, WorldTable::AccountScore},
      {3, WorldTable::WindowsScore},        {4, WorldTable::AndroidScore},     {5, WorldTable::WindowsScore},
      {6, WorldTable::WindowsScore},        {7, WorldTable::WindowsScore},     {-3, WorldTable::WindowsScore},
  };
  for (const auto& [last, opening] : cases) EXPECT_EQ(OpeningWorldTable(last), opening) << last;
}

TEST(WorldTableChoice, TitlesAndValueHeads) {
  SetCurrentLanguage(ENG);
  struct Case {
    WorldTable table;
    TournamentKind kind;
    const char* title;
    const char* head;
  };
  const Case cases[] = {
      {WorldTable::AccountRating, TournamentKind::Score, "ACCOUNT. RATING. ALL GAMES", "Rating"},
      {WorldTable::AccountScore, TournamentKind::Score, "ACCOUNT. SCORE. GAMES IN CYCLE", "Score"},
      {WorldTable::WindowsScore, TournamentKind::Rating, "WINDOWS. SCORE. GAMES IN CYCLE", "Score"},
      {WorldTable::AndroidScore, TournamentKind::Score, "ANDROID. SCORE. GAMES IN CYCLE", "Score"},
      {WorldTable::Tournament, TournamentKind::Score, "WINDOWS. ONLINE TOURNAMENT", "Score"},
      {WorldTable::Tournament, TournamentKind::Rating, "WINDOWS. ONLINE TOURNAMENT", "Rating"},
      {WorldTable::Tournament, TournamentKind::Deals, "WINDOWS. ONLINE TOURNAMENT", "Games"},
      {WorldTable::LocalWithPc, TournamentKind::Score, "WINDOWS. LOCAL GAMES WITH PC", "Score"},
      {WorldTable::LocalNet, TournamentKind::Score, "WINDOWS. NET GAMES", "Score"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WorldTableTitle(c.table), c.title);
    EXPECT_EQ(Text(ValueHeadOf(c.table, c.kind)), c.head) << c.title;
  }
}

TEST_F(WorldTablesTest, AScoreTableShowsItsListGamesAndThePlayersNeighbourhood) {
  struct Case {
    WorldTable table;
    int gid;
    std::optional<WorldReader> member;
    WorldReader around;
  };
  const Case cases[] = {
      {WorldTable::WindowsScore, 67, kMember, kPassport},
      {WorldTable::AndroidScore, 167, std::nullopt, kPassport},
      {WorldTable::AccountScore, 367, kMember, kMember},
  };
  for (const Case& c : cases) {
    FakePoster poster({kScoreList, "$1234$", kAround});
    const WorldTableView view = Read(poster, c.table, c.member);
    ASSERT_EQ(poster.sent.size(), 3u) << c.gid;
    for (const SentRequest& request : poster.sent) EXPECT_EQ(request.path, "club/records");
    EXPECT_EQ(FieldOf(poster.sent[0], "gid"), std::to_string(c.gid));
    EXPECT_EQ(FieldOf(poster.sent[1], "rgid"), std::to_string(c.gid));
    EXPECT_EQ(FieldOf(poster.sent[2], "gid"), std::to_string(c.gid));
    EXPECT_EQ(FieldOf(poster.sent[2], "nick"), c.around.nick);
    EXPECT_EQ(FieldOf(poster.sent[2], "city"), c.around.city);

    EXPECT_TRUE(view.connected);
    const std::vector<WorldLine> lines = {{"1.", "1-047", "Anna", "Kiev", "120", false},
                                          {"3.", "1-001", "Boris", "Moscow", "97", false}};
    EXPECT_EQ(view.lines, lines) << "the nick \"#\" is not drawn";
    EXPECT_EQ(view.games, 1234);
    ASSERT_TRUE(view.around);
    ASSERT_EQ(view.around->size(), 3u);
    EXPECT_EQ((*view.around)[0], (WorldLine{"14.", "1-005", "Olga", "Minsk", "40", false}));
    const bool passportsLine = c.around.nick == "Incognito";
    EXPECT_EQ((*view.around)[1].own, passportsLine) << "own only with the same nick and city";
    EXPECT_EQ((*view.around)[2].own, !passportsLine);
  }
}

TEST_F(WorldTablesTest, TheAccountTableHasNoNeighbourhoodWhileLoggedOut) {
  FakePoster poster({kScoreList, "$1234$"});
  const WorldTableView view = Read(poster, WorldTable::AccountScore);
  EXPECT_EQ(poster.sent.size(), 2u);
  EXPECT_TRUE(view.connected);
  EXPECT_EQ(view.around, std::nullopt);
}

TEST_F(WorldTablesTest, WhatIsShownOfAScoreTableWhenAReadFails) {
  struct Case {
    const char* what;
    std::deque<std::optional<std::string>> answers;
    std::size_t requests;
    bool connected;
    bool games;
    bool around;
  };
  const Case cases[] = {
      {"no list: nothing more is asked", {std::nullopt}, 1, false, false, false},
      {"no count", {kScoreList, std::nullopt, kAround}, 3, true, false, true},
      {"a count that is no number", {kScoreList, "fail", kAround}, 3, true, false, true},
      {"no neighbourhood", {kScoreList, "$7$", std::nullopt}, 3, true, true, false},
  };
  for (const Case& c : cases) {
    FakePoster poster(c.answers);
    const WorldTableView view = Read(poster, WorldTable::WindowsScore);
    EXPECT_EQ(poster.sent.size(), c.requests) << c.what;
    EXPECT_EQ(view.connected, c.connected) << c.what;
    EXPECT_EQ(view.games.has_value(), c.games) << c.what;
    EXPECT_EQ(view.around.has_value(), c.around) << c.what;
    if (!c.connected) {
      EXPECT_TRUE(view.lines.empty()) << c.what;
    }
  }
}

TEST_F(WorldTablesTest, TheAccountRatingIsTheClubsTopTen) {
  FakePoster poster({"$1 Anna Kiev Ukraine 1-047 W 6.125*$2 # Moscow Russia 1-001 M 5.5*$3 Mr.X Riga Latvia 1-025 M "
                     "4.25*"});
  const WorldTableView view = Read(poster, WorldTable::AccountRating, kMember);
  ASSERT_EQ(poster.sent.size(), 1u);
  EXPECT_EQ(poster.sent[0].path, "club/account");
  EXPECT_TRUE(view.connected);
  const std::vector<WorldLine> lines = {{"1.", "1-047", "Anna", "Kiev", "6,125", false},
                                        {"2.", "1-025", "Mr.X", "Riga", "4,250", false}};
  EXPECT_EQ(view.lines, lines);
  EXPECT_EQ(view.games, std::nullopt);
  EXPECT_EQ(view.around, std::nullopt);

  FakePoster silent;
  EXPECT_FALSE(Read(silent, WorldTable::AccountRating).connected);
}

TEST_F(WorldTablesTest, TheTournamentTableReadsItsKind) {
  FakePoster poster({"$1 Anna Kiev 1-047 W 18*$2 Boris Moscow 1-001 M 12*"});
  const WorldTableView view = Read(poster, WorldTable::Tournament, kMember, TournamentKind::Deals);
  ASSERT_EQ(poster.sent.size(), 1u);
  EXPECT_EQ(poster.sent[0].path, "club/tables");
  EXPECT_EQ(FieldOf(poster.sent[0], "top10k67"), "0");
  const std::vector<WorldLine> lines = {{"1.", "1-047", "Anna", "Kiev", "18", false},
                                        {"2.", "1-001", "Boris", "Moscow", "12", false}};
  EXPECT_EQ(view.lines, lines);

  FakePoster rating({"$1 Anna Kiev 1-047 W 2.5*$2 Boris Moscow 1-001 M -0.75*"});
  const WorldTableView ratings = Read(rating, WorldTable::Tournament, kMember, TournamentKind::Rating);
  ASSERT_EQ(ratings.lines.size(), 2u) << "a rating is a mean result per deal";
  EXPECT_EQ(ratings.lines[0].value, "2,500");
  EXPECT_EQ(ratings.lines[1].value, "-0,750");

  FakePoster refusing({"fail"});
  EXPECT_FALSE(Read(refusing, WorldTable::Tournament).connected);
}

TEST_F(WorldTablesTest, TheLocalTablesAreTheListFilesWithoutAConnection) {
  std::ofstream(folder / kLocalPlayerListName, std::ios::binary) << test::SampleListBytes();
  FakePoster poster;
  const WorldTableView view = Read(poster, WorldTable::LocalWithPc);
  EXPECT_TRUE(poster.sent.empty());
  EXPECT_TRUE(view.connected);
  ASSERT_EQ(view.lines.size(), 10u);
  for (int k = 1; k <= 10; ++k) {
    const WorldLine& line = view.lines[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(line.place, std::to_string(k) + ".");
    EXPECT_EQ(line.nick, k == 2 ? "Вера" : test::TopTenPlaceName(k));
    EXPECT_EQ(line.value, std::to_string(test::TopTenPlaceScore(k)));
    EXPECT_TRUE(line.country.empty());
  }
  const WorldTableView net = Read(poster, WorldTable::LocalNet);
  EXPECT_TRUE(net.connected);
  EXPECT_TRUE(net.lines.empty()) << "no network list in the folder";
}

}  // namespace
}  // namespace mt
