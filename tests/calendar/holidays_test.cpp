// The holiday calendar's plain rules: both Easters against independent
// methods, the weekday feasts, the table's integrity, hints, zodiac and the
// eastern year's animal.

#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calendar/holidays.h"
#include "lang/language.h"

namespace mt {
namespace {

using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// DayMonth is filled day first, then month. For example, {12, 4} is 12 April.
DayMonth ToDayMonth(const year_month_day& date) {
  return {static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(static_cast<unsigned>(date.month()))};
}

// Meeus/Jones/Butcher: the Gregorian Easter by the anonymous algorithm.
DayMonth GregorianEasterMeeus(int y) {
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  // Worked for 2024: a=10, b=20, c=24, d=5, e=0, f=1, g=6, h=4, i=6, k=0, l=5, m=0. Then h+l+114 =
  // 123, which gives day 123%31+1 = 31 and month 123/31 = 3, that is 31 March.
  return {(h + l - 7 * m + 114) % 31 + 1, (h + l - 7 * m + 114) / 31};
}

// Meeus's Julian algorithm, then 13 days on with the standard library's calendar.
DayMonth OrthodoxEasterMeeus(int y) {
  const int a = y % 4, b = y % 7, c = y % 19;
  const int d = (19 * c + 15) % 30, e = (2 * a + 4 * b - d + 34) % 7;
  // The Julian date is built as if it were Gregorian, and 13 days are added. That offset holds for
  // the years 1900 to 2099 that the tests use. Worked for 2026: d=3 and e=5 give 122, which is
  // Julian 30 March, and 13 days later is 12 April.
  const year_month_day julian{year(y), month(static_cast<unsigned>((d + e + 114) / 31)),
                              day(static_cast<unsigned>((d + e + 114) % 31 + 1))};
  return ToDayMonth(year_month_day{sys_days(julian) + days(13)});
}

DayMonth FromDayOfYear(int y, int dayOfYear) {
  // Day 1 is 1 January, so one less than the day of the year is added. For example, day 256 of
  // 2024 becomes 12 September.
  return ToDayMonth(year_month_day{sys_days(year_month_day{year(y), month(1), day(1)}) + days(dayOfYear - 1)});
}

bool FallsOn(std::string_view english, const CivilDate& date) {
  // A holiday is matched only by its English name, so both Easters match "Easter".
  for (const HolidayInfo& holiday : HolidaysOn(date))
    if (holiday.names[ENG] == english) return true;
  return false;
}

std::string_view FindRecord(std::string_view key) {
  // Records are numbered from 1 to HolidayRecordCount(). The first record whose text begins with
  // the key wins, and an empty view means the key was not found.
  for (int n = 1; n <= HolidayRecordCount(); ++n)
    if (HolidayRecord(n).starts_with(key)) return HolidayRecord(n);
  return {};
}

TEST(Easter, KnownDates) {
  struct Case {
    int year;
    bool orthodox;
    DayMonth date;
  };
  const Case cases[] = {
      {2026, true, {12, 4}},   // the March case of the Julian computus
      {2021, true, {2, 5}},    // the April case
      {2024, false, {31, 3}},
      {2025, false, {20, 4}},
      {2025, true, {20, 4}},   // both churches on one day
  };
  for (const Case& c : cases) {
    // The leap flag is needed because DayToDate counts days from 1 January and February's length
    // shifts every later date.
    const bool leap = IsLeapYear(c.year);
    const int dayOfYear = c.orthodox ? OrthodoxEasterDay(c.year) : CatholicEasterDay(c.year);
    EXPECT_EQ(DayToDate(dayOfYear, leap), c.date) << c.year << (c.orthodox ? " Orthodox" : " Catholic");
  }
  EXPECT_TRUE(FallsOn("Easter", {2026, 4, 12}));
  // The Catholic Easter of 2026 falls a week before the Orthodox one, and both appear under the
  // one English name. The 19th carries neither.
  EXPECT_TRUE(FallsOn("Easter", {2026, 4, 5}));  // the Catholic one
  EXPECT_FALSE(FallsOn("Easter", {2026, 4, 19}));
  EXPECT_TRUE(FallsOn("Easter", {2024, 3, 31}));
}

TEST(Easter, AgreesWithMeeusFrom1900To2099) {
  // Each year from 1900 to 2099 is checked, for both churches, against the independent algorithms
  // above.
  for (int y = 1900; y <= 2099; ++y) {
    EXPECT_EQ(FromDayOfYear(y, CatholicEasterDay(y)), GregorianEasterMeeus(y)) << y;
    EXPECT_EQ(FromDayOfYear(y, OrthodoxEasterDay(y)), OrthodoxEasterMeeus(y)) << y;
  }
}

// Each movable feast falls on its weekday in every year, and every key of
// the table gives a date.
TEST(HolidayTable, MovableFeastsKeepTheirWeekdays) {
  // The numbers are C weekday codes, with 0 for Sunday. For the pasha keys, an offset that is a
  // multiple of 7 keeps Sunday, +39 = 5·7+4 lands on Thursday (4), and -02 lands on Friday (5).
  const std::map<std::string_view, unsigned> weekdays = {
      {"pasha.p000", 0}, {"pasha.p-07", 0}, {"pasha.p+39", 4}, {"pasha.p+49", 0}, {"pasha.k000", 0},
      {"pasha.k-02", 5}, {"pasha.k+49", 0}, {"****3.2.01", 1}, {"****2.1.05", 0}, {"****l.2.05", 1},
      {"****4.5.11", 4}};
  for (const auto& [key, expected] : weekdays) {
    const std::string_view record = FindRecord(key);
    // A missing key fails here rather than giving silently empty dates.
    ASSERT_FALSE(record.empty()) << key;
    for (int y = 1900; y <= 2099; ++y) {
      const std::optional<DayMonth> date = HolidayDateIn(record, y);
      // Every year of the range must yield a date for every key, not just most years.
      ASSERT_TRUE(date) << key << " " << y;
      const year_month_day ymd{year(y), month(static_cast<unsigned>(date->month)),
                               day(static_cast<unsigned>(date->day))};
      EXPECT_EQ(std::chrono::weekday(sys_days(ymd)).c_encoding(), expected) << key << " " << y;
    }
  }
}

TEST(HolidayTable, WeekdayFeastsOnTheirDays) {
  struct Case {
    std::string_view english;
    CivilDate date;
    bool shown;
  };
  // Each feast is shown on its day and refused on the same weekday one week earlier, so a lookup
  // that is off by a week fails.
  const Case cases[] = {
      {"Thanksgiving", {2024, 11, 28}, true},  {"Thanksgiving", {2024, 11, 21}, false},
      {"Thanksgiving", {2023, 11, 23}, true},  {"Memorial Day", {2024, 5, 27}, true},
      {"Memorial Day", {2021, 5, 31}, true},   {"Memorial Day", {2021, 5, 24}, false},
      {"Mother`s Day", {2024, 5, 12}, true},   {"Martin Luther King Jr. Day", {2024, 1, 15}, true},
      {"Martin Luther King Jr. Day", {2024, 1, 22}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(FallsOn(c.english, c.date), c.shown) << c.english << " " << c.date.day;
}

TEST(HolidayTable, ProgrammersDayIsTheTwoHundredFiftySixthDay) {
  struct Case {
    CivilDate date;
    bool shown;
  };
  // The 256th day is 12 September in leap years (2024, and 2000 as a year divisible by 400) and 13
  // September otherwise (2025, and 2100 as a century not divisible by 400).
  const Case cases[] = {{{2024, 9, 12}, true},  {{2024, 9, 13}, false}, {{2025, 9, 13}, true},
                        {{2025, 9, 12}, false}, {{2000, 9, 12}, true},  {{2100, 9, 13}, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(FallsOn("Programmer`s day", c.date), c.shown) << c.date.year << "-" << c.date.day;
    if (c.shown) {
      EXPECT_EQ(DayOfYear(c.date), 256);
    }
  }
}

TEST(HolidayTable, EveryRecordIsWhole) {
  // The record's category must be one of these ten labels.
  const std::set<std::string> categories = {"ALL", "RUS", "USA", "FRA", "ISP", "DEU", "ENG", "PRA", "KAT", "ZOR"};
  std::map<std::string, int> perFixedDate;
  for (int n = 1; n <= HolidayRecordCount(); ++n) {
    const std::string_view record = HolidayRecord(n);
    const std::optional<HolidayInfo> info = ParseHolidayRecord(record);
    ASSERT_TRUE(info) << record;
    EXPECT_TRUE(categories.contains(info->who)) << record;
    EXPECT_TRUE(info->picture.starts_with("R_")) << record;
    for (const std::string& name : info->names) EXPECT_FALSE(name.empty()) << record;
    // Every record must resolve to a date in 2025; a key that parses but never dates fails here.
    EXPECT_TRUE(HolidayDateIn(record, 2025)) << record;
    // Records that begin with a digit 0 to 3 have a fixed date, and their first five characters
    // name the day and month. No fixed day may hold more than two such records.
    if (record[0] >= '0' && record[0] <= '3') ++perFixedDate[std::string(record.substr(0, 5))];
  }
  for (const auto& [date, count] : perFixedDate) EXPECT_LE(count, 2) << date;
  // Indices outside 1 to HolidayRecordCount() return an empty view instead of failing.
  EXPECT_TRUE(HolidayRecord(0).empty());
  EXPECT_TRUE(HolidayRecord(HolidayRecordCount() + 1).empty());
}

TEST(HolidayTable, RefusesBrokenRecords) {
  // The refused records are an empty one, one with no names, one missing the '#' after the key,
  // one with nine names, and one with an empty name.
  const std::string_view broken[] = {
      "",
      "01.01.0000#ALL#R_NEWYEAR#",
      "01.01.0000ALL#R_NEWYEAR#a#b#c#d#e#f#g#h#i#j#",
      "01.01.0000#ALL#R_NEWYEAR#a#b#c#d#e#f#g#h#i#",   // nine names
      "01.01.0000#ALL#R_NEWYEAR#a##c#d#e#f#g#h#i#j#",  // an empty name
  };
  for (std::string_view record : broken) EXPECT_FALSE(ParseHolidayRecord(record)) << record;
  const std::string_view badKeys[] = {"32.01.0000#ALL#R_NEWYEAR#", "29.02.0000#ALL#R_NEWYEAR#",
                                      "****6.2.05#USA#R_NEWYEAR#", "****1.8.05#USA#R_NEWYEAR#",
                                      "pasha.x000#PRA#R_PASHA00#", "pasha.p*10#PRA#R_PASHA00#", "xx.01"};
  for (std::string_view record : badKeys) EXPECT_FALSE(HolidayDateIn(record, 2025)) << record;
  EXPECT_TRUE(HolidayDateIn("29.02.0000#ALL#R_NEWYEAR#", 2024));
}

TEST(HolidayHint, NameAnniversaryAndLabel) {
  struct Case {
    CivilDate date;
    std::string_view english;
    int language;
    std::string_view hint;
  };
  // The hint is the name in the chosen language, followed by the anniversary and the label in
  // parentheses when these exist. For example, Borodino in 2022 gives 210-th. Moon Landing Day has
  // an anniversary but no label, and Halloween has neither.
  const Case cases[] = {
      {{2022, 9, 8}, "Borodino day", ENG, "Borodino day (210-th anniversary, Russian Festival)"},
      {{2022, 9, 8}, "Borodino day", RUS, "День Бородинского сражения (210-я годовщина, Российский праздник)"},
      {{2024, 7, 20}, "Moon Landing Day", ENG, "Moon Landing Day (55-th anniversary)"},
      {{2024, 10, 31}, "Halloween", ENG, "Halloween"},
      {{2026, 4, 12}, "Easter", DEU, "Ostern (Orthodoxer Feiertag)"},
  };
  for (const Case& c : cases) {
    bool found = false;
    for (const HolidayInfo& holiday : HolidaysOn(c.date)) {
      if (holiday.names[ENG] != c.english) continue;
      found = true;
      EXPECT_EQ(HolidayHint(holiday, c.date.year, c.language), c.hint);
    }
    EXPECT_TRUE(found) << c.english;
  }
}

TEST(HolidaysOn, TableOrderOnASharedDay) {
  // 12 April 2026: Cosmonautics Day (fixed) before the Orthodox Easter.
  const std::vector<HolidayInfo> today = HolidaysOn({2026, 4, 12});
  // Exactly two holidays share 12 April 2026, and they come out in table order, the fixed
  // Cosmonautics Day first.
  ASSERT_EQ(today.size(), 2u);
  EXPECT_EQ(today[0].names[ENG], "Cosmonautics Day");
  EXPECT_EQ(today[1].who, "PRA");
  // 3 June 2025 has no holiday, which is why the picture test expects only two entries that day.
  EXPECT_TRUE(HolidaysOn({2025, 6, 3}).empty());
}

// A whole record of the table's form with the same name in every language.
std::string Record(std::string_view key, std::string_view name) {
  // The record is the key, then "#ALL#R_TEST000#", then ten copies of the name, each ending in
  // '#'. Ten matters, because a record with nine names is refused.
  std::string record(key);
  record += "#ALL#R_TEST000#";
  for (int language = 0; language < 10; ++language) {
    record += name;
    record += "#";
  }
  return record;
}

// This overload reads the given records instead of the built-in table, so each case controls
// exactly what is on the day.
TEST(HolidaysOn, AtMostSixInTheirOrder) {
  struct Case {
    const char* what;
    CivilDate date;
    std::vector<std::pair<std::string_view, std::string_view>> records;  // key, name
    std::vector<std::string> shown;
  };
  // A day shows at most six holidays, the first six in record order. Records for other days and
  // records with a broken key are skipped before counting, and a movable feast keeps its position
  // among the fixed ones, pushing the seventh out.
  const Case cases[] = {
      {"eight on one day",
       {2024, 5, 1},
       {{"01.05.0000", "a"}, {"01.05.0000", "b"}, {"01.05.0000", "c"}, {"01.05.0000", "d"},
        {"01.05.0000", "e"}, {"01.05.0000", "f"}, {"01.05.0000", "g"}, {"01.05.0000", "h"}},
       {"a", "b", "c", "d", "e", "f"}},
      {"exactly six",
       {2024, 5, 1},
       {{"01.05.0000", "a"}, {"01.05.0000", "b"}, {"01.05.0000", "c"}, {"01.05.0000", "d"},
        {"01.05.0000", "e"}, {"01.05.0000", "f"}},
       {"a", "b", "c", "d", "e", "f"}},
      {"other days and broken records do not count",
       {2024, 5, 1},
       {{"02.05.0000", "x"}, {"01.05.0000", "a"}, {"01.0.50000", "y"}, {"01.05.0000", "b"}, {"01.05.0000", "c"},
        {"30.04.0000", "z"}, {"01.05.0000", "d"}, {"01.05.0000", "e"}, {"01.05.0000", "f"}, {"01.05.0000", "g"}},
       {"a", "b", "c", "d", "e", "f"}},
      {"a movable feast takes its place in the order",
       {2024, 3, 31},
       {{"31.03.0000", "a"}, {"pasha.k000", "easter"}, {"31.03.0000", "b"}, {"31.03.0000", "c"},
        {"31.03.0000", "d"}, {"31.03.0000", "e"}, {"31.03.0000", "f"}},
       {"a", "easter", "b", "c", "d", "e"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> records;
    for (const auto& [key, name] : c.records) records.push_back(Record(key, name));
    // The views point into records, so records must stay alive until HolidaysOn has returned.
    const std::vector<std::string_view> views(records.begin(), records.end());
    std::vector<std::string> shown;
    for (const HolidayInfo& holiday : HolidaysOn(c.date, views)) shown.push_back(holiday.names[ENG]);
    EXPECT_EQ(shown, c.shown) << c.what;
  }
}

TEST(CalendarLeaf, MonthNameOnePointSmallerPastEightCharacters) {
  struct Case {
    int nameLength;  // "May" 3, "December" 8, "September" 9
    int monthSize;
    int points;
  };
  // A size of zero or less stands for 8 points. Names longer than eight characters get one point
  // less, but never less than 1. So (9,0) gives 7, (9,10) gives 9, and both (9,1) and (12,2) give
  // 1.
  const Case cases[] = {{3, 0, 8}, {8, 0, 8}, {9, 0, 7},  {9, 10, 9}, {8, 10, 10},
                        {9, -3, 7}, {9, 1, 1}, {12, 2, 1}, {1, 1, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(MonthNamePoints(c.nameLength, c.monthSize), c.points) << c.nameLength << " " << c.monthSize;
}

TEST(CalendarDates, DayToDateAndWeekday) {
  struct Case {
    int dayOfYear;
    bool leap;
    DayMonth date;
  };
  // Day 60 is 1 March in a common year but 29 February in a leap year, so every later day shifts
  // by one.
  const Case cases[] = {{1, false, {1, 1}},    {31, false, {31, 1}}, {32, false, {1, 2}},  {59, false, {28, 2}},
                        {60, false, {1, 3}},   {60, true, {29, 2}},  {256, true, {12, 9}}, {256, false, {13, 9}},
                        {365, false, {31, 12}}, {366, true, {31, 12}}};
  for (const Case& c : cases) EXPECT_EQ(DayToDate(c.dayOfYear, c.leap), c.date) << c.dayOfYear;
  // These 800 consecutive days from 1 January 2023 cross the leap day of 2024. Weekday() must
  // equal the C weekday code plus one, that is, 1 for Sunday through 7 for Saturday.
  for (int d = 0; d < 800; ++d) {
    const year_month_day ymd{sys_days(year_month_day{year(2023), month(1), day(1)}) + days(d)};
    const CivilDate date{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                         static_cast<int>(static_cast<unsigned>(ymd.day()))};
    ASSERT_EQ(Weekday(date), static_cast<int>(std::chrono::weekday(sys_days(ymd)).c_encoding()) + 1) << d;
  }
}

TEST(CalendarSigns, ZodiacAtItsBorders) {
  struct Case {
    int day, month, sign;
  };
  // The signs are numbered 1 to 12 starting on 21 March. Each pair checks the last day of one sign
  // and the first day of the next. Sign 10 wraps over the year's end, covering both 31 December
  // and 1 January.
  const Case cases[] = {{20, 1, 10}, {21, 1, 11}, {20, 2, 11}, {21, 2, 12}, {20, 3, 12}, {21, 3, 1},
                        {21, 6, 3},  {22, 6, 4},  {23, 9, 6},  {24, 9, 7},  {22, 11, 8}, {23, 11, 9},
                        {21, 12, 9}, {22, 12, 10}, {31, 12, 10}, {1, 1, 10}};
  for (const Case& c : cases) EXPECT_EQ(ZodiacSign(c.day, c.month), c.sign) << c.day << "." << c.month;
}

TEST(CalendarSigns, TheAnimalTurnsAtTheLunarNewYear) {
  struct Case {
    CivilDate date;
    int animal;
  };
  const Case cases[] = {
      {{2024, 1, 1}, 4},   {{2024, 2, 9}, 4},  {{2024, 2, 10}, 5},  // Rabbit to Dragon
      {{2025, 1, 28}, 5},  {{2025, 1, 29}, 6},                      // Dragon to Snake
      {{2026, 2, 16}, 6},  {{2026, 2, 17}, 7}, {{2026, 12, 31}, 7}, // Snake to Horse
      {{2020, 1, 24}, 12}, {{2020, 1, 25}, 1},                      // Pig to Rat
  };
  for (const Case& c : cases) EXPECT_EQ(YearAnimal(c.date), c.animal) << c.date.year << "-" << c.date.month << "-" << c.date.day;
  // Outside the table's years the animal still follows the eastern year.
  EXPECT_EQ(YearAnimal({1899, 6, 1}), 12);
  EXPECT_EQ(YearAnimal({2150, 6, 1}), 11);
  EXPECT_EQ(YearAnimalPicture(5), "R_VOSDRAG");
  EXPECT_EQ(YearAnimalPicture(9), "R_VOSMONK");
  // Animal numbers run from 1 to 12; 13 has no picture and gives an empty name.
  EXPECT_TRUE(YearAnimalPicture(13).empty());
}

// The year of ICU's Chinese calendar (1-60) at noon of a civil date.
int ChineseCycleYear(const CivilDate& date) {
  UErrorCode status = U_ZERO_ERROR;
  // Noon GMT keeps the instant well inside the civil day, so the time zone cannot push it into a
  // neighbouring date.
  icu::GregorianCalendar civil(*icu::TimeZone::getGMT(), status);
  civil.clear();
  // ICU counts months from 0, hence the minus one.
  civil.set(date.year, date.month - 1, date.day, 12, 0, 0);
  std::unique_ptr<icu::Calendar> chinese(
      icu::Calendar::createInstance(*icu::TimeZone::getGMT(), icu::Locale("zh@calendar=chinese"), status));
  chinese->setTime(civil.getTime(status), status);
  const int year = chinese->get(UCAL_YEAR, status);
  // ICU calls do nothing once the status has failed, so one check after all of them covers every
  // step.
  EXPECT_TRUE(U_SUCCESS(status));
  return year;
}

TEST(CalendarSigns, TheNewYearTableAgreesWithTheChineseCalendar) {
  // For each table year, the new year's day and its eve must fall in different Chinese years, and
  // the eve must share its Chinese year with 1 January. Together these show that the table's day
  // is the first day of the new year and that no earlier turn lies in between.
  for (int year = 1900; year <= 2100; ++year) {
    const std::optional<DayMonth> first = LunarNewYear(year);
    ASSERT_TRUE(first) << year;
    const CivilDate newYear{year, first->month, first->day};
    const DayMonth eve = DayToDate(DayOfYear(newYear) - 1, IsLeapYear(year));
    EXPECT_NE(ChineseCycleYear(newYear), ChineseCycleYear({year, eve.month, eve.day})) << year;
    EXPECT_EQ(ChineseCycleYear({year, eve.month, eve.day}), ChineseCycleYear({year, 1, 1})) << year;
  }
  // The table covers only 1900 to 2100; outside it, LunarNewYear gives nothing.
  EXPECT_FALSE(LunarNewYear(1899));
  EXPECT_FALSE(LunarNewYear(2101));
}

}  // namespace
}  // namespace mt
