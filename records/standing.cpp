/*
 * Reads, writes and checks the fixed-width fields of a 59-byte member line: name in columns 1–20,
 * rating in 21–30 with a decimal comma and six decimals, deals in 31–37, a blank at 38, score in
 * 39–44 and the password code in 45–59. Numbers are written through field functions that clamp,
 * and read back leniently by LeadingInteger and ReadRating, while CheckMemberLine and
 * ReadWholeField decide what a stored line may hold. Ratings are rounded half to even at
 * millionths and kept within ±kRatingLimit.
 */
#include "records/standing.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mt {
namespace {

constexpr int kCycleLength = 20;
constexpr std::int64_t kMostDeals = 9'999'999;
constexpr std::int64_t kLeastScore = -99'999;
constexpr std::int64_t kMostScore = 999'999;
constexpr int kPasswordLength = 5;
constexpr int kPasswordOffset = 234;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Columns `first`… (from 1) of `line`, as many of `width` as it has.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t width) {
  // A line shorter than `first` gives nothing, and one that ends inside the field gives only the
  // bytes it has: from a 40-byte line, column 39 with width 6 gives 2 bytes.
  if (line.size() < first) return {};
  return line.substr(first - 1, width);
}

std::string Fitted(std::string_view text, std::size_t width) {
  std::string fitted(text.substr(0, width));
  fitted.resize(width, ' ');
  return fitted;
}

std::string RightAligned(std::string text, std::size_t width) {
  // Longer text is kept whole, never cut, which is why the field functions clamp first.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// The deals and score columns of a member line. A number wider than its
// column is clamped to the widest the column holds, so that the file keeps
// its shape and is still read at the next start.
std::string DealsField(std::int64_t deals) {
  // Negative deals become 0, and 9,999,999 fills all seven columns.
  return RightAligned(std::to_string(std::clamp<std::int64_t>(deals, 0, kMostDeals)), 7);
}

std::string ScoreField(std::int64_t score) {
  // -99,999 and 999,999 are the widest values that fit six columns, sign included.
  return RightAligned(std::to_string(std::clamp(score, kLeastScore, kMostScore)), 6);
}

// `n` with `decimals` digits after a comma: 5 and 2 give "0,05".
std::string WithDecimalComma(std::int64_t n, std::size_t decimals) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  // Zeros in front leave at least one digit before the comma: -123456 with 6 decimals gives
  // "0123456", then "0,123456", then "-0,123456".
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  digits.insert(digits.size() - decimals, 1, ',');
  return n < 0 ? "-" + digits : digits;
}

// The digits after blanks and an optional '-', up to the first other byte;
// 0 when there are none.
std::int64_t LeadingInteger(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  // A lone '-' gives 0.
  const bool negative = i < field.size() && field[i] == '-';
  if (negative) ++i;
  std::int64_t value = 0;
  // Eighteen digits cannot overflow; the fields are far narrower.
  for (int digits = 0; i < field.size() && IsDigit(field[i]) && digits < 18; ++i, ++digits)
    value = value * 10 + (field[i] - '0');
  return negative ? -value : value;
}

}  // namespace

double RoundHalfEven(double value) {
  // Infinities and NaN are returned unchanged.
  if (!std::isfinite(value)) return value;
  // Only an exact half goes to the even neighbour: 2.5 gives round(1.25)·2 = 2, 3.5 gives 4 and
  // -2.5 gives -2; all other values round normally.
  if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
  return std::round(value);
}

double ClampRating(double rating) {
  // NaN becomes 0, because clamp cannot order it.
  if (std::isnan(rating)) return 0.0;
  return std::clamp(rating, -kRatingLimit, kRatingLimit);
}

std::string RatingText(double rating) {
  // The rating is counted in millionths and rounded half to even: 1.5 gives 1500000, written as "
  // 1,500000", and -12.5 fills all ten columns as "-12,500000".
  const auto n = static_cast<std::int64_t>(RoundHalfEven(ClampRating(rating) * 1'000'000.0));
  return RightAligned(WithDecimalComma(n, 6), 10);
}

std::string ShortRatingText(int width, double rating) {
  const auto n = static_cast<std::int64_t>(RoundHalfEven(ClampRating(rating) * 100.0));
  // A negative width gives no padding.
  return RightAligned(WithDecimalComma(n, 2), static_cast<std::size_t>(std::max(width, 0)));
}

std::optional<double> ReadRating(std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  // Blanks at both ends are dropped; the field is not empty here, so field[i] below is in range.
  field = field.substr(first, field.find_last_not_of(' ') + 1 - first);
  std::string number;
  std::size_t i = 0;
  if (field[i] == '-') number += field[i++];
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < field.size() && IsDigit(field[i])) number += field[i++];
    return i > start;
  };
  if (!digits()) return std::nullopt;
  // At most one separator is allowed: "1,5" and "1.5" both read as 1.5, while "1,", "1 5" and
  // "1,5,0" give nothing.
  if (i < field.size()) {
    // Any byte but a blank or '-' separates the decimals, as the machine that
    // wrote the file may have had any decimal separator.
    if (field[i] == ' ' || field[i] == '-') return std::nullopt;
    number += '.';
    ++i;
    if (!digits() || i < field.size()) return std::nullopt;
  }
  double value = 0;
  // The text is rebuilt with '.', so from_chars reads it in fixed form whatever the separator was.
  const auto [end, error] =
      std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

double CurrentRating(std::int64_t dealsBefore, double ratingBase, std::int64_t balance, std::int64_t deals) {
  // A game ends after a deal, so `deals` is at least 1; without deals the
  // rating has nothing new to average.
  if (deals <= 0) return ClampRating(ratingBase);
  // The old average over dealsBefore plus this game's balance, spread over all deals: 2 deals at
  // 1.0 with a balance of 0 over 3 deals give 666666.67 millionths, which rounds to 0.666667.
  const double scaled = (static_cast<double>(dealsBefore) * ratingBase + static_cast<double>(balance)) * 1'000'000.0 /
                        static_cast<double>(deals);
  return ClampRating(RoundHalfEven(scaled) / 1'000'000.0);
}

std::string PasswordCode(std::string_view password) {
  std::string code;
  // Exactly five bytes are coded, each as its unsigned value plus 234, so every group has three
  // digits from 234 to 489; a padding blank gives 266.
  for (const char c : Fitted(password, kPasswordLength))
    code += std::to_string(static_cast<unsigned char>(c) + kPasswordOffset);
  return code;
}

int CyclePosition(std::int64_t dealNumber) {
  // The second modulo keeps negative numbers in range, and a multiple of 20 gives 20, not 0: 40
  // gives 20, 41 gives 1 and -1 gives 19.
  const auto position = static_cast<int>(((dealNumber % kCycleLength) + kCycleLength) % kCycleLength);
  return position == 0 ? kCycleLength : position;
}

std::string ComposeMemberLine(std::string_view name, double rating, std::int64_t deals, std::int64_t score,
                              std::string_view passwordCode) {
  // 20 + 10 + 7 + 1 + 6 + 15 = 59 bytes; the name and password code are cut or padded, and the
  // numbers are clamped.
  return Fitted(name, 20) + RatingText(rating) + DealsField(deals) + ' ' + ScoreField(score) + Fitted(passwordCode, 15);
}

// Column 38 stays blank, as in every member line.
std::string EmptyMemberLine() { return std::string(37, '#') + ' ' + std::string(21, '#'); }

// In a checked line that is not free, column 37 holds the last digit of the right-aligned deals,
// so this single byte tells the two apart.
bool IsEmptyMemberLine(std::string_view line) { return line.size() >= 37 && line[36] == '#'; }

FieldNumber ReadWholeField(std::string_view field, bool signedField) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (signedField && i < field.size() && field[i] == '-') ++i;
  // A field of blanks only, or a sign alone, is reported at its last column, at least 1: an
  // all-blank six-column score gives column 6.
  if (i == field.size()) return {0, static_cast<int>(std::max<std::size_t>(field.size(), 1))};
  for (std::size_t j = i; j < field.size(); ++j) {
    // Blanks after the digits are faults too, so "  12a " is reported at column 5.
    if (!IsDigit(field[j])) return {0, static_cast<int>(j + 1)};
  }
  return {LeadingInteger(field), 0};
}

std::optional<FieldFault> CheckMemberLine(std::string_view line) {
  if (line.size() != kMemberLineLength)
    return FieldFault{static_cast<int>(std::min(line.size(), kMemberLineLength) + 1),
                      "a member line is 59 bytes long, this one " + std::to_string(line.size())};
  const std::size_t lineBreak = line.find_first_of("\r\n");
  if (lineBreak != std::string_view::npos)
    return FieldFault{static_cast<int>(lineBreak + 1), "a line break inside the line"};
  // A free line passes without its fields being read.
  if (IsEmptyMemberLine(line)) return std::nullopt;
  const std::optional<double> rating = ReadRating(Columns(line, 21, 10));
  if (!rating) return FieldFault{21, "the rating (columns 21-30) is not a number"};
  if (std::fabs(*rating) > kRatingLimit) return FieldFault{21, "the rating (columns 21-30) is beyond -99,99 to 99,99"};
  if (const FieldNumber deals = ReadWholeField(Columns(line, 31, 7), false); deals.wrongColumn != 0)
    return FieldFault{30 + deals.wrongColumn, "the deals (columns 31-37) are not a right-aligned whole number"};
  if (line[37] != ' ') return FieldFault{38, "column 38 is not a blank"};
  if (const FieldNumber score = ReadWholeField(Columns(line, 39, 6), true); score.wrongColumn != 0)
    return FieldFault{38 + score.wrongColumn, "the score (columns 39-44) is not a right-aligned whole number"};
  for (int group = 0; group < kPasswordLength; ++group) {
    const std::string_view digits = Columns(line, 45 + 3 * static_cast<std::size_t>(group), 3);
    const bool allDigits = std::all_of(digits.begin(), digits.end(), IsDigit);
    // A group with a non-digit becomes -1, which falls outside 234–489, the range PasswordCode
    // writes.
    const std::int64_t code = allDigits ? LeadingInteger(digits) : -1;
    if (code < kPasswordOffset || code > 255 + kPasswordOffset)
      return FieldFault{45 + 3 * group,
                        "the password code (columns 45-59) is not five groups of three digits from 234 to 489"};
  }
  return std::nullopt;
}

LoadedPlayer PlayerFromMemberLine(std::string_view line) {
  LoadedPlayer player;
  // Nothing is checked here, and an unreadable rating counts as 0.
  player.name = Columns(line, 1, 20);
  player.passwordCode = Columns(line, 45, 15);
  player.dealsText = Columns(line, 31, 7);
  player.scoreText = Columns(line, 39, 6);
  player.dealNumber = LeadingInteger(player.dealsText);
  player.scoreBase = LeadingInteger(player.scoreText);
  player.ratingBase = ReadRating(Columns(line, 21, 10)).value_or(0.0);
  return player;
}

LoadedPlayer NewPlayer() {
  LoadedPlayer player;
  player.dealsText = "  0";
  player.scoreText = "     0";
  return player;
}

LoadedPlayer PlayerFromOutside(const OutsideRecord& record) {
  LoadedPlayer player = NewPlayer();
  player.name = Fitted(record.name, 20);
  // A record without deals gives a new player with only the record's name.
  if (record.deals <= 0) return player;
  player.dealsText = DealsField(record.deals);
  player.scoreText = ScoreField(record.score);
  // The numbers are read back from the clamped texts, so they match what a member line would hold.
  player.dealNumber = LeadingInteger(player.dealsText);
  player.scoreBase = LeadingInteger(player.scoreText);
  player.ratingBase = record.rating;
  return player;
}

}  // namespace mt
