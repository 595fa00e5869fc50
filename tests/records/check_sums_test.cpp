/*
 * Checks the three byte sums of a text (all bytes, bytes at even positions, bytes at every third
 * position, counted from one) and the zero padding of a number to a fixed width, which turns an
 * over-wide number into nines and a negative one into zeros.
 */
#include <gtest/gtest.h>

#include "records/check_sums.h"

namespace mt {
namespace {

TEST(CheckSums, AllEvenAndThirdPositions) {
  // 'a', 'b', 'c' are 97, 98 and 99, so the total is 294, position 2 gives 98 and position 3 gives
  // 99.
  EXPECT_EQ(SumBytes("abc"), (ThreeSums{294, 98, 99}));
  EXPECT_EQ(SumBytes(""), (ThreeSums{}));
  EXPECT_EQ(SumBytes("\xFF\xFF\xFF\xFF\xFF\xFF"), (ThreeSums{6 * 255, 3 * 255, 2 * 255})) << "bytes are unsigned";
}

TEST(CheckSums, ZeroPaddedAndClampedToTheColumn) {
  EXPECT_EQ(ZeroPadded(294, 6), "000294");
  EXPECT_EQ(ZeroPadded(99, 5), "00099");
  EXPECT_EQ(ZeroPadded(0, 10), "0000000000");
  EXPECT_EQ(ZeroPadded(1234567, 6), "999999");
  EXPECT_EQ(ZeroPadded(-5, 6), "000000");
}

}  // namespace
}  // namespace mt
