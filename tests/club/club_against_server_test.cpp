// The program's club requests against the club's own server, both real:
// the Qt HTTP client posting to the Beast server on loopback, a fresh SQLite
// database each time.

#include <gtest/gtest.h>

#include "club/club_game.h"
#include "club/http_poster.h"
#include "club/results_requests.h"
#include "tests/club/club_server_fixture.h"

namespace mt {
namespace {

using test::JpegOfSize;

class ClubAgainstServer : public ::testing::Test {
 protected:
  // poster_ is declared after server_, so the server already exists and has its address when the
  // poster is built from it.
  ClubAgainstServer() : poster_(server_.Address()) {}

  // The sex is set to 'W' so that the login test can see it come back from the server.
  static TZorUser Member(const std::string& nick, const std::string& city = "Moscow") {
    TZorUser m = test::NewMember(nick, city);
    m.sex = 'W';
    return m;
  }

  test::InProcessClubServer server_;
  HttpClubPoster poster_;
};

TEST_F(ClubAgainstServer, AMemberIsCreatedLogsInAndKeepsAProfile) {
  ClubPoster& p = poster_;
  EXPECT_EQ(CreateAccount(p, Member("Boris")), CreateAnswer::Created);
  // Nicks are compared without regard to case, so "BORIS" is taken. The refused account is not
  // stored, which is why the count below is 2.
  EXPECT_EQ(CreateAccount(p, Member("BORIS")), CreateAnswer::NickTaken);
  EXPECT_EQ(CreateAccount(p, Member("Sonora", "Sonora")), CreateAnswer::Created);
  EXPECT_EQ(ReadMemberCount(p), 2);

  const std::optional<TZorUser> in = LogIn(p, "Boris", "secret1");
  ASSERT_TRUE(in);
  EXPECT_EQ(in->city, "Moscow");
  EXPECT_EQ(in->sex, 'W');
  EXPECT_EQ(in->dateR, "13.12.2026");
  EXPECT_FALSE(LogIn(p, "Boris", "secret2"));
  // A city containing the letters "no" must not be read as the refusal token.
  EXPECT_TRUE(LogIn(p, "Sonora", "secret1")) << "a city with \"no\" in it";

  // The profile includes bytes above 127 and the characters &, =, + and ?, all of which must
  // survive form encoding. A wrong password saves nothing, and reading back returns exactly what
  // was saved.
  TInfo14 info;
  info.name1 = "\xC1\xEE\xF0\xE8\xF1";  // Борис
  info.about = "cards & chess = fun + more";
  info.webSite = "https://x.ru/?a=1&b=2";
  info.telegram = "@boris";
  EXPECT_FALSE(SaveProfile(p, "Boris", "wrong1", info));
  EXPECT_TRUE(SaveProfile(p, "Boris", "secret1", info));
  EXPECT_EQ(ReadProfile(p, "Boris"), info);
}

TEST_F(ClubAgainstServer, ResultsGoUpAndRankTheMember) {
  ClubPoster& p = poster_;
  ASSERT_EQ(CreateAccount(p, Member("Boris")), CreateAnswer::Created);
  ASSERT_EQ(CreateAccount(p, Member("Anna")), CreateAnswer::Created);
  club::GameResults seeded;
  seeded.kon = 40;
  seeded.best = 17;
  seeded.rating = 0.5;
  seeded.sessions = 2;
  seeded.score = 12;
  // The results are seeded directly through the server's store, because the program itself cannot
  // write them.
  ASSERT_TRUE(server_.Store().SaveResults("Boris", seeded));
  // Results change only by the club game's settlement on the server.
  TZorGame game;
  game.kon = 99;
  game.rating = 9;
  // A direct write is refused, and the stored 40 games and 0.5 rating stay.
  EXPECT_FALSE(WriteResults(p, "Boris", "secret1", game));
  const std::optional<TZorGame> back = ReadOwnResults(p, "Boris", "secret1");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->kon, 40);
  EXPECT_EQ(back->rating, 0.5);
  const std::optional<std::vector<TZorTop10>> top = ReadTopTen(p);
  ASSERT_TRUE(top);
  // Only members with results appear in the top ten, so the second member is absent.
  ASSERT_EQ(top->size(), 1u) << "only members who played";
  EXPECT_EQ((*top)[0].nick, "Boris");
  // A rating of 0.75, above the seeded 0.5, ranks first; 0.25, below it, ranks second.
  EXPECT_EQ(ReadPlace(p, 0.75), 1);
  EXPECT_EQ(ReadPlace(p, 0.25), 2);
}

// A club game as the program plays it: begun (charged in advance), ended
// with its balance, settled once however often the end is asked for.
TEST_F(ClubAgainstServer, AClubGameIsChargedThenSettledOnce) {
  ClubPoster& p = poster_;
  ASSERT_EQ(CreateAccount(p, Member("Gleb")), CreateAnswer::Created);
  std::vector<int> waits;
  // The wait callback records any pauses that BeginClubGame asks for; there are none when the
  // first attempt succeeds.
  const auto start = BeginClubGame(p, "Gleb", "secret1", [&](int ms) { waits.push_back(ms); });
  ASSERT_TRUE(start);
  EXPECT_TRUE(waits.empty());
  EXPECT_EQ(start->results.kon, 0) << "the standing before the game";
  const auto charged = ReadOwnResults(p, "Gleb", "secret1");
  ASSERT_TRUE(charged);
  // The game is charged when it begins: the count is already 2 and the rating is negative, as for
  // a lost game.
  EXPECT_EQ(charged->kon, 2);
  EXPECT_LT(charged->rating, 0) << "charged as a lost game";

  const auto end = EndClubGame(p, "Gleb", "secret1", start->gameId, 6);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->results.kon, 2);
  // The expected rating is 2/20 + 6/2, that is 0.1 + 3.0 = 3.1, after a balance of 6.
  EXPECT_NEAR(end->results.rating, 2.0 / 20 + 6.0 / 2, 1e-6);
  EXPECT_EQ(end->results.konL, 2);
  EXPECT_EQ(end->results.score, 6);
  EXPECT_EQ(end->place, 0);
  // Settlement is keyed by the game id: a repeated end returns the same result even with another
  // balance. A wrong password is refused, and the count stays 2.
  EXPECT_EQ(EndClubGame(p, "Gleb", "secret1", start->gameId, 6), end) << "a repeat changes nothing";
  EXPECT_EQ(EndClubGame(p, "Gleb", "secret1", start->gameId, 20), end) << "nor does another balance";
  EXPECT_FALSE(EndClubGame(p, "Gleb", "wrong1", start->gameId, 6));
  EXPECT_EQ(ReadOwnResults(p, "Gleb", "secret1")->kon, 2);
}

// A world record sent twice after a lost answer is kept once.
TEST_F(ClubAgainstServer, AWorldRecordIsWrittenOncePerGame) {
  ClubPoster& p = poster_;
  const PassportEntry who{"Vera", "1-001", "Tula", 'W'};
  // A repeated game id is kept only once, and each call returns the same 1. The second game's 50
  // then ranks first, and a score of 201 is refused, leaving two records.
  EXPECT_EQ(WriteScore(p, kRecordsScriptPath, kWindowsTable, who, 40, "game-0000001"), 1);
  EXPECT_EQ(WriteScore(p, kRecordsScriptPath, kWindowsTable, who, 40, "game-0000001"), 1);
  EXPECT_EQ(WriteScore(p, kRecordsScriptPath, kWindowsTable, who, 50, "game-0000002"), 1);
  EXPECT_FALSE(WriteScore(p, kRecordsScriptPath, kWindowsTable, who, 201, "game-0000003")) << "past what 20 deals allow";
  EXPECT_EQ(ReadScoreCount(p, kRecordsScriptPath, kWindowsTable), 2);
  const auto list = ReadScoreList(p, kRecordsScriptPath, kWindowsTable);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ(list->front().score, 50);
  EXPECT_EQ(list->front().nick, "Vera");
  EXPECT_EQ(list->front().country, "1-001");
}

TEST_F(ClubAgainstServer, ZorsMoveByTransferOnly) {
  ClubPoster& p = poster_;
  ASSERT_EQ(CreateAccount(p, Member("Anna")), CreateAnswer::Created);
  ASSERT_EQ(CreateAccount(p, Member("Boris")), CreateAnswer::Created);
  // The zors are added directly through the store, since transfers are the only way the program
  // moves them.
  ASSERT_TRUE(server_.Store().AddZors("Anna", 40));
  EXPECT_EQ(ReadBalance(p, "Anna"), 40);
  // An unknown recipient, an amount above the balance and a wrong password are each refused
  // without moving anything; sending exactly the whole balance succeeds and leaves 0.
  EXPECT_EQ(TransferZors(p, "Anna", "secret1", "Nobody", 5).answer, TransferAnswer::NoSuchMember);
  EXPECT_EQ(ReadBalance(p, "Anna"), 40) << "an unknown recipient leaves the balance";
  EXPECT_EQ(TransferZors(p, "Anna", "secret1", "Boris", 41).answer, TransferAnswer::NotEnough);
  EXPECT_EQ(TransferZors(p, "Anna", "wrong1", "Boris", 5).answer, TransferAnswer::Refused);
  const TransferResult all = TransferZors(p, "Anna", "secret1", "Boris", 40);
  EXPECT_EQ(all.answer, TransferAnswer::Done) << "exactly the balance";
  EXPECT_EQ(all.balance, 0);
  EXPECT_EQ(ReadBalance(p, "Boris"), 40);
}

TEST_F(ClubAgainstServer, APhotoOfTheOneSizeGoesUpAndComesBack) {
  ClubPoster& p = poster_;
  ASSERT_EQ(CreateAccount(p, Member("Boris")), CreateAnswer::Created);
  // Before any upload there is no photo. Only the exact size is accepted, so one pixel more is
  // NotAPhoto; a wrong password is Refused, and the bytes come back unchanged.
  EXPECT_FALSE(DownloadPhoto(p, "Boris"));
  EXPECT_EQ(UploadPhoto(p, "Boris", "secret1", JpegOfSize(200, 251)), PhotoAnswer::NotAPhoto);
  const std::string photo = JpegOfSize(200, 250);
  EXPECT_EQ(UploadPhoto(p, "Boris", "wrong1", photo), PhotoAnswer::Refused);
  EXPECT_EQ(UploadPhoto(p, "Boris", "secret1", photo), PhotoAnswer::Done);
  EXPECT_EQ(DownloadPhoto(p, "Boris"), photo);
}

}  // namespace
}  // namespace mt
