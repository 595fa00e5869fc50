// The flags as the program loads them: one of the right size for every row,
// in table order, and the unknown country's for any code that names none.

#include "club/country_flags.h"

#include <gtest/gtest.h>

#include <QColor>
#include <string>

#include "presentation/resource_library.h"

namespace mt {
namespace {

class CountryFlags : public ::testing::Test {
 protected:
  CountryFlags() { InitProgramResources(); }
};

TEST_F(CountryFlags, EveryRowHasAFlagOfItsOwnSize) {
  for (const Region region : kRegions)
    for (int row = 0; row < static_cast<int>(CountryTable(region).size()); ++row) {
      const QImage flag = CountryFlag(CountryPlace{region, row});
      ASSERT_EQ(flag.size(), kFlagSize) << CountryCode({region, row});
      EXPECT_EQ(flag.pixelColor(8, 5).alpha(), 255) << CountryCode({region, row}) << " is blank in the middle";
    }
}

TEST_F(CountryFlags, StandInTableOrder) {
  // Russia's white, blue and red bands; Japan's red disc on white.
  const QImage russia = CountryFlag("1-001");
  EXPECT_GT(QColor(russia.pixel(8, 1)).lightness(), 200);
  EXPECT_GT(QColor(russia.pixel(8, 5)).blue(), 150);
  EXPECT_GT(QColor(russia.pixel(8, 9)).red(), 150);
  EXPECT_LT(QColor(russia.pixel(8, 9)).blue(), 100);
  const QImage japan = CountryFlag("2-020");
  EXPECT_GT(QColor(japan.pixel(1, 1)).lightness(), 200);
  EXPECT_GT(QColor(japan.pixel(8, 5)).red(), 150);
  EXPECT_LT(QColor(japan.pixel(8, 5)).green(), 100);
}

TEST_F(CountryFlags, ShowTheUnknownCountryForABadCode) {
  const QImage unknown = CountryFlag("1-000");
  ASSERT_FALSE(unknown.isNull());
  for (const Region region : kRegions) EXPECT_EQ(CountryFlag(CountryPlace{region, 0}), unknown);
  for (const char* code : {"", "9-001", "1-999", "1-", "x-001", "1-0001"})
    EXPECT_EQ(CountryFlag(code), unknown) << '"' << code << '"';
  EXPECT_EQ(CountryFlag(CountryPlace{Region::Africa, 55}), unknown);
  EXPECT_NE(CountryFlag("1-001"), unknown);
}

}  // namespace
}  // namespace mt
