// The account script's requests: the form each one sends, and what it makes
// of the answer or of no answer at all.

#include "club/account_requests.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/club/fake_poster.h"

namespace mt {
namespace {

using test::FakePoster;
using test::SentRequest;

// Builds a member whose password holds '&', '=' and '+' and whose city is not ASCII. The create
// form in SendTheirFormsInOrder expects both unchanged, so the request passes field values on raw
// and does no escaping of its own.
TZorUser NewMember() {
  TZorUser member;
  member.nick = "Ivan_1";
  member.pw = "se&cr=t+";
  member.city = "\xCC\xEE\xF1\xEA\xE2\xE0";  // Москва
  member.country1 = "Russia";
  member.country2 = "1-001";
  // The one-character sex field is expected in the form as the one-letter string "W".
  member.sex = 'W';
  member.eMail = "ivan@mail.ru";
  member.dateR = "15.04.2019";
  // These get values other than the defaults, yet the expected create form still sends "xxx" for
  // R01..R03 and "0" for R04..R06, so CreateAccount does not take them from the member.
  member.r01 = "r1";
  member.r04 = 500;
  member.r06 = 7;
  return member;
}

// The results mix kinds of value that each have a text form to check: a negative score ("-4"), a
// rating with four decimals ("2.4636") and a one-character R2 ("#").
TZorGame SomeResults() {
  TZorGame game;
  game.kon = 22;
  game.best = 120;
  game.rating = 2.4636;
  game.sessions = 1;
  game.konL = 0;
  game.score = -4;
  game.r1 = 3;
  game.r2.assign(1, '#');
  return game;
}

// Fourteen strings in TInfo14 order. The sixth ("ivan.sk") is expected under "skype" and the
// seventh ("ivan.ru") under "website", so the form's field order is not the struct's. The about
// text holds '$' and '~'; the answers below use '$' to bound a reply and '~' between profile
// fields.
TInfo14 SomeProfile() {
  return {"Ivan",    "Petrov", "Cards $ and ~ more",
          "+7 900",  "i@m.ru", "ivan.sk",
          "ivan.ru", "ok/i",   "vk/i",
          "@ivan",   "fb/i",   "@tw",
          "in/i",    "yt/i"};
}

// Each routine is called once against a fresh poster and must send exactly one request, with the
// expected method, path and fields in that order.
TEST(AccountRequests, SendTheirFormsInOrder) {
  struct Case {
    const char* what;
    std::function<void(ClubPoster&)> call;
    SentRequest sent;
  };
  // Copied into a std::string so that it can stand in the SentRequest initializers below, next to
  // kPhotoUploadPath.
  const std::string account = kAccountScriptPath;
  // Worked numbers from the cases: a rating of 12.5 is sent as "12.5", but 0.000001 is sent as
  // "0", while 2.4636 in the results keeps its four decimals. The photo bytes are built with an
  // explicit length of 6, because a std::string made from the literal alone would stop at the
  // embedded NUL. The odd nick "../a b?\xDF" becomes "..%2Fa%20b%3F%DF": the slash, blank, '?' and
  // the high byte are percent-escaped while the dots are kept, so the nick stays one segment under
  // photos/.
  const std::vector<Case> cases = {
      {"create account",
       [](ClubPoster& p) { CreateAccount(p, NewMember()); },
       {"POST",
        account,
        {{"nick", "Ivan_1"},
         {"pw", "se&cr=t+"},
         {"city", "\xCC\xEE\xF1\xEA\xE2\xE0"},
         {"country1", "Russia"},
         {"country2", "1-001"},
         {"sex", "W"},
         {"email", "ivan@mail.ru"},
         {"dater", "15.04.2019"},
         {"R01", "xxx"},
         {"R02", "xxx"},
         {"R03", "xxx"},
         {"R04", "0"},
         {"R05", "0"},
         {"R06", "0"}}}},
      {"log in",
       [](ClubPoster& p) { LogIn(p, "Ivan_1", "pass"); },
       {"POST", account, {{"nick", "Ivan_1"}, {"pw", "pass"}, {"label0", "0"}}}},
      {"member count", [](ClubPoster& p) { ReadMemberCount(p); }, {"POST", account, {{"label1", "0"}}}},
      {"place", [](ClubPoster& p) { ReadPlace(p, 12.5); }, {"POST", account, {{"crdmerv3rating", "12.5"}}}},
      {"place of a rating near 0",
       [](ClubPoster& p) { ReadPlace(p, 0.000001); },
       {"POST", account, {{"crdmerv3rating", "0"}}}},
      {"top ten", [](ClubPoster& p) { ReadTopTen(p); }, {"POST", account, {{"crdmerv3kon", "0"}}}},
      {"own results",
       [](ClubPoster& p) { ReadOwnResults(p, "Ivan_1", "pass"); },
       {"POST", account, {{"nick", "Ivan_1"}, {"pw", "pass"}, {"crdmerv3best", "0"}}}},
      {"write results",
       [](ClubPoster& p) { WriteResults(p, "Ivan_1", "pass", SomeResults()); },
       {"POST",
        account,
        {{"nick", "Ivan_1"},
         {"pw", "pass"},
         {"crdmerv3kon", "22"},
         {"crdmerv3best", "120"},
         {"crdmerv3rating", "2.4636"},
         {"crdmerv3ses", "1"},
         {"crdmerv3konl", "0"},
         {"crdmerv3score", "-4"},
         {"crdmerv3R1", "3"},
         {"crdmerv3R2", "#"}}}},
      {"balance",
       [](ClubPoster& p) { ReadBalance(p, "Ivan_1"); },
       {"POST", account, {{"nick", "Ivan_1"}, {"labelzorread", "0"}}}},
      {"read profile",
       [](ClubPoster& p) { ReadProfile(p, "Ivan_1"); },
       {"POST", account, {{"nick", "Ivan_1"}, {"labelinforead", "0"}}}},
      {"save profile, '$' and '~' made blanks",
       [](ClubPoster& p) { SaveProfile(p, "Ivan_1", "pass", SomeProfile()); },
       {"POST",
        account,
        {{"nick", "Ivan_1"},
         {"pw", "pass"},
         {"labelinfosave", "0"},
         {"namei", "Ivan"},
         {"name2", "Petrov"},
         {"about", "Cards   and   more"},
         {"telephone", "+7 900"},
         {"emailo", "i@m.ru"},
         {"website", "ivan.ru"},
         {"skype", "ivan.sk"},
         {"ok", "ok/i"},
         {"vk", "vk/i"},
         {"telegram", "@ivan"},
         {"facebook", "fb/i"},
         {"twitter", "@tw"},
         {"instagramm", "in/i"},
         {"youtube", "yt/i"}}}},
      {"transfer",
       [](ClubPoster& p) { TransferZors(p, "Ivan_1", "pass", "Olga", 40); },
       {"POST", account, {{"nick", "Ivan_1"}, {"pw", "pass"}, {"labelzorsend", "0"}, {"to", "Olga"}, {"R04", "40"}}}},
      {"photo upload",
       [](ClubPoster& p) { UploadPhoto(p, "Ivan_1", "pass", std::string("\xFF\xD8\xFF\0&=", 6)); },
       {"POST", kPhotoUploadPath, {{"nick", "Ivan_1"}, {"pw", "pass"}, {"photo", std::string("\xFF\xD8\xFF\0&=", 6)}}}},
      {"photo", [](ClubPoster& p) { DownloadPhoto(p, "Ivan_1"); }, {"GET", "photos/Ivan_1.jpg", {}}},
      {"photo of a nick that is no plain name",
       [](ClubPoster& p) { DownloadPhoto(p, "../a b?\xDF"); },
       {"GET", "photos/..%2Fa%20b%3F%DF.jpg", {}}},
  };
  // Each case gets its own FakePoster, so sent holds only that call's requests.
  for (const Case& c : cases) {
    FakePoster poster;
    c.call(poster);
    // ASSERT rather than EXPECT, so that sent[0] is never read when nothing was sent.
    ASSERT_EQ(poster.sent.size(), 1u) << c.what;
    EXPECT_EQ(poster.sent[0], c.sent) << c.what;
  }
}

// The poster has no answers queued, so every routine meets silence. Each must return its own
// failure value (Failed, nullopt or false) and must still have sent its one request.
TEST(AccountRequests, FailWithoutAnAnswer) {
  FakePoster poster;
  EXPECT_EQ(CreateAccount(poster, NewMember()), CreateAnswer::Failed);
  EXPECT_EQ(LogIn(poster, "a", "b"), std::nullopt);
  EXPECT_EQ(ReadMemberCount(poster), std::nullopt);
  EXPECT_EQ(ReadPlace(poster, 1), std::nullopt);
  EXPECT_EQ(ReadTopTen(poster), std::nullopt);
  EXPECT_EQ(ReadOwnResults(poster, "a", "b"), std::nullopt);
  EXPECT_FALSE(WriteResults(poster, "a", "b", SomeResults()));
  EXPECT_EQ(ReadBalance(poster, "a"), std::nullopt);
  EXPECT_EQ(ReadProfile(poster, "a"), std::nullopt);
  EXPECT_FALSE(SaveProfile(poster, "a", "b", SomeProfile()));
  // A transfer with no answer also has no balance, because the balance is only read again after a
  // transfer reported done. That is why this call adds one request, not two.
  EXPECT_EQ(TransferZors(poster, "a", "b", "c", 1), (TransferResult{TransferAnswer::Failed, std::nullopt}));
  EXPECT_EQ(UploadPhoto(poster, "a", "b", "\xFF\xD8\xFF"), PhotoAnswer::Failed);
  EXPECT_EQ(DownloadPhoto(poster, "a"), std::nullopt);
  // Thirteen routines are called above, so 13 requests means each asked exactly once and none
  // retried.
  EXPECT_EQ(poster.sent.size(), 13u) << "every routine asked once";
}

// The answers are taken in call order, one per request. Tracing the log-in reply: the words
// between the '$' signs fill city, country1, country2, sex, e-mail and date, then three "xxx", and
// the tenth word, 15, lands in r04. The top-ten reply holds two records, each running from '$' to
// '*'. In the own-results reply, 40 is kon and the sixth word, -14, is score, the same order in
// which WriteResults sends its fields.
TEST(AccountRequests, ReadTheirAnswers) {
  FakePoster poster({"is", "$Moscow Russia 1-001 M i@m.ru 15.04.2019 xxx xxx xxx 15 0 0$", "$1234$", "$3$",
                     "$1 Alice Paris France 1-012 W 4.25*$2 Bob Rome Italy 1-020 M 3.5*", "$40 120 3.5 2 6 -14 0 #$",
                     "ok", "$77$", "$Ann~Lee$", "ok"});
  EXPECT_EQ(CreateAccount(poster, NewMember()), CreateAnswer::NickTaken);
  const auto member = LogIn(poster, "Ivan_1", "pass");
  ASSERT_TRUE(member);
  // Nick and password come from the call's own arguments; the reply carries neither.
  EXPECT_EQ(member->nick, "Ivan_1");
  EXPECT_EQ(member->pw, "pass");
  EXPECT_EQ(member->city, "Moscow");
  EXPECT_EQ(member->r04, 15);
  EXPECT_EQ(ReadMemberCount(poster), 1234);
  EXPECT_EQ(ReadPlace(poster, 3.5), 3);
  const auto top = ReadTopTen(poster);
  ASSERT_TRUE(top);
  ASSERT_EQ(top->size(), 2u);
  EXPECT_EQ((*top)[1].nick, "Bob");
  const auto game = ReadOwnResults(poster, "Ivan_1", "pass");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->kon, 40);
  EXPECT_EQ(game->score, -14);
  EXPECT_TRUE(WriteResults(poster, "Ivan_1", "pass", *game));
  EXPECT_EQ(ReadBalance(poster, "Ivan_1"), 77);
  // "$Ann~Lee$" splits at '~' into name1 and name2. A reply with only two of the fourteen fields
  // is still accepted.
  const auto info = ReadProfile(poster, "Ann");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->name2, "Lee");
  EXPECT_TRUE(SaveProfile(poster, "Ann", "pass", *info));
}

// Only an answer that is exactly "ok" counts as success. "ok no", a '$' reply and an empty body
// all fail. Two copies are queued because each of the two calls uses one.
TEST(AccountRequests, AWriteOrSaveNeedsAWholeOk) {
  for (const char* answer : {"no", "fail", "ok no", "$1$", ""}) {
    FakePoster poster({answer, answer});
    EXPECT_FALSE(WriteResults(poster, "a", "b", SomeResults())) << answer;
    EXPECT_FALSE(SaveProfile(poster, "a", "b", SomeProfile())) << answer;
  }
}

// NaN and infinity are refused before anything is sent. The queued "ok" is never taken, and sent
// stays empty.
TEST(WriteResults, NeverSendsARatingThatIsNoNumber) {
  for (const double rating : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    FakePoster poster({"ok"});
    TZorGame game = SomeResults();
    game.rating = rating;
    EXPECT_FALSE(WriteResults(poster, "a", "b", game));
    EXPECT_TRUE(poster.sent.empty());
  }
}

// Answer mapping: "ok" means Done, "no" Refused, "unknown" NoSuchMember, "short" NotEnough, and
// "fail" or silence Failed. Only after "ok" is a second request made, to read the balance. If that
// read fails, the transfer still counts as Done, just without a balance.
TEST(TransferZors, ReadsTheBalanceAgainOnlyAfterATransferThatWasDone) {
  struct Case {
    const char* what;
    std::deque<std::optional<std::string>> answers;
    TransferResult result;
    std::size_t requests;
  };
  const std::vector<Case> cases = {
      {"done", {"ok", "$60$"}, {TransferAnswer::Done, 60}, 2},
      {"done, the balance unread", {"ok", std::nullopt}, {TransferAnswer::Done, std::nullopt}, 2},
      {"done, the balance unreadable", {"ok", "no"}, {TransferAnswer::Done, std::nullopt}, 2},
      {"wrong password", {"no"}, {TransferAnswer::Refused, std::nullopt}, 1},
      {"no such member", {"unknown"}, {TransferAnswer::NoSuchMember, std::nullopt}, 1},
      {"not enough", {"short"}, {TransferAnswer::NotEnough, std::nullopt}, 1},
      {"a server fault", {"fail"}, {TransferAnswer::Failed, std::nullopt}, 1},
      {"no answer", {std::nullopt}, {TransferAnswer::Failed, std::nullopt}, 1},
  };
  for (const Case& c : cases) {
    FakePoster poster(c.answers);
    EXPECT_EQ(TransferZors(poster, "Ivan_1", "pass", "Olga", 40), c.result) << c.what;
    ASSERT_EQ(poster.sent.size(), c.requests) << c.what;
    // Only the cases that made a second request check its form, which must be ReadBalance's form
    // for the sender.
    if (c.requests == 2) {
      EXPECT_EQ(poster.sent[1].fields, (ClubFields{{"nick", "Ivan_1"}, {"labelzorread", "0"}})) << c.what;
    }
  }
}

// "fail" means the server took the data for no photo (NotAPhoto). An unknown text such as a page
// is treated like no answer at all.
TEST(UploadPhoto, ReadsTheAnswer) {
  struct Case {
    std::optional<std::string> answer;
    PhotoAnswer result;
  };
  const Case cases[] = {{"ok", PhotoAnswer::Done},
                        {"no", PhotoAnswer::Refused},
                        {"fail", PhotoAnswer::NotAPhoto},
                        {"<html>", PhotoAnswer::Failed},
                        {std::nullopt, PhotoAnswer::Failed}};
  for (const Case& c : cases) {
    FakePoster poster({c.answer});
    // value_or gives the silent case a readable label in the failure message.
    EXPECT_EQ(UploadPhoto(poster, "a", "b", "\xFF\xD8\xFF"), c.result) << c.answer.value_or("no answer");
  }
}

// The first case's bytes come back whole. A page, an empty body or silence all give nullopt.
TEST(DownloadPhoto, GivesOnlyAJpeg) {
  const std::string jpeg = "\xFF\xD8\xFF\xE0 rest of the picture";
  struct Case {
    const char* what;
    std::optional<std::string> answer;
    std::optional<std::string> photo;
  };
  const Case cases[] = {
      {"a JPEG", jpeg, jpeg},
      {"a page", "<html>not found</html>", std::nullopt},
      {"nothing", "", std::nullopt},
      {"no answer", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    FakePoster poster({c.answer});
    EXPECT_EQ(DownloadPhoto(poster, "Ivan_1"), c.photo) << c.what;
  }
  // With an empty nick there is no request at all, and the queued answer is left unused.
  FakePoster poster({jpeg});
  EXPECT_EQ(DownloadPhoto(poster, ""), std::nullopt);
  EXPECT_TRUE(poster.sent.empty()) << "no request for an empty nick";
}

}  // namespace
}  // namespace mt
