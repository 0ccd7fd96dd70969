/*
 * Checks a seeded random source for repeatable sequences, range limits and a fair spread.
 * Repeatability is tested by giving two sources the same seed and making the same calls on both,
 * since any difference in the number of draws would pull the two sequences apart.
 */
#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace platform {
namespace {

TEST(RandomSourceTest, SameSeedGivesSameValues) {
  RandomSource first(42);
  RandomSource second(42);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(first.UniformInt(-1000, 1000), second.UniformInt(-1000, 1000));
    EXPECT_EQ(first.UniformFloat(0, 1), second.UniformFloat(0, 1));
  }
  second.Seed(7);
  first.Seed(7);
  EXPECT_EQ(first.NextBits(), second.NextBits());
}

TEST(RandomSourceTest, UniformIntStaysInItsInclusiveRange) {
  struct Case {
    int first;
    int last;
    int low;
    int high;
  };
  // The third case passes its bounds in reverse, and its values must still lie in -2..3.
  const std::vector<Case> cases = {
      {0, 3, 0, 3},
      {5, 5, 5, 5},
      {3, -2, -2, 3},
      {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX},
  };
  RandomSource random(1);
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
      const int value = random.UniformInt(c.first, c.last);
      EXPECT_GE(value, c.low);
      EXPECT_LE(value, c.high);
      seen.insert(value);
    }
    // The full int range is 4294967296 values wide, which overflows int, so the width is worked
    // out in 64 bits.
    const std::int64_t width = static_cast<std::int64_t>(c.high) - c.low + 1;
    // 400 draws can be expected to hit every value of a narrow range, such as the 6 values of
    // -2..3, but not of a huge one.
    if (width < 10) {
      EXPECT_EQ(static_cast<std::int64_t>(seen.size()), width) << c.first << ".." << c.last;
    }
  }
}

TEST(RandomSourceTest, EmptyRangeStillDrawsAValue) {
  RandomSource drawn(3);
  RandomSource reference(3);
  EXPECT_EQ(drawn.UniformInt(4, 4), 4);
  EXPECT_EQ(drawn.UniformFloat(2.5, 2.5), 2.5);
  // These two discarded draws stand for the int and the float above: a range of one value must
  // still advance the sequence by one draw.
  reference.NextBits();
  reference.NextBits();
  EXPECT_EQ(drawn.NextBits(), reference.NextBits());
}

TEST(RandomSourceTest, PointsLieInsideTheUnitCircleAndSphere) {
  RandomSource random(9);
  double farthest = 0;
  for (int i = 0; i < 1000; ++i) {
    EXPECT_LE(random.InsideUnitCircle().SqrMagnitude(), 1.0);
    const double distance = random.InsideUnitSphere().SqrMagnitude();
    EXPECT_LE(distance, 1.0);
    farthest = std::max(farthest, distance);
  }
  // Squared distances above 0.9 show that points reach the outer part of the sphere instead of
  // gathering near its centre.
  EXPECT_GT(farthest, 0.9);
}

TEST(RandomSourceTest, ShuffleIsADeterministicPermutation) {
  std::vector<int> items(20);
  std::iota(items.begin(), items.end(), 0);
  std::vector<int> again = items;
  RandomSource(5).Shuffle(items);
  RandomSource(5).Shuffle(again);
  EXPECT_EQ(items, again);
  // Sorting a copy back to 0..19 proves that no item was lost or doubled.
  std::vector<int> sorted = items;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(20);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(sorted, expected);
  EXPECT_NE(items, expected);
  std::vector<int> empty;
  RandomSource(5).Shuffle(empty);
}

}  // namespace
}  // namespace platform
