// Reading the club's answers: tokens, records, lists, numbers and reals, and
// the records of the account script.

#include "club/club_answers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "util/parse_number.h"

namespace mt {
namespace {

using Fields = std::vector<std::string>;

TEST(IsToken, TheWholeTrimmedAnswerIsTheToken) {
  struct Case {
    const char* answer;
    const char* token;
    bool is;
  };
  const Case cases[] = {
      {"ok", "ok", true},     {" ok\r\n", "ok", true},
      {"\tno\n", "no", true}, {"OK", "ok", false},
      {"okay", "ok", false},  {"ok is", "ok", false},
      {"ok is", "is", false}, {"$Sonora Mexico 4-020 M nobody@no.mx 01.01.2020 xxx xxx xxx 0 0 0$", "no", false},
      {"", "ok", false},      {"o k", "ok", false},
  };
  // The answer is trimmed of surrounding whitespace and must then equal the token exactly, case
  // included. A token inside a longer answer never counts, as the record containing "no" in a mail
  // address shows.
  for (const Case& c : cases) EXPECT_EQ(IsToken(c.answer, c.token), c.is) << '"' << c.answer << "\" " << c.token;
}

TEST(ParseCreate, OnlyAWholeTokenCounts) {
  struct Case {
    const char* answer;
    CreateAnswer result;
  };
  // An answer holding both "ok" and "is" is neither token: a failure.
  const Case cases[] = {
      {"ok", CreateAnswer::Created},        {"ok\r\n", CreateAnswer::Created}, {"is", CreateAnswer::NickTaken},
      {" is ", CreateAnswer::NickTaken},    {"ok is", CreateAnswer::Failed},   {"is ok", CreateAnswer::Failed},
      {"this is ok", CreateAnswer::Failed}, {"fail", CreateAnswer::Failed},    {"", CreateAnswer::Failed},
      {"$ok$", CreateAnswer::Failed},
  };
  // An answer that is a record wrapping "ok" is not the token itself, so "$ok$" fails.
  for (const Case& c : cases) EXPECT_EQ(ParseCreate(c.answer), c.result) << '"' << c.answer << '"';
}

TEST(FirstRecord, TakesTheTextUpToTheClosingDollarAndSplitsItAtSingleBlanks) {
  struct Case {
    const char* answer;
    std::optional<Fields> fields;
  };
  // The record runs from the first '$' to the next '$', and any text after it is ignored.
  // SplitFields cuts at every single blank, so a double blank gives an empty field between, an
  // edge blank gives an empty first or last field, and "$$" gives one empty field. Without a
  // closing dollar there is no record.
  const Case cases[] = {
      {"$a b c$", Fields{"a", "b", "c"}},
      {"head $a  b$ tail", Fields{"a", "", "b"}},
      {"$ a$", Fields{"", "a"}},
      {"$a $", Fields{"a", ""}},
      {"$$", Fields{""}},
      {"$a$b c$", Fields{"a"}},
      {"$a b", std::nullopt},
      {"ok", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto record = FirstRecord(c.answer);
    ASSERT_EQ(record.has_value(), c.fields.has_value()) << c.answer;
    if (record) {
      EXPECT_EQ(SplitFields(*record, ' '), *c.fields) << c.answer;
    }
  }
}

TEST(ListRecords, TakesConsecutiveRecordsUpToTen) {
  std::string eleven;
  // Eleven records are built to check the cap.
  for (int i = 1; i <= 11; ++i) eleven += "$" + std::to_string(i) + " x*";
  struct Case {
    const char* what;
    std::string answer;
    std::vector<Fields> records;
  };
  // A record runs from '$' to '*', and the text between records is skipped. An unclosed last
  // record is dropped, and "$*" gives one empty field.
  const std::vector<Case> cases = {
      {"two records", "$1 A*$2  B*", {{"1", "A"}, {"2", "", "B"}}},
      {"text between records", "list:\r\n$1 A*\r\n$2 B*\r\n", {{"1", "A"}, {"2", "B"}}},
      {"an unclosed last record", "$1 A*$2 B", {{"1", "A"}}},
      {"no records", "no", {}},
      {"an empty record", "$*", {{""}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ListRecords(c.answer), c.records) << c.what;
  const auto ten = ListRecords(eleven);
  // Only the first kListRecordLimit records are kept, so the last is "10".
  ASSERT_EQ(ten.size(), kListRecordLimit);
  EXPECT_EQ(ten.back(), (Fields{"10", "x"}));
}

TEST(LastNumber, ReadsTheDigitsAfterTheLastInnerDollar) {
  struct Case {
    const char* answer;
    std::optional<std::int64_t> number;
  };
  // The digits after the last '$' that is not the closing one are read: "$12$34$" gives 34.
  // Leading digits are enough ("$42abc$" gives 42), and no closing dollar is needed. A sign, no
  // digits at all, or a value past int64 gives nullopt.
  const Case cases[] = {
      {"$123$", 123},
      {"$123$\r\n", 123},
      {"members: $7$", 7},
      {"$12$34$", 34},
      {"$0$", 0},
      {"$5", 5},
      {"$42abc$", 42},
      {"$$", std::nullopt},
      {"$x$", std::nullopt},
      {"$-3$", std::nullopt},
      {"$99999999999999999999$", std::nullopt},
      {"no", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LastNumber(c.answer), c.number) << '"' << c.answer << '"';
}

TEST(WholeNumber, ReadsADecimalNumberAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> number;
  };
  // The whole text must be an optional minus followed by digits: no plus sign and no blanks.
  // int64's maximum is accepted, and one more overflows to nullopt.
  const Case cases[] = {
      {"15", 15},
      {"-7", -7},
      {"0", 0},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"9223372036854775808", std::nullopt},
      {"", std::nullopt},
      {"+3", std::nullopt},
      {" 3", std::nullopt},
      {"1 5", std::nullopt},
      {"12a", std::nullopt},
      {"#", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WholeNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(WriteReal, WritesPlainDigitsWithAPoint) {
  struct Case {
    double value;
    const char* text;
  };
  // Plain digits are written with no exponent and no trailing zeros, so 1e20 is written in full.
  // Magnitudes under 0.00001 become "0" with no minus sign, while 0.00001 itself is kept. NaN and
  // infinity are both written as "0".
  const Case cases[] = {
      {12.5, "12.5"},
      {-3.25, "-3.25"},
      {100, "100"},
      {0, "0"},
      {0.000001, "0"},
      {-0.0000099, "0"},
      {0.00001, "0.00001"},
      {-0.00002, "-0.00002"},
      {1e20, "100000000000000000000"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(WriteReal(c.value), c.text) << c.value;
}

TEST(WriteReal, ReadsBackToTheSameValue) {
  // Enough digits are written for the text to parse back to the identical double, even for 0.1 +
  // 0.2.
  for (const double value : {1.1 + 30.0 / 22, 1.1 + 56.0 / 22, 0.1 + 0.2, -2.0 / 3, 123456.789})
    EXPECT_EQ(ParseNumber(WriteReal(value), 0), value) << WriteReal(value);
}

// A decimal comma for everything that asks the global locale.
struct CommaPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(WriteReal, IgnoresTheLocale) {
  // The global locale gets a comma as its decimal point, and it is restored before the check, so a
  // failure cannot leave later tests with the comma.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  const std::string written = WriteReal(12.5);
  std::locale::global(before);
  EXPECT_EQ(written, "12.5");
}

// These are the values a member keeps for any field that a short record does not supply.
TZorUser LogInPlaceholders() {
  TZorUser member;
  member.city = member.country1 = member.country2 = member.eMail = "#";
  member.r01 = member.r02 = member.r03 = "#";
  member.sex = '#';
  return member;
}

// r01 to r03 hold the "xxx" fields of the answers, and r04 the tenth field, the balance.
TZorUser Member(const char* city, const char* country1, const char* country2, char sex, const char* eMail,
                const char* dateR, std::int64_t r04) {
  TZorUser member;
  member.city = city;
  member.country1 = country1;
  member.country2 = country2;
  member.sex = sex;
  member.eMail = eMail;
  member.dateR = dateR;
  member.r01 = member.r02 = member.r03 = "xxx";
  member.r04 = r04;
  return member;
}

TEST(ParseLogIn, ReadsTheMemberOfARecord) {
  TZorUser paris = LogInPlaceholders();
  paris.city = "Paris";
  paris.country1 = "France";
  TZorUser noSex = Member("Oslo", "Norway", "1-033", '#', "a@b.no", "02.03.2021", 0);
  struct Case {
    const char* what;
    const char* answer;
    std::optional<TZorUser> member;
  };
  // The sex is the first character of its field, so "Male" gives 'M'; an empty sex field keeps
  // '#'. A short record fills only its own fields. A tenth field that is not a number, an unclosed
  // record, or the token "no" all give nullopt.
  const Case cases[] = {
      {"twelve fields", "$Moscow Russia 1-001 Male ivan@mail.ru 15.04.2019 xxx xxx xxx 15 0 0$",
       Member("Moscow", "Russia", "1-001", 'M', "ivan@mail.ru", "15.04.2019", 15)},
      {"a city with \"no\" in it", "$Sonora Mexico 3-019 W ana@x.mx 01.01.2020 xxx xxx xxx 3 0 0$",
       Member("Sonora", "Mexico", "3-019", 'W', "ana@x.mx", "01.01.2020", 3)},
      {"a mail with \"no\" in it", "$Oslo Norway 1-033 M nobody@no.no 01.01.2020 xxx xxx xxx 0 0 0$",
       Member("Oslo", "Norway", "1-033", 'M', "nobody@no.no", "01.01.2020", 0)},
      {"a short record keeps the placeholders", "$Paris France$", paris},
      {"an empty sex field", "$Oslo Norway 1-033  a@b.no 02.03.2021 xxx xxx xxx 0 0 0$", noSex},
      {"the token no", "no", std::nullopt},
      {"an answer without a record", "fail", std::nullopt},
      {"an empty answer", "", std::nullopt},
      {"a balance that is no number", "$Moscow Russia 1-001 M i@m.ru 15.04.2019 xxx xxx xxx 1O 0 0$", std::nullopt},
      {"an unclosed record", "$Moscow Russia 1-001 M i@m.ru 15.04.2019 xxx xxx xxx 15 0 0", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLogIn(c.answer), c.member) << c.what;
}

TZorGame Results(std::int64_t kon, std::int64_t best, double rating, std::int64_t sessions, std::int64_t konL,
                 std::int64_t score, std::int64_t r1, const char* r2) {
  TZorGame game;
  game.kon = kon;
  game.best = best;
  game.rating = rating;
  game.sessions = sessions;
  game.konL = konL;
  game.score = score;
  game.r1 = r1;
  game.r2 = r2;
  return game;
}

TEST(ParseOwnResults, NeedsTheWholeRecord) {
  struct Case {
    const char* what;
    const char* answer;
    std::optional<TZorGame> game;
  };
  // All eight fields are needed. The rating accepts a decimal comma, while an empty rating or a
  // count that is not a number rejects the whole record.
  const Case cases[] = {
      {"eight fields", "$40 120 3.5 2 6 -14 0 #$", Results(40, 120, 3.5, 2, 6, -14, 0, "#")},
      {"a rating with a comma", "$22 0 2,4636 1 2 6 1 abc$", Results(22, 0, 2.4636, 1, 2, 6, 1, "abc")},
      {"a new member", "$0 0 0 0 0 0 0 #$", Results(0, 0, 0, 0, 0, 0, 0, "#")},
      {"seven fields", "$40 120 3.5 2 6 -14 0$", std::nullopt},
      {"an empty rating", "$40 120  2 6 -14 0 #$", std::nullopt},
      {"a count that is no number", "$4O 120 3.5 2 6 -14 0 #$", std::nullopt},
      {"the token no", "no", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseOwnResults(c.answer), c.game) << c.what;
}

TEST(ParseTopTen, ReadsEachLineOfTheList) {
  struct Case {
    const char* what;
    const char* answer;
    TZorTop10 line;
  };
  // Each line is read leniently. Field 1, the place, is skipped. The country is field 5, or field
  // 4 when field 5 is absent. A missing or empty sex defaults to 'M', and an empty or unreadable
  // rating gives 0; a comma is accepted in the rating.
  const Case cases[] = {
      {"a whole record", "$1 Alice Paris France 1-012 W 4.25*", {"Alice", "Paris", "1-012", 'W', 4.25}},
      {"a decimal comma", "$2 Bob Rome Italy 1-020 M 3,5*", {"Bob", "Rome", "1-020", 'M', 3.5}},
      {"the country of field 4 alone", "$3 Carl Bonn Germany*", {"Carl", "Bonn", "Germany", 'M', 0}},
      {"an empty sex and rating", "$4 Dan Kyiv Ukraine 1-045  *", {"Dan", "Kyiv", "1-045", 'M', 0}},
      {"an unreadable rating", "$5 Eve Oslo Norway 1-033 W high*", {"Eve", "Oslo", "1-033", 'W', 0}},
      {"a place alone", "$6*", {"", "", "", 'M', 0}},
  };
  for (const Case& c : cases) {
    const std::vector<TZorTop10> lines = ParseTopTen(c.answer);
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_EQ(lines[0], c.line) << c.what;
  }
  std::string twelve;
  for (int i = 1; i <= 12; ++i) twelve += "$" + std::to_string(i) + " N" + std::to_string(i) + " C K 1-001 M 1*";
  // Of twelve lines, the first ten are kept in their order.
  const std::vector<TZorTop10> ten = ParseTopTen(twelve);
  ASSERT_EQ(ten.size(), 10u);
  EXPECT_EQ(ten.front().nick, "N1");
  EXPECT_EQ(ten.back().nick, "N10");
  EXPECT_TRUE(ParseTopTen("no").empty());
}

TEST(ParseBalance, ReadsTheNumberOfTheRecord) {
  struct Case {
    const char* answer;
    std::optional<std::int64_t> zors;
  };
  // The record must be a single signed integer closed by '$'. Unlike LastNumber, this accepts -5
  // but rejects "$25" because it has no closing dollar.
  const Case cases[] = {
      {"$25$", 25},         {"$0$\r\n", 0},        {"$-5$", -5},         {"$2 5$", std::nullopt},
      {"$$", std::nullopt}, {"$25", std::nullopt}, {"no", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseBalance(c.answer), c.zors) << '"' << c.answer << '"';
}

TEST(ParseProfile, SplitsAtTildesInTheWiresOrder) {
  // The wire sends the web site before Skype, whereas the struct holds Skype before the web site;
  // the expected value checks that the parser swaps these two.
  TInfo14 full{"Ivan",           "Petrov",       "I like cards and long walks",
               "+7 900 000",     "ivan@mail.ru", "ivan.skype",
               "http://ivan.ru", "ok.ru/ivan",   "vk.com/ivan",
               "@ivan",          "fb/ivan",      "@ivan_t",
               "insta ivan",     "yt/ivan"};
  TInfo14 noName2;
  noName2.name1 = "Ivan";
  noName2.about = "About me";
  TInfo14 twoFields;
  twoFields.name1 = "Ann";
  twoFields.name2 = "Lee";
  struct Case {
    const char* what;
    const char* answer;
    std::optional<TInfo14> info;
  };
  // Fields between tildes may be empty, trailing fields that are missing stay empty, and a record
  // without its closing '$' gives nullopt.
  const Case cases[] = {
      {"every field, the web site before Skype",
       "$Ivan~Petrov~I like cards and long walks~+7 900 000~ivan@mail.ru~http://ivan.ru~ivan.skype~ok.ru/ivan~"
       "vk.com/ivan~@ivan~fb/ivan~@ivan_t~insta ivan~yt/ivan$",
       full},
      {"an empty second field", "$Ivan~~About me~~~~~~~~~~~$", noName2},
      {"missing fields stay empty", "$Ann~Lee$", twoFields},
      {"the token no", "no", std::nullopt},
      {"an unclosed record", "$Ann~Lee", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseProfile(c.answer), c.info) << c.what;
}

TEST(ParseTransferAndPhoto, ReadTheirTokens) {
  struct Case {
    const char* answer;
    TransferAnswer transfer;
    PhotoAnswer photo;
  };
  // A token can mean different things to the two parsers: "unknown" is NoSuchMember for a transfer
  // but Failed for a photo, and "fail" is Failed for a transfer but NotAPhoto for a photo. Tokens
  // are trimmed, and "not ok" is neither.
  const Case cases[] = {
      {"ok\r\n", TransferAnswer::Done, PhotoAnswer::Done},
      {"no", TransferAnswer::Refused, PhotoAnswer::Refused},
      {"unknown", TransferAnswer::NoSuchMember, PhotoAnswer::Failed},
      {"short", TransferAnswer::NotEnough, PhotoAnswer::Failed},
      {"fail", TransferAnswer::Failed, PhotoAnswer::NotAPhoto},
      {"not ok", TransferAnswer::Failed, PhotoAnswer::Failed},
      {"", TransferAnswer::Failed, PhotoAnswer::Failed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseTransfer(c.answer), c.transfer) << '"' << c.answer << '"';
    EXPECT_EQ(ParsePhotoUpload(c.answer), c.photo) << '"' << c.answer << '"';
  }
}

}  // namespace
}  // namespace mt
