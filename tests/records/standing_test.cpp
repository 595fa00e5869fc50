/*
 * Checks the pure standing functions against tables of inputs and expected results: rounding, the
 * fixed-width rating texts and how they are read back, the mean rating, the password code, the
 * 20-deal cycle and the 59-byte member line, which is composed, checked, read and given an empty
 * form. Each table row goes through one function, and the row is streamed into the failure message
 * so a failing row names itself. The last two tests change the C++ global locale and then the C
 * locale, and expect the same texts under both.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <locale>
#include <optional>
#include <string>

#include "records/standing.h"

namespace mt {
namespace {

// One password code reused by every composed member line, so the last 15 columns are the same in
// each case.
const std::string kCode = PasswordCode("abcde");

// Ties go to the even neighbour on both signs, so 2.5 gives 2 and -3.5 gives -4; values that are
// not ties round as usual, and -0.4 gives 0.
TEST(Standing, RoundHalfEven) {
  const struct {
    double value, rounded;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-3.5, -4}, {2.4, 2}, {2.6, 3}, {-0.4, 0}, {7, 7}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

// Ten columns: a sign and up to two integer digits right-aligned, a comma, then six decimals.
// Values beyond ±99.99, including 1e9 and ±inf, are clamped to ±99.99 and NaN prints as zero. A
// result of zero never carries a minus, so -0.0 and 0.0000004 both give "  0,000000".
TEST(Standing, RatingTextTenColumnsWithAComma) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double rating;
    const char* text;
  } cases[] = {
      {1.5, "  1,500000"},       {0.25, "  0,250000"},   {-1.5, " -1,500000"}, {12.345678, " 12,345678"},
      {-0.000001, " -0,000001"}, {0, "  0,000000"},      {-0.0, "  0,000000"}, {0.000001, "  0,000001"},
      {99.99, " 99,990000"},     {-99.99, "-99,990000"}, {150, " 99,990000"},  {-1e9, "-99,990000"},
      {nan, "  0,000000"},       {inf, " 99,990000"},    {-inf, "-99,990000"}, {0.0000004, "  0,000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(RatingText(c.rating), c.text) << c.rating;
}

// The width is a minimum: -12.5 in width 4 still takes six bytes, and a width of 0 or below adds
// no padding. There are two decimals with ties to even: 0.125, an exact tie, gives 0,12 while
// 0.135 gives 0,14. -0.004 rounds to zero and loses its minus.
TEST(Standing, ShortRatingText) {
  const struct {
    int width;
    double rating;
    const char* text;
  } cases[] = {
      {6, -0.25, " -0,25"}, {6, 0.05, "  0,05"},   {6, 0.25, "  0,25"},  {6, 1.5, "  1,50"},
      {6, 0, "  0,00"},     {0, 0.25, "0,25"},     {4, -12.5, "-12,50"}, {6, 0.125, "  0,12"},
      {6, 0.135, "  0,14"}, {6, -0.004, "  0,00"}, {6, 150, " 99,99"},   {-3, 1, "1,00"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortRatingText(c.width, c.rating), c.text) << c.width << ' ' << c.rating;
}

// A comma, a point or a semicolon is taken as the separator, and blanks around the number are
// allowed. These give nullopt: a second separator, a blank inside, a doubled or lone sign, a
// separator without digits on both sides, nan, inf and trailing letters.
TEST(Standing, ReadRatingWithAnySeparator) {
  const struct {
    const char* field;
    std::optional<double> rating;
  } cases[] = {
      {"  1,500000", 1.5},
      {"  1.500000", 1.5},
      {" -0,000001", -0.000001},
      {"  0,000000", 0.0},
      {"12", 12.0},
      {" 1;25 ", 1.25},
      {"-99,990000", -99.99},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"##########", std::nullopt},
      {"1,5,0", std::nullopt},
      {"1 5", std::nullopt},
      {"--1", std::nullopt},
      {"-", std::nullopt},
      {"1,", std::nullopt},
      {",5", std::nullopt},
      {"1-5", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"1,5x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRating(c.field), c.rating) << '"' << c.field << '"';
}

// deals is the total and already includes dealsBefore, so the result is (dealsBefore × ratingBase
// + balance) / deals. For example (10 × 1.5 + 3) / 12 = 1.5. The result is clamped to ±99.99 and
// rounded to six decimals. With deals 0, ratingBase comes back clamped, so 400 gives 99.99.
// 1/2,000,000 gives 0 while 3/2,000,000 gives 0.000002, so a tie at the sixth decimal goes to the
// even digit.
TEST(Standing, CurrentRatingIsTheMeanPerDealToSixDecimals) {
  const struct {
    std::int64_t dealsBefore;
    double ratingBase;
    std::int64_t balance, deals;
    double rating;
  } cases[] = {
      {10, 1.5, 3, 12, 1.5},     {0, 0, 1, 3, 0.333333},         {0, 0, 2, 3, 0.666667},    {0, 0, -1, 3, -0.333333},
      {0, 0, 1, 2'000'000, 0.0}, {0, 0, 3, 2'000'000, 0.000002}, {0, 0, 100'000, 1, 99.99}, {0, 0, -100'000, 1, -99.99},
      {5, 99.99, 500, 6, 99.99}, {20, -2.5, 0, 20, -2.5},        {7, 1.25, 0, 0, 1.25},     {7, 400, 0, 0, 99.99},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(CurrentRating(c.dealsBefore, c.ratingBase, c.balance, c.deals), c.rating)
        << c.dealsBefore << ' ' << c.ratingBase << ' ' << c.balance << ' ' << c.deals;
}

// Five bytes are coded, each as its unsigned value plus 234 in three digits, 15 digits in all. A
// shorter password is filled with blanks (32 + 234 = 266), so "" codes as five 266s. A longer one
// loses everything after the fifth byte, so "abcdefg" codes as "abcde". 0xFF gives 489, so bytes
// are not read as signed.
TEST(Standing, PasswordCodeIsEachBytePlus234) {
  const struct {
    std::string password;
    const char* code;
  } cases[] = {
      {"abc", "331332333266266"},
      {"", "266266266266266"},
      {"abcdefg", "331332333334335"},
      {"\xFF\x01zz ", "489235356356266"},
      {"\xC0\xE1\xE2\xE3\xE4", "426459460461462"},
  };
  for (const auto& c : cases) EXPECT_EQ(PasswordCode(c.password), c.code) << c.password;
}

// Gives the position within a cycle of 20 deals, from 1 to 20: 21 gives 1 and 40 gives 20. Deal 0
// also gives 20.
TEST(Standing, CyclePosition) {
  const struct {
    std::int64_t deal;
    int position;
  } cases[] = {{1, 1}, {19, 19}, {20, 20}, {21, 1}, {40, 20}, {59, 19}, {0, 20}};
  for (const auto& c : cases) EXPECT_EQ(CyclePosition(c.deal), c.position) << c.deal;
}

// The layout is columns 1–20 for the name filled with blanks, 21–30 the rating, 31–37 the deals,
// 38 a blank, 39–44 the score and 45–59 the password code: 20 + 10 + 7 + 1 + 6 + 15 = 59 bytes.
TEST(Standing, MemberLineColumns) {
  const std::string line = ComposeMemberLine("Anna", 1.5, 12, -18, kCode);
  EXPECT_EQ(line, std::string("Anna") + std::string(16, ' ') + "  1,500000" + "     12" + " " + "   -18" + kCode);
  EXPECT_EQ(line.size(), kMemberLineLength);
  EXPECT_EQ(CheckMemberLine(line), std::nullopt);
}

// A number wider than its column is clamped, so the line keeps 59 bytes and
// the file stays readable at the next start.
TEST(Standing, MemberLineNumbersAreClampedToTheirColumns) {
  // Columns 21–44 show each clamp: deals above 9,999,999 stay at 9999999, negative deals become 0,
  // the score stays within -99999 to 999999 and the rating within ±99.99.
  const struct {
    const char* name;
    double rating;
    std::int64_t deals, score;
    const char* columns21to44;
  } cases[] = {
      {"Deals", 0, 10'000'000, 0, "  0,0000009999999      0"},
      {"Negative deals", 0, -3, 0, "  0,000000      0      0"},
      {"Low score", 0, 5, -100'000, "  0,000000      5 -99999"},
      {"High score", 0, 5, 1'000'000, "  0,000000      5 999999"},
      {"Rating", 150, 5, 7, " 99,990000      5      7"},
      {"A name far longer than twenty bytes", -1e12, 9'999'999, 999'999, "-99,9900009999999 999999"},
  };
  for (const auto& c : cases) {
    const std::string line = ComposeMemberLine(c.name, c.rating, c.deals, c.score, kCode);
    ASSERT_EQ(line.size(), kMemberLineLength) << c.name;
    EXPECT_EQ(line.substr(20, 24), c.columns21to44) << c.name;
    EXPECT_EQ(CheckMemberLine(line), std::nullopt) << c.name;
  }
  // A long name is cut to its first 20 bytes rather than refused.
  EXPECT_EQ(ComposeMemberLine("A name far longer than twenty bytes", 0, 0, 0, kCode).substr(0, 20),
            "A name far longer th");
}

// The empty line is all '#' except one blank, and CheckMemberLine accepts it, so a free slot still
// counts as a correct line.
TEST(Standing, EmptyMemberLine) {
  EXPECT_EQ(EmptyMemberLine(), "##################################### #####################");
  EXPECT_TRUE(IsEmptyMemberLine(EmptyMemberLine()));
  EXPECT_FALSE(IsEmptyMemberLine(ComposeMemberLine("A", 0, 0, 0, kCode)));
  EXPECT_EQ(CheckMemberLine(EmptyMemberLine()), std::nullopt);
}

// For the rating, any fault is reported at the field's first column, 21. A non-digit in the code
// is reported at the start of its three-digit group, so column 50 gives 48, and a group whose
// value is out of range is reported at its first column. Deals, score and column 38 report the
// exact byte. Length is checked too: 58 bytes report column 59 and 60 bytes report column 60.
TEST(Standing, CheckMemberLineNamesTheColumn) {
  const std::string good = ComposeMemberLine("Boris", -2.25, 340, 17, kCode);
  const struct {
    const char* name;
    int column;  // the byte replaced, from 1
    char byte;
    int faultColumn;
  } cases[] = {
      {"letter in the rating", 25, 'x', 21},     {"blank inside the rating", 23, ' ', 21},
      {"letter in the deals", 35, 'q', 35},      {"blank inside the deals", 36, ' ', 36},
      {"minus in the deals", 34, '-', 34},       {"column 38", 38, '0', 38},
      {"letter in the score", 43, 'o', 43},      {"minus after digits", 44, '-', 44},
      {"password digit", 50, 'a', 48},           {"password group too large", 45, '9', 45},
      {"password group too small", 57, '0', 57}, {"a line break", 5, '\n', 5},
  };
  for (const auto& c : cases) {
    std::string line = good;
    line[static_cast<std::size_t>(c.column - 1)] = c.byte;
    const std::optional<FieldFault> fault = CheckMemberLine(line);
    ASSERT_TRUE(fault.has_value()) << c.name;
    EXPECT_EQ(fault->column, c.faultColumn) << c.name;
    EXPECT_FALSE(fault->what.empty());
  }
  EXPECT_EQ(CheckMemberLine(good.substr(0, 58))->column, 59);
  EXPECT_EQ(CheckMemberLine(good + "0")->column, 60);
  std::string outOfRange = good;
  // "100,000000" is well formed but above 99.99, and it is still reported at column 21.
  outOfRange.replace(20, 10, "100,000000");
  EXPECT_EQ(CheckMemberLine(outOfRange)->column, 21);
}

// Reads a right-aligned whole number in which leading blanks or zeros are fine and a minus is
// allowed only when signedField is set. wrongColumn is the 1-based column of the first bad byte,
// or 0 when the field is correct, and value is 0 whenever it is not. Faults include a blank after
// the digits ("12    " gives 3), a minus in an unsigned field (gives 4) and a field with no digit:
// all blanks or a lone "-" give its last column, and "" gives 1.
TEST(Standing, ReadWholeField) {
  const struct {
    const char* field;
    bool signedField;
    std::int64_t value;
    int wrongColumn;
  } cases[] = {
      {"     12", false, 12, 0}, {"0000012", false, 12, 0}, {"   -12", true, -12, 0},         {"   -12", false, 0, 4},
      {"    1x", true, 0, 6},    {"      ", true, 0, 6},    {"     -", true, 0, 6},           {"12    ", true, 0, 3},
      {"- 12", true, 0, 2},      {"", false, 0, 1},         {"9999999", false, 9'999'999, 0},
  };
  for (const auto& c : cases) {
    const FieldNumber number = ReadWholeField(c.field, c.signedField);
    EXPECT_EQ(number.value, c.value) << '"' << c.field << '"';
    EXPECT_EQ(number.wrongColumn, c.wrongColumn) << '"' << c.field << '"';
  }
}

// The texts keep their column widths as they stand in the line: the name 20 bytes, deals 7 and
// score 6.
TEST(Standing, PlayerFromMemberLine) {
  const LoadedPlayer anna = PlayerFromMemberLine(ComposeMemberLine("Anna", 1.5, 12, 18, kCode));
  EXPECT_EQ(anna, (LoadedPlayer{"Anna                ", kCode, "     12", "    18", 12, 18, 1.5}));
  // A negative score is the player's own: read as it stands, not as 0.
  EXPECT_EQ(PlayerFromMemberLine(ComposeMemberLine("Ivan", -0.5, 40, -37, kCode)).scoreBase, -37);
  // The empty line's '#' columns read as zero deals, zero score and zero rating.
  const LoadedPlayer free = PlayerFromMemberLine(EmptyMemberLine());
  EXPECT_EQ(free.dealNumber, 0);
  EXPECT_EQ(free.scoreBase, 0);
  EXPECT_EQ(free.ratingBase, 0.0);
}

// A new player has the three-column deals text "  0". PlayerFromOutside keeps the rating and score
// only when the record has deals, so with 0 deals 55 and 3.5 become 0. Deals and score are clamped
// to 9999999 and 999999, and the rating is carried over as given.
TEST(Standing, NewAndOutsidePlayers) {
  EXPECT_EQ(NewPlayer(), (LoadedPlayer{"", "", "  0", "     0", 0, 0, 0}));
  const struct {
    OutsideRecord record;
    LoadedPlayer player;
  } cases[] = {
      {{"Club", 0, 55, 3.5}, {"Club                ", "", "  0", "     0", 0, 0, 0}},
      {{"Club", 41, -7, 1.25}, {"Club                ", "", "     41", "    -7", 41, -7, 1.25}},
      {{"Seat", 12'345'678, 2'000'000, 1500},
       {"Seat                ", "", "9999999", "999999", 9'999'999, 999'999, 1500}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlayerFromOutside(c.record), c.player) << c.record.deals;
}

// The rating is written with a comma and read with a comma or a point,
// whatever decimal separator the machine's locale has.
void ExpectRatingsUnchanged() {
  EXPECT_EQ(RatingText(1.5), "  1,500000");
  EXPECT_EQ(RatingText(-12.345678), "-12,345678");
  EXPECT_EQ(ShortRatingText(6, -0.25), " -0,25");
  EXPECT_EQ(ReadRating("  1,500000"), 1.5);
  EXPECT_EQ(ReadRating("  1.500000"), 1.5);
  EXPECT_DOUBLE_EQ(CurrentRating(10, 1.5, 3, 12), 1.5);
}

// A numpunct facet whose decimal point is a comma, installed into the C++ global locale below.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(Standing, RatingsIgnoreTheProgramsLocale) {
  // The new locale owns the facet; the classic locale is restored afterwards so later tests see
  // the default.
  std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  ExpectRatingsUnchanged();
  std::locale::global(std::locale::classic());
}

TEST(Standing, RatingsIgnoreTheMachinesLocale) {
  // Copied into a string because the pointer that setlocale returns can be overwritten by the next
  // call.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  int tried = 0;
  for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
    // Locales that are not installed are passed over; the test is skipped only when none of them
    // could be set.
    if (!std::setlocale(LC_ALL, name)) continue;
    ++tried;
    SCOPED_TRACE(name);
    ExpectRatingsUnchanged();
  }
  std::setlocale(LC_ALL, before.c_str());
  if (tried == 0) GTEST_SKIP() << "none of the locales is installed";
}

}  // namespace
}  // namespace mt
