/*
 * Turns the table's holiday records into dates for a given year and picks out those that fall on
 * one day, along with the calendar arithmetic that needs. A record's first ten bytes are its key:
 * a fixed "DD.MM" date, an Easter key "pasha.p" or "pasha.k" with a signed day offset, or a "****"
 * n-th-weekday key. HolidayDateIn resolves the key through the Easter computus, Weekday,
 * DaysInMonth and DayToDate, and HolidaysOn parses only the records whose date matches.
 * HolidayHint builds the display text of a parsed record, and YearAnimal takes the lunar-new-year
 * table first and ICU's Chinese calendar only outside it.
 */
#include "calendar/holidays.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "lang/language.h"

namespace mt {
namespace {

// The record's names stand in the order RUS ENG DEU FRA SPA CHI ITA CZE JAP
// KOR; the program's languages swap the first two.
int LanguageOfName(int position) {
  // After this swap a name's position in the record indexes HolidayInfo::names directly; positions
  // 2 to 9 map to themselves.
  if (position == 0) return RUS;
  if (position == 1) return ENG;
  return position;
}

// Only text that from_chars consumes whole counts: "12" gives 12, while "1a" and "" give nothing;
// from_chars also takes a leading minus, so "-5" gives -5.
std::optional<int> Digits(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The signed two-digit offset of "pasha.?+NN".
std::optional<int> EasterOffset(std::string_view key) {
  // Callers pass a full ten-byte key, so indexes 7 to 9 exist. A '0' there is accepted only as
  // "000", which is offset 0; otherwise a sign and two digits are needed, so "pasha.p-48" gives
  // -48.
  if (key[7] == '0') return key.substr(7) == "000" ? std::optional<int>(0) : std::nullopt;
  if ((key[7] != '+' && key[7] != '-') || !IsDigit(key[8]) || !IsDigit(key[9])) return std::nullopt;
  const int size = (key[8] - '0') * 10 + (key[9] - '0');
  return key[7] == '-' ? -size : size;
}

// Unlike DayToDate, this does not clamp: Easter plus an offset that lands on day 0 or day 367
// gives nothing.
std::optional<DayMonth> MovedDay(int dayOfYear, int year) {
  const int days = IsLeapYear(year) ? 366 : 365;
  if (dayOfYear < 1 || dayOfYear > days) return std::nullopt;
  return DayToDate(dayOfYear, IsLeapYear(year));
}

// "****n.w.MM": the n-th weekday w (1 Sunday) of month MM; n "l" the last.
std::optional<DayMonth> WeekdayFeast(std::string_view key, int year) {
  // In 2024, "****2.1.05" gives first = 8; 8 May is a Wednesday (4), so shift = (1 - 4 + 7) % 7 =
  // 3 and the feast is 11 May.
  if (key[5] != '.' || key[7] != '.' || !IsDigit(key[6]) || !IsDigit(key[8]) || !IsDigit(key[9]))
    return std::nullopt;
  const int weekday = key[6] - '0';
  const int month = (key[8] - '0') * 10 + (key[9] - '0');
  if (weekday < 1 || weekday > 7 || month < 1 || month > 12) return std::nullopt;
  const int length = DaysInMonth(year, month);
  int first = 0;
  if (key[4] == 'l') {
    // The last seven days of the month hold exactly one of each weekday; for May this is 25 to 31.
    first = length - 6;
  } else {
    if (!IsDigit(key[4]) || key[4] < '1' || key[4] > '5') return std::nullopt;
    // Week n starts on day 7(n-1)+1, so the fifth week starts on day 29.
    first = (key[4] - '1') * 7 + 1;
  }
  const int shift = (weekday - Weekday({year, month, first}) + 7) % 7;
  // A fifth weekday that the month lacks runs past its end, for example 29 + 3 = 32, and the feast
  // is skipped that year.
  if (first + shift > length) return std::nullopt;
  return DayMonth{first + shift, month};
}

// 4 AD was a year of the Rat.
int AnimalOfYear(int year) { return ((year - 4) % 12 + 12) % 12 + 1; }

// Julian dates run behind the civil calendar by this many days in `year`
// (13 from 1900 to 2099).
int JulianLag(int year) { return year / 100 - year / 400 - 2; }

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int Weekday(const CivilDate& date) {
  // Zeller's congruence, moved so that Sunday is 1.
  int m = date.month, y = date.year;
  // January and February count as months 13 and 14 of the year before, so a leap day ends the
  // counted year.
  if (m < 3) {
    m += 12;
    --y;
  }
  const int h = (date.day + 13 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400) % 7;  // 0 Saturday
  // 1 January 2000: m = 13, y = 1999, h = 2520 % 7 = 0 (Saturday), which is returned as 7.
  return (h + 6) % 7 + 1;
}

int DayOfYear(const CivilDate& date) {
  int day = date.day;
  // For example, 1 March 2024 gives 1 + 31 + 29 = 61.
  for (int m = 1; m < date.month; ++m) day += DaysInMonth(date.year, m);
  return day;
}

DayMonth DayToDate(int dayOfYear, bool leap) {
  const int lengths[] = {31, 28 + (leap ? 1 : 0), 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A day below 1 clamps to 1 January, and one past the year's end falls through the loop to 31
  // December; day 61 in a leap year gives 1 March.
  int day = dayOfYear < 1 ? 1 : dayOfYear;
  for (int month = 1; month <= 12; ++month) {
    if (day <= lengths[month - 1]) return {day, month};
    day -= lengths[month - 1];
  }
  return {31, 12};
}

int OrthodoxEasterDay(int year) {
  const int leap = IsLeapYear(year) ? 1 : 0;
  const int a = year % 19;
  const int d = (19 * a + 15) % 30;
  const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + 6) % 7;
  // The Julian date is 22+d+e March, or d+e-9 April when that exceeds 31 March, counted as a day
  // of the year. For 2024: d = 25 and e = 6, so the date is 91 + 22 = 113; adding 13 gives 126,
  // which is 5 May.
  const int julianDay = d + e > 9 ? 90 + leap + d + e - 9 : 59 + leap + 22 + d + e;
  return julianDay + JulianLag(year);
}

int CatholicEasterDay(int year) {
  const int leap = IsLeapYear(year) ? 1 : 0;
  const int g = year % 19 + 1;
  const int c = year / 100 + 1;
  const int x = 3 * c / 4 - 12;
  const int z = (8 * c + 5) / 25 - 5;
  const int d = 5 * year / 4 - x - 10;
  int e = ((11 * g + 20 + z - x) % 30 + 30) % 30;
  // Epact 24, and epact 25 in golden numbers above 11, moves up by one, which lowers n by a day.
  if (e == 24 || (e == 25 && g > 11)) ++e;
  // n is a day of March that may run past 31 into April. For 2024: e = 19, n = 25, and (2517 + 25)
  // % 7 = 1, so n becomes 31 and the result is 91 (31 March).
  int n = 44 - e;
  // A full moon before 21 March moves one lunar month later.
  if (n < 21) n += 30;
  // This adds 1 to 7 days, so a full moon on a Sunday moves Easter to the next Sunday.
  n += 7 - (d + n) % 7;
  return 59 + leap + n;
}

std::optional<HolidayInfo> ParseHolidayRecord(std::string_view record) {
  // Fixed fields: a ten-byte key, '#', a three-byte category, '#', a nine-byte picture name, '#',
  // and from byte 25 on, ten names, each ended by '#'.
  if (record.size() < 26 || record[10] != '#' || record[14] != '#' || record[24] != '#') return std::nullopt;
  HolidayInfo info;
  const std::string_view key = record.substr(0, 10);
  info.year = std::string(key.substr(6, 4));
  // Only a dated key such as "12.04.1961" yields a year; "pasha..." and "****..." keys, or
  // non-digit years, become "0000".
  if (!IsDigit(key[0]) || !Digits(info.year)) info.year = "0000";
  info.who = std::string(record.substr(11, 3));
  info.picture = std::string(record.substr(15, 9));
  std::size_t from = 25;
  for (int position = 0; position < 10; ++position) {
    const std::size_t end = record.find('#', from);
    // A missing '#' or an empty name rejects the whole record; bytes after the tenth '#' are
    // ignored.
    if (end == std::string_view::npos || end == from) return std::nullopt;
    info.names[static_cast<std::size_t>(LanguageOfName(position))] = std::string(record.substr(from, end - from));
    from = end + 1;
  }
  return info;
}

std::optional<DayMonth> HolidayDateIn(std::string_view record, int year) {
  if (record.size() < 10) return std::nullopt;
  const std::string_view key = record.substr(0, 10);
  if (key.substr(0, 7) == "pasha.p" || key.substr(0, 7) == "pasha.k") {
    const std::optional<int> offset = EasterOffset(key);
    if (!offset) return std::nullopt;
    const int easter = key[6] == 'p' ? OrthodoxEasterDay(year) : CatholicEasterDay(year);
    return MovedDay(easter + *offset, year);
  }
  if (key.substr(0, 4) == "****") return WeekdayFeast(key, year);
  if (key[2] != '.' || key[5] != '.') return std::nullopt;
  const std::optional<int> day = Digits(key.substr(0, 2));
  const std::optional<int> month = Digits(key.substr(3, 2));
  // The day is checked against the asked year, so 29.02 gives nothing in a year that is not a leap
  // year.
  if (!day || !month || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(year, *month))
    return std::nullopt;
  // The 256th day of the year: 12 September in a leap year.
  if (IsLeapYear(year) && record.substr(25).starts_with("День программиста")) return DayMonth{12, 9};
  return DayMonth{*day, *month};
}

std::vector<HolidayInfo> HolidaysOn(const CivilDate& date, std::span<const std::string_view> records) {
  std::vector<HolidayInfo> found;
  const DayMonth today{date.day, date.month};
  for (const std::string_view record : records) {
    // The limit counts only parsed matches, so any matching records after the sixth are dropped.
    if (static_cast<int>(found.size()) == kMaxHolidaysShown) break;
    // An unresolvable record yields nothing, which never equals today, so it is skipped.
    if (HolidayDateIn(record, date.year) != today) continue;
    if (std::optional<HolidayInfo> info = ParseHolidayRecord(record)) found.push_back(std::move(*info));
  }
  return found;
}

std::vector<HolidayInfo> HolidaysOn(const CivilDate& date) { return HolidaysOn(date, HolidayTable()); }

int MonthNamePoints(int nameLength, int monthSize) {
  // With size 0 and a nine-character name the result is 8 - 1 = 7; with size 1 and a long name,
  // max(1, 0) keeps it at 1.
  return std::max(1, (monthSize > 0 ? monthSize : 8) - (nameLength > 8 ? 1 : 0));
}

std::string HolidayHint(const HolidayInfo& holiday, int currentYear, int language) {
  // A language outside the table falls back to the ENG names and words.
  const int shown = language >= 0 && language < kLanguages ? language : ENG;
  std::string hint = holiday.names[static_cast<std::size_t>(shown)];
  std::string anniversary;
  // The anniversary shows only for a real origin year before the current one: 1961 in 2024 gives
  // "63" plus the suffix.
  if (const std::optional<int> founded = Digits(holiday.year); founded && *founded > 0 && currentYear > *founded) {
    anniversary = std::to_string(currentYear - *founded);
    anniversary += TextIn(word::AnniversarySuffix, shown);
  }
  std::string label;
  static constexpr std::string_view kLabelled[] = {"ENG", "RUS", "DEU", "FRA", "ISP", "USA", "PRA", "KAT"};
  for (int i = 0; i < 8; ++i)
    if (holiday.who == kLabelled[i]) label = TextIn(Word{word::CategoryENG.index + i}, shown);
  if (anniversary.empty() && label.empty()) return hint;
  hint += " (";
  hint += anniversary;
  if (!anniversary.empty() && !label.empty()) hint += ", ";
  hint += label;
  hint += ")";
  return hint;
}

int ZodiacSign(int day, int month) {
  // The first day of each sign, from Capricorn's end in January on.
  struct Start {
    int month, day, sign;
  };
  static constexpr Start kStarts[] = {{1, 21, 11}, {2, 21, 12}, {3, 21, 1},  {4, 21, 2},
                                      {5, 21, 3},  {6, 22, 4},  {7, 23, 5},  {8, 24, 6},
                                      {9, 24, 7},  {10, 24, 8}, {11, 23, 9}, {12, 22, 10}};
  int sign = 10;  // Capricorn, 22 December to 20 January
  // The loop keeps the last start on or before the date: 15 August stops at {7, 23, 5}, so it
  // returns 5. Dates before 21 January match no start and keep 10.
  for (const Start& start : kStarts)
    if (month > start.month || (month == start.month && day >= start.day)) sign = start.sign;
  return sign;
}

int YearAnimal(const CivilDate& date) {
  if (const std::optional<DayMonth> newYear = LunarNewYear(date.year)) {
    // Dates before the table's new-year day belong to the previous eastern year's animal.
    const bool before = date.month < newYear->month || (date.month == newYear->month && date.day < newYear->day);
    return AnimalOfYear(before ? date.year - 1 : date.year);
  }
  // This path is reached only for years outside the table.
  UErrorCode status = U_ZERO_ERROR;
  // Noon, so that no zone's offset moves the day.
  icu::GregorianCalendar civil(*icu::TimeZone::getGMT(), status);
  civil.clear();
  civil.set(date.year, date.month - 1, date.day, 12, 0, 0);
  const UDate moment = civil.getTime(status);
  std::unique_ptr<icu::Calendar> chinese(
      icu::Calendar::createInstance(*icu::TimeZone::getGMT(), icu::Locale("zh@calendar=chinese"), status));
  if (U_SUCCESS(status) && chinese) {
    chinese->setTime(moment, status);
    const int cycleYear = chinese->get(UCAL_YEAR, status);  // 1-60, year 1 a year of the Rat
    // The 60-year cycle reduces to the 12 animals: cycle year 13 gives 1.
    if (U_SUCCESS(status) && cycleYear >= 1) return (cycleYear - 1) % 12 + 1;
  }
  // Without the eastern calendar, the civil year.
  return AnimalOfYear(date.year);
}

std::string_view YearAnimalPicture(int animal) {
  static constexpr std::string_view kPictures[] = {"R_VOSKRIS", "R_VOSBULL", "R_VOSTIGR", "R_VOSRABB",
                                                   "R_VOSDRAG", "R_VOSSNAK", "R_VOSHORS", "R_VOSKOZA",
                                                   "R_VOSMONK", "R_VOSPETU", "R_VOSDOG0", "R_VOSPIG0"};
  // Any number outside 1-12 gives an empty view.
  if (animal < 1 || animal > 12) return {};
  return kPictures[animal - 1];
}

}  // namespace mt
