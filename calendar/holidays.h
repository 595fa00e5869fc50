#pragma once
// The holiday calendar's plain rules: the built-in holiday table, the
// computus of both Easters, the feasts on an n-th or last weekday, the sign of
// the zodiac and the animal of the eastern year, and the hint of a holiday.
// No Qt; the pictures are drawn by calendar_pictures.h.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mt {

struct CivilDate {
  int year = 2000;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  bool operator==(const CivilDate&) const = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// 1 = Sunday ... 7 = Saturday.
int Weekday(const CivilDate& date);
int DayOfYear(const CivilDate& date);

struct DayMonth {
  int day = 1;
  int month = 1;
  bool operator==(const DayMonth&) const = default;
};
// The day of year (1-365, 366 in a leap year) as a day and month; a day
// beyond the year's end is clamped to its last day.
DayMonth DayToDate(int dayOfYear, bool leap);

// Easter Sunday as a day of the year: the Orthodox one by the Julian computus
// moved into the civil calendar, the Catholic one by the Gregorian computus.
int OrthodoxEasterDay(int year);
int CatholicEasterDay(int year);

// The built-in table, records counted from 1.
std::span<const std::string_view> HolidayTable();
int HolidayRecordCount();
std::string_view HolidayRecord(int n);

// One holiday, parsed.
struct HolidayInfo {
  std::string year;     // four digits, "0000" when it has no year of origin
  std::string who;      // the category, "ALL", "RUS", ...
  std::string picture;  // the picture's name in the calendar library
  std::array<std::string, 10> names;  // by language (lang/language.h order)
};
// Nothing when the record is not a whole record of the table's form.
std::optional<HolidayInfo> ParseHolidayRecord(std::string_view record);

// The day and month on which a record's holiday falls in `year`; nothing
// when it does not fall in that year at all (an n-th weekday that the month
// lacks) or the key is not understood.
std::optional<DayMonth> HolidayDateIn(std::string_view record, int year);

inline constexpr int kMaxHolidaysShown = 6;
// The day's holidays among `records` in their order, at most six.
std::vector<HolidayInfo> HolidaysOn(const CivilDate& date, std::span<const std::string_view> records);
// Today's holidays from the built-in table.
std::vector<HolidayInfo> HolidaysOn(const CivilDate& date);

// The month name's size on the leaf in points: the given size (0 for the
// default 8), one point less for a name of more than 8 characters, which
// would not fit the leaf otherwise; never below 1.
int MonthNamePoints(int nameLength, int monthSize);

// The hint of a holiday in a language: the name, then in brackets the
// anniversary and the category's label, as present.
std::string HolidayHint(const HolidayInfo& holiday, int currentYear, int language);

// 1 Aries ... 12 Pisces.
int ZodiacSign(int day, int month);
// The day the eastern year begins in a civil year, from a table of
// 1900-2100; nothing outside it.
std::optional<DayMonth> LunarNewYear(int year);
// The animal of the eastern year the date lies in, 1 Rat ... 12 Pig; the
// year turns at the lunar new year.
int YearAnimal(const CivilDate& date);
// The picture of an animal 1-12.
std::string_view YearAnimalPicture(int animal);

}  // namespace mt
