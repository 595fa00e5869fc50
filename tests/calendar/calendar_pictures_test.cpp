// The calendar's pictures from its library: the entries and hints of a day,
// the Sunday's red day number, and no calendar without the library.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "calendar/calendar_pictures.h"
#include "lang/language.h"
#include "presentation/resource_library.h"

namespace mt {
namespace {

class CalendarPicturesTest : public ::testing::Test {
 protected:
  // Both SetUp and TearDown set the same two folders: the program's own folder and an empty second
  // one. Tests that point the library elsewhere (see the leaf-only and empty-folder tests)
  // therefore cannot leak their folders into the next test.
  void SetUp() override { SetLibraryFolders({QCoreApplication::applicationDirPath() + "/", QString()}); }
  void TearDown() override { SetLibraryFolders({QCoreApplication::applicationDirPath() + "/", QString()}); }
};

// Pixels of the day number's band that are clearly red.
int RedPixels(const QImage& leaf) {
  int red = 0;
  // Only rows 20 to 41 are scanned, but across the full width. Red anywhere else on the leaf does
  // not count.
  for (int y = 20; y < 42; ++y)
    for (int x = 0; x < leaf.width(); ++x) {
      const QColor c = leaf.pixelColor(x, y);
      // A pixel counts only when its red is above 180 and both green and blue are under 90, so
      // dark or pale reds are not counted.
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++red;
    }
  return red;
}

TEST_F(CalendarPicturesTest, EntriesAndHintsOfADay) {
  struct Case {
    CivilDate date;
    int language;
    int count;
    std::vector<QString> hints;
  };
  // The count is two for a plain day and grows by one per holiday. The 2025-06-03 case has none
  // and gives 2, Borodino day gives 3, and 12 April 2026 with two feasts gives 4. The hints come
  // in the order sign, year animal, then the holidays.
  const Case cases[] = {
      {{2022, 9, 8}, ENG, 3, {"Virgo", "Year Of The Tiger", "Borodino day (210-th anniversary, Russian Festival)"}},
      {{2022, 9, 8}, RUS, 3, {"Дева", "Год Тигра", "День Бородинского сражения (210-я годовщина, Российский праздник)"}},
      {{2026, 4, 12}, ENG, 4, {"Aries", "Year Of The Horse", "Cosmonautics Day (65-th anniversary, Russian Festival)",
                               "Easter (The Orthodox holiday)"}},
      {{2025, 6, 3}, DEU, 2, {"Zwillinge", "Jahr der Schlange"}},
  };
  for (const Case& c : cases) {
    const std::optional<CalendarPictures> calendar = BuildCalendar({}, c.date, c.language);
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->count, c.count);
    // Hints are compared only up to the expected list's length.
    for (std::size_t i = 0; i < c.hints.size(); ++i) EXPECT_EQ(calendar->hints[i], c.hints[i]) << i;
    // Every picture below count must have the full picture size, whatever it shows.
    for (int i = 0; i < calendar->count; ++i)
      EXPECT_EQ(calendar->pictures[static_cast<std::size_t>(i)].size(), kCalendarPictureSize);
  }
}

TEST_F(CalendarPicturesTest, TheSundayNumberIsRed) {
  // 8 September 2024 is a Sunday and the 9th a Monday. Picture 0 is the leaf that carries the day
  // number.
  const std::optional<CalendarPictures> sunday = BuildCalendar({}, {2024, 9, 8}, ENG);
  const std::optional<CalendarPictures> monday = BuildCalendar({}, {2024, 9, 9}, ENG);
  ASSERT_TRUE(sunday && monday);
  EXPECT_GT(RedPixels(sunday->pictures[0]), 10);
  EXPECT_EQ(RedPixels(monday->pictures[0]), 0);
}

TEST_F(CalendarPicturesTest, TheGroundShowsAroundTheLeaf) {
  // Only the left ground is set; every other part of the look keeps its default.
  CalendarLook look;
  look.groundLeft = QImage(kCalendarPictureSize, QImage::Format_ARGB32_Premultiplied);
  look.groundLeft.fill(QColor(0, 200, 0));
  const std::optional<CalendarPictures> calendar = BuildCalendar(look, {2024, 9, 9}, ENG);
  ASSERT_TRUE(calendar);
  // The leaf's right edge leaves the ground uncovered.
  EXPECT_EQ(calendar->pictures[0].pixelColor(59, 0), QColor(0, 200, 0));
}

TEST_F(CalendarPicturesTest, APictureTheLibraryLacksLeavesTheBareLeafAndKeepsItsEntry) {
  const CivilDate borodino{2022, 9, 8};
  const std::optional<CalendarPictures> whole = BuildCalendar({}, borodino, ENG);
  SetLibraryFolders({MT_CALENDAR_LEAF_ONLY, QString()});
  const QImage leaf =
      ResourceLibrary(kCalendarLibrary).Image("png", "R_BASE").convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ASSERT_FALSE(leaf.isNull());
  const std::optional<CalendarPictures> bare = BuildCalendar({}, borodino, ENG);
  ASSERT_TRUE(whole && bare);
  EXPECT_EQ(bare->count, whole->count);
  EXPECT_EQ(bare->hints, whole->hints);
  // This rectangle of picture 0 holds the zodiac sign. Without the sign's picture it must match
  // the bare leaf pixel for pixel, and with the full library it must differ.
  const QRect sign(17, 65, 26, 32);
  EXPECT_EQ(bare->pictures[0].copy(sign), leaf.copy(sign)) << "no sign of the zodiac";
  EXPECT_NE(whole->pictures[0].copy(sign), leaf.copy(sign));
  // Entries 1 and 2 on Borodino day are the year animal and the holiday. Each must be exactly the
  // bare leaf, while the entry and its hint stay in place.
  for (std::size_t entry : {std::size_t{1}, std::size_t{2}}) {
    EXPECT_EQ(bare->pictures[entry], leaf) << "the animal and the holiday are left out, entry " << entry;
    EXPECT_NE(whole->pictures[entry], leaf) << entry;
  }
}

TEST_F(CalendarPicturesTest, NoLibraryNoCalendar) {
  QTemporaryDir empty;
  // Both folders point at an empty temporary directory, so no library can be found and
  // BuildCalendar must return nothing. TearDown restores the folders afterwards.
  SetLibraryFolders({empty.path() + "/", empty.path() + "/"});
  EXPECT_FALSE(BuildCalendar({}, {2024, 9, 9}, ENG));
}

}  // namespace
}  // namespace mt
