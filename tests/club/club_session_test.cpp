// The club session's state changes over a fake poster: what each step reads
// and in what order, the state it leaves, and the notice it names.

#include "club/club_session.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "club/account_file.h"
#include "tests/club/fake_poster.h"

namespace mt {
namespace {

namespace fs = std::filesystem;
using test::FakePoster;
using test::SentRequest;
using Answers = std::deque<std::optional<std::string>>;

const std::string kLogInRecord = "$Moscow Russia 1-001 W a@b.ru 13.12.2026 xxx xxx xxx 15 0 0$";
const std::string kResults = "$40 17 0.5 2 3 12 0 #$";
const std::string kPlace = "$3$";
const std::string kCount = "$27$";
const std::string kPhoto = "\xFF\xD8\xFF\xE0photo";
const std::string kProfile = "$Boris~Petrov~About me~+7~b@c.ru~site.ru~sk~ok~vk~tg~fb~tw~in~yt$";
const std::string kTopTen = "$1 Anna Kiev Ukraine 6-001 W 2.5*$2 Boris Moscow Russia 1-001 M 0.5*";
const std::string kAnnasProfile = "$Anna~~Queen of clubs~~~~~~~~~~~$";
const std::string kAnnasPhoto = "\xFF\xD8\xFF\xE0" "anna";

// What a request asks for, in a word: the field that tells the account
// script's commands apart, and whose profile or photo.
std::string KindOf(const SentRequest& request) {
  if (request.method == "GET") return "photo " + request.path.substr(request.path.rfind('/') + 1);
  if (request.path == kPhotoUploadPath) return "upload";
  const auto has = [&request](const std::string& name) {
    for (const auto& field : request.fields)
      if (field.first == name) return true;
    return false;
  };
  const auto nick = [&request] { return request.fields.front().second; };
  if (has("label0")) return "log in";
  if (has("label1")) return "count";
  if (has("labelzorread")) return "balance";
  if (has("labelzorsend")) return "transfer";
  if (has("labelinforead")) return "profile " + nick();
  if (has("labelinfosave")) return "save profile";
  if (has("dater")) return "create";
  if (has("crdmerv3best")) return "results";
  if (has("crdmerv3kon")) return "top ten";
  if (has("crdmerv3rating")) return "place";
  return "?";
}

std::vector<std::string> Kinds(const FakePoster& poster) {
  std::vector<std::string> kinds;
  for (const SentRequest& request : poster.sent) kinds.push_back(KindOf(request));
  return kinds;
}

ClubSession LoggedInAs(const std::string& nick, std::int64_t balance) {
  ClubSession session;
  session.state = AccountState::LoggedIn;
  session.member.nick = nick;
  session.member.pw = "secret1";
  session.member.r04 = balance;
  return session;
}

TZorUser Entries() {
  TZorUser entries;
  entries.nick = "Boris";
  entries.pw = "secret1";
  entries.city = "Moscow";
  entries.eMail = "a@b.ru";
  entries.sex = 'W';
  return entries;
}

TEST(ClubSession, ALogInTakesTheMemberAndReadsEverythingAboutHim) {
  FakePoster poster({kLogInRecord, kResults, kPlace, kCount, kPhoto, kProfile, kTopTen, kAnnasProfile, kAnnasPhoto});
  ClubSession session;
  EXPECT_EQ(LogInMember(session, poster, "Boris", "secret1"), std::nullopt);
  EXPECT_EQ(Kinds(poster), (std::vector<std::string>{"log in", "results", "place", "count", "photo Boris.jpg",
                                                      "profile Boris", "top ten", "profile Anna", "photo Anna.jpg"}));
  EXPECT_EQ(session.state, AccountState::LoggedIn);
  EXPECT_EQ(session.member.nick, "Boris");
  EXPECT_EQ(session.member.city, "Moscow");
  EXPECT_EQ(session.member.r04, 15);
  EXPECT_EQ(DecipherPassword(session.member.pwC), "secret1");
  ASSERT_TRUE(session.results);
  EXPECT_EQ(session.results->kon, 40);
  EXPECT_EQ(session.place, 3);
  EXPECT_EQ(session.memberCount, 27);
  EXPECT_EQ(session.ownPhoto, kPhoto);
  EXPECT_EQ(session.member.info.about, "About me");
  ASSERT_TRUE(session.president);
  EXPECT_EQ(session.president->about, "Queen of clubs");
  EXPECT_EQ(session.presidentPhoto, kAnnasPhoto);
}

TEST(ClubSession, ALogInKeepsTheTopTenItHas) {
  FakePoster poster({kLogInRecord, kResults, kPlace, kCount, kPhoto, kProfile, kAnnasProfile, kAnnasPhoto});
  ClubSession session;
  session.topTen = std::vector<TZorTop10>{{"Anna", "Kiev", "6-001", 'W', 2.5}};
  EXPECT_EQ(LogInMember(session, poster, "Boris", "secret1"), std::nullopt);
  EXPECT_EQ(Kinds(poster).back(), "photo Anna.jpg");
  EXPECT_EQ(poster.sent.size(), 8u) << "no second top ten";
}

TEST(ClubSession, AFailedLogInChangesNothing) {
  for (const std::optional<std::string>& answer : {std::optional<std::string>("no"), std::optional<std::string>()}) {
    FakePoster poster({answer});
    ClubSession session;
    session.member = Entries();
    const ClubSession before = session;
    EXPECT_EQ(LogInMember(session, poster, "Boris", "wrong1"), msg::LoginFailed) << answer.value_or("no answer");
    EXPECT_EQ(session, before);
    EXPECT_EQ(Kinds(poster), std::vector<std::string>{"log in"});
  }
}

TEST(ClubSession, ReadsWhatThePagesShowWhenTheWindowOpens) {
  struct Case {
    const char* what;
    AccountState state;
    Answers answers;
    std::vector<std::string> kinds;
  };
  const Case cases[] = {
      {"logged out: the club's pages only",
       AccountState::LoggedOut,
       {kTopTen, kCount, kAnnasProfile, kAnnasPhoto},
       {"top ten", "count", "profile Anna", "photo Anna.jpg"}},
      {"logged in: the member's own pages too",
       AccountState::RatingGame,
       {kTopTen, kResults, kPlace, kCount, kPhoto, kProfile, kAnnasProfile, kAnnasPhoto},
       {"top ten", "results", "place", "count", "photo Boris.jpg", "profile Boris", "profile Anna", "photo Anna.jpg"}},
      {"no top ten: no President, and no place without results",
       AccountState::LoggedIn,
       {std::nullopt, std::nullopt, kCount, kPhoto, kProfile},
       {"top ten", "results", "count", "photo Boris.jpg", "profile Boris"}},
  };
  for (const Case& c : cases) {
    FakePoster poster(c.answers);
    ClubSession session = LoggedInAs("Boris", 0);
    session.state = c.state;
    ReadOnOpening(session, poster, "/nonexistent/ZorUser.zor");
    EXPECT_EQ(Kinds(poster), c.kinds) << c.what;
    EXPECT_EQ(session.state, c.state) << c.what;
    EXPECT_FALSE(session.accountFileExists) << c.what;
  }
}

TEST(ClubSession, AFailedReadLeavesNothingForThePageToShow) {
  FakePoster poster;
  ClubSession session = LoggedInAs("Boris", 0);
  session.topTen = std::vector<TZorTop10>{{"Anna", "Kiev", "6-001", 'W', 2.5}};
  session.president = TInfo14{};
  session.presidentPhoto = kAnnasPhoto;
  ReadOnOpening(session, poster, "/nonexistent/ZorUser.zor");
  EXPECT_FALSE(session.topTen);
  EXPECT_FALSE(session.results);
  EXPECT_FALSE(session.place);
  EXPECT_FALSE(session.memberCount);
  EXPECT_FALSE(session.president);
  EXPECT_EQ(session.presidentPhoto, "");
  EXPECT_EQ(session.state, AccountState::LoggedIn) << "a failed read logs nobody out";
}

TEST(ClubSession, CreatingAnAccountLogsItIn) {
  struct Case {
    const char* what;
    Answers answers;
    Message notice;
    AccountState state;
    const char* dateR;
    std::vector<std::string> kinds;
  };
  const Case cases[] = {
      {"created",
       {"ok", kCount, kLogInRecord, kResults, kPlace, kProfile},
       msg::YourAccountHasBeenSuccessfullyCreated,
       AccountState::LoggedIn,
       "13.12.2026",
       {"create", "count", "log in", "results", "place", "profile Boris"}},
      {"created, nothing read after", {"ok"}, msg::YourAccountHasBeenSuccessfullyCreated, AccountState::LoggedIn,
       "01.02.2027", {"create", "count", "log in", "results", "profile Boris"}},
      {"the nick is taken", {"is"}, msg::TheClubAlreadyHasAPlayer, AccountState::LoggedOut, "00.00.0000", {"create"}},
      {"refused", {"fail"}, msg::CouldNotCreateAccount, AccountState::LoggedOut, "00.00.0000", {"create"}},
      {"no answer", {}, msg::CouldNotCreateAccount, AccountState::LoggedOut, "00.00.0000", {"create"}},
  };
  for (const Case& c : cases) {
    FakePoster poster(c.answers);
    ClubSession session;
    session.member = Entries();
    EXPECT_EQ(CreateMember(session, poster, Entries(), "01.02.2027"), c.notice) << c.what;
    EXPECT_EQ(session.state, c.state) << c.what;
    EXPECT_EQ(session.member.dateR, c.dateR) << c.what;
    EXPECT_EQ(session.member.nick, "Boris") << c.what;
    EXPECT_EQ(Kinds(poster), c.kinds) << c.what;
  }
}

TEST(ClubSession, TheNewAccountIsDatedTodayWithoutZors) {
  FakePoster poster;
  ClubSession session;
  TZorUser entries = Entries();
  entries.r04 = 500;
  CreateMember(session, poster, entries, "01.02.2027");
  ASSERT_FALSE(poster.sent.empty());
  const ClubFields& fields = poster.sent[0].fields;
  EXPECT_EQ(fields[7], (std::pair<std::string, std::string>{"dater", "01.02.2027"}));
  EXPECT_EQ(fields[11], (std::pair<std::string, std::string>{"R04", "0"}));
}

TEST(ClubSession, TheGlobalRatingBoxMovesBetweenTwoAndThree) {
  struct Case {
    AccountState from;
    bool on;
    AccountState to;
  };
  const Case cases[] = {
      {AccountState::LoggedIn, true, AccountState::RatingGame},
      {AccountState::RatingGame, false, AccountState::LoggedIn},
      {AccountState::LoggedIn, false, AccountState::LoggedIn},
      {AccountState::RatingGame, true, AccountState::RatingGame},
      {AccountState::LoggedOut, true, AccountState::LoggedOut},
  };
  for (const Case& c : cases) {
    ClubSession session;
    session.state = c.from;
    SetGlobalRating(session, c.on);
    EXPECT_EQ(session.state, c.to) << static_cast<int>(c.from) << " " << c.on;
  }
}

TEST(ClubSession, ALogOutDropsTheMembersOwnData) {
  FakePoster poster({kLogInRecord, kResults, kPlace, kCount, kPhoto, kProfile, kTopTen, kAnnasProfile, kAnnasPhoto});
  ClubSession session;
  ASSERT_EQ(LogInMember(session, poster, "Boris", "secret1"), std::nullopt);
  SetGlobalRating(session, true);
  LogOut(session);
  EXPECT_EQ(session.state, AccountState::LoggedOut);
  EXPECT_EQ(session.member.r04, 0);
  EXPECT_EQ(session.ownPhoto, "");
  EXPECT_FALSE(session.results);
  EXPECT_FALSE(session.place);
  EXPECT_EQ(session.member.info, TInfo14{});
  EXPECT_EQ(session.member.nick, "Boris") << "the page keeps what to log in with";
  EXPECT_EQ(session.member.pw, "secret1");
  EXPECT_TRUE(session.president) << "the club's pages stay";
  EXPECT_EQ(session.memberCount, 27);
}

TEST(ClubSession, ATransferIsCheckedBeforeItIsAskedFor) {
  struct Case {
    const char* to;
    std::int64_t amount;
    std::optional<Message> refusal;
  };
  const Case cases[] = {
      {"Anna", 40, std::nullopt},
      {"Anna", 1, std::nullopt},
      {"Anna", 41, msg::YouDoNotHaveEnoughZors},
      {"Anna", 0, msg::ICanNotMakeAnEmpty},
      {"Anna", -5, msg::ICanNotMakeAnEmpty},
      {"boris", 5, msg::ICanNotMakeAnEmpty},
  };
  const ClubSession session = LoggedInAs("Boris", 40);
  for (const Case& c : cases) {
    EXPECT_EQ(TransferRefusal(session, c.to, c.amount), c.refusal) << c.to << " " << c.amount;
  }
}

TEST(ClubSession, ATransferSaysHowItWentAndKeepsTheClubsBalance) {
  struct Case {
    const char* what;
    Answers answers;
    Message notice;
    std::int64_t balance;
    std::vector<std::string> kinds;
  };
  const Case cases[] = {
      {"done", {"ok", "$30$"}, msg::TransferIsSuccessful, 30, {"transfer", "balance"}},
      {"done, balance not read", {"ok"}, msg::NoConnectNotice, 40, {"transfer", "balance"}},
      {"no such member", {"unknown"}, msg::ThereIsNoClubMemberWith, 40, {"transfer"}},
      {"spent elsewhere", {"short", "$3$"}, msg::YouDoNotHaveEnoughZors, 3, {"transfer", "balance"}},
      {"password changed elsewhere", {"no"}, msg::LoginFailed, 40, {"transfer"}},
      {"refused", {"fail"}, msg::NoConnectNotice, 40, {"transfer"}},
      {"no answer", {}, msg::NoConnectNotice, 40, {"transfer"}},
  };
  for (const Case& c : cases) {
    FakePoster poster(c.answers);
    ClubSession session = LoggedInAs("Boris", 40);
    EXPECT_EQ(SendTransfer(session, poster, "Anna", 10), c.notice) << c.what;
    EXPECT_EQ(session.member.r04, c.balance) << c.what;
    EXPECT_EQ(Kinds(poster), c.kinds) << c.what;
  }
}

TEST(ClubSession, TheBalanceIsReadAgainOrNamedNoConnect) {
  ClubSession session = LoggedInAs("Boris", 40);
  FakePoster poster({"$55$", std::nullopt});
  EXPECT_EQ(ReadOwnBalance(session, poster), std::nullopt);
  EXPECT_EQ(session.member.r04, 55);
  EXPECT_EQ(ReadOwnBalance(session, poster), msg::NoConnectNotice);
  EXPECT_EQ(session.member.r04, 55);
}

TEST(ClubSession, TheProfileAndPhotoAreSentWithThePasswordAndReadBack) {
  ClubSession session = LoggedInAs("Boris", 0);
  TInfo14 info;
  info.name1 = "Boris";
  FakePoster poster({"ok", kProfile, "no", "ok", kPhoto, "fail"});
  EXPECT_TRUE(SaveOwnProfile(session, poster, info));
  EXPECT_EQ(session.member.info.about, "About me") << "as the club read it back";
  EXPECT_FALSE(SaveOwnProfile(session, poster, TInfo14{}));
  EXPECT_EQ(session.member.info.about, "About me");
  EXPECT_EQ(UploadOwnPhoto(session, poster, kPhoto), PhotoAnswer::Done);
  EXPECT_EQ(session.ownPhoto, kPhoto);
  EXPECT_EQ(UploadOwnPhoto(session, poster, "not a photo"), PhotoAnswer::NotAPhoto);
  EXPECT_EQ(session.ownPhoto, kPhoto);
  EXPECT_EQ(Kinds(poster), (std::vector<std::string>{"save profile", "profile Boris", "save profile", "upload",
                                                      "photo Boris.jpg", "upload"}));
  EXPECT_EQ(poster.sent[0].fields[1], (std::pair<std::string, std::string>{"pw", "secret1"}));
}

class ClubSessionFile : public ::testing::Test {
 protected:
  ClubSessionFile() {
    std::string pattern = (fs::temp_directory_path() / "session.XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    path = (folder / kAccountFileName).string();
  }
  ~ClubSessionFile() override { fs::remove_all(folder); }
  fs::path folder;
  std::string path;
};

TEST_F(ClubSessionFile, OnlyALoggedInMemberIsSaved) {
  ClubSession session;
  session.member = Entries();
  EXPECT_FALSE(SaveAccountFileOf(session, path));
  EXPECT_FALSE(fs::exists(path));

  FakePoster poster({kLogInRecord});
  ASSERT_EQ(LogInMember(session, poster, "Boris", "secret1"), std::nullopt);
  ASSERT_TRUE(SaveAccountFileOf(session, path));
  EXPECT_TRUE(session.accountFileExists);
  const std::optional<AccountFile> saved = ReadAccountFile(path);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->nick, "Boris");
  EXPECT_EQ(DecipherPassword(saved->pwC), "secret1");

  EXPECT_TRUE(DeleteAccountFileOf(session, path));
  EXPECT_FALSE(session.accountFileExists);
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(ClubSessionFile, TheSavedAccountLogsInAtStartUp) {
  ASSERT_TRUE(SaveAccountFile(path, {"Boris", EncipherPassword("secret1")}));
  FakePoster poster({kLogInRecord, kResults});
  const SavedLogIn saved = LogInFromAccountFile(poster, path);
  EXPECT_TRUE(saved.fileFound);
  ClubSession session;
  TakeSavedLogIn(session, saved);
  EXPECT_EQ(session.state, AccountState::LoggedIn);
  EXPECT_EQ(session.member.nick, "Boris");
  EXPECT_EQ(session.member.r04, 15);
  EXPECT_TRUE(session.accountFileExists);
  ASSERT_TRUE(session.results) << "the club list's account row shows them";
  EXPECT_EQ(session.results->kon, 40);
  EXPECT_EQ(Kinds(poster), (std::vector<std::string>{"log in", "results"}))
      << "the window reads the rest when it opens";
}

TEST_F(ClubSessionFile, AStartUpLogInThatFailsOrComesLateChangesNothing) {
  ASSERT_TRUE(SaveAccountFile(path, {"Boris", EncipherPassword("secret1")}));
  FakePoster refused({"no"});
  const SavedLogIn failed = LogInFromAccountFile(refused, path);
  ClubSession session;
  TakeSavedLogIn(session, failed);
  EXPECT_EQ(session.state, AccountState::LoggedOut);
  EXPECT_TRUE(session.accountFileExists);

  FakePoster poster({kLogInRecord});
  const SavedLogIn late = LogInFromAccountFile(poster, path);
  ClubSession meanwhile = LoggedInAs("Anna", 7);
  const ClubSession before = meanwhile;
  TakeSavedLogIn(meanwhile, late);
  EXPECT_EQ(meanwhile, before);

  fs::remove(path);
  FakePoster unused;
  EXPECT_FALSE(LogInFromAccountFile(unused, path).fileFound);
  EXPECT_TRUE(unused.sent.empty());
}

}  // namespace
}  // namespace mt
