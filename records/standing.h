#pragma once
// The player's standing: the rating and its texts, the stored password code,
// the position in the 20-deal cycle, and the 59-byte member line of the
// player list file, composed and read. Text is code page 1251 bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mt {

// Ratings stay within these bounds, so that `RatingText` always fits its
// ten columns.
inline constexpr double kRatingLimit = 99.99;

// Rounds to the nearest integer, halves to the even one, whatever rounding
// mode the floating-point unit is in.
double RoundHalfEven(double value);

// The rating kept within ±99.99; a value that is not a number counts as 0.
double ClampRating(double rating);

// The rating field of the file, 10 bytes: six decimals after a comma,
// right-aligned ("  1,500000", " -0,000001", "  0,000000"). The comma is
// written whatever the locale says.
std::string RatingText(double rating);

// The rating for display with two decimals after a comma, right-aligned to
// `width` (width 6 and -0.25 give " -0,25"; 0 gives "  0,00").
std::string ShortRatingText(int width, double rating);

// A rating field as the file holds it: blanks, an optional '-', digits, and
// optionally any one separator character ('.', ',', …) with more digits,
// then blanks. Read the same whatever the locale says; nothing when the
// field is not such a number.
std::optional<double> ReadRating(std::string_view field);

// The rating after a game: the mean result per deal over all deals played,
// to six decimals, within ±99.99. `dealsBefore` and `ratingBase` are the
// standing when the game began, `deals` the total including this game.
double CurrentRating(std::int64_t dealsBefore, double ratingBase, std::int64_t balance, std::int64_t deals);

// The stored form of a password: its first five bytes (filled with blanks),
// each as its code plus 234 in three digits, 15 digits in all.
std::string PasswordCode(std::string_view password);

// The position of the latest deal in the 20-deal cycle: 1–20, 20 when the
// cycle has just been completed.
int CyclePosition(std::int64_t dealNumber);

// The member line of a player, 59 bytes: name (20, filled with blanks or
// cut), `RatingText`, deals (7), a blank, score (6), the password code (15).
// A number wider than its column is clamped to the widest the column holds,
// so the line always keeps its columns.
std::string ComposeMemberLine(std::string_view name, double rating, std::int64_t deals, std::int64_t score,
                              std::string_view passwordCode);

inline constexpr std::size_t kMemberLineLength = 59;

// The free member line: 37 '#', a blank, 21 '#'.
std::string EmptyMemberLine();

// A member line counts as free when its column 37 is '#'.
bool IsEmptyMemberLine(std::string_view line);

// What is wrong in a line: its column (from 1) and a description.
struct FieldFault {
  int column = 0;
  std::string what;
  bool operator==(const FieldFault&) const = default;
};

// Checks a 59-byte member line: a free line is taken as it is; any other
// needs a rating within ±99.99, a right-aligned whole number of deals, the
// blank of column 38, a right-aligned whole score and 15 digits of password
// code in groups of 234–489.
std::optional<FieldFault> CheckMemberLine(std::string_view line);

// A right-aligned whole number field of the file: blanks, an optional '-'
// when `signedField`, then digits to the end. When it is not one,
// `wrongColumn` is the first byte that does not fit (from 1 within the
// field).
struct FieldNumber {
  std::int64_t value = 0;
  int wrongColumn = 0;  // 0 when the field is a number
};
FieldNumber ReadWholeField(std::string_view field, bool signedField);

// The player's standing when a game begins (the fields of a member line).
struct LoadedPlayer {
  std::string name;          // `PlayerName`, 20 bytes
  std::string passwordCode;  // `PasswordCode`, 15 digits (empty for a new player)
  std::string dealsText;     // `DealsText`
  std::string scoreText;
  std::int64_t dealNumber = 0;  // `DealNumber`
  std::int64_t scoreBase = 0;   // `ScoreBase`
  double ratingBase = 0;        // `RatingBase`
  bool operator==(const LoadedPlayer&) const = default;
};

// A member's standing from his line. Numbers read leniently: blanks are
// skipped and the digits (after an optional '-') up to the first other byte
// count, so a free line gives zeros.
LoadedPlayer PlayerFromMemberLine(std::string_view line);

// A new player: no deals, score 0, rating 0 ("  0" and "     0"). The name
// and password come from the welcome dialog.
LoadedPlayer NewPlayer();

// The standing kept outside the file: a club account or a tournament seat.
struct OutsideRecord {
  std::string name;
  std::int64_t deals = 0;
  std::int64_t score = 0;
  double rating = 0;
};

// A club account or a tournament seat: the name filled to 20; the deals and
// score pass through their columns (7 and 6) as a member's would.
LoadedPlayer PlayerFromOutside(const OutsideRecord& record);

}  // namespace mt
