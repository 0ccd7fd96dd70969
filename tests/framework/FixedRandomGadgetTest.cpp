/*
 * Pins the number sequences and level seeds that FixedRandomGadget must reproduce exactly. A
 * gadget built from the same seed gives the same draws, so a change in the generator shows up as a
 * different list. The remaining tests cover the limits: wrapping seeds, empty or reversed ranges
 * and extreme values.
 */
#include "framework/FixedRandomGadget.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace escape {
namespace {

// Builds a new gadget per call, so the list starts at the first draw of the seed whatever was
// drawn before.
std::vector<std::int32_t> Draws(std::int32_t seed, std::int32_t min, std::int32_t max, int count) {
  FixedRandomGadget gadget(seed);
  std::vector<std::int32_t> values;
  for (int i = 0; i < count; ++i) {
    values.push_back(gadget.RandomInt(min, max));
  }
  return values;
}

TEST(FixedRandomGadgetTest, SeedZeroGivesTheKnownRawSamples) {
  FixedRandomGadget gadget(0);
  EXPECT_EQ(gadget.InternalSample(), 1559595546);
  EXPECT_EQ(gadget.InternalSample(), 1755192844);
  EXPECT_EQ(gadget.InternalSample(), 1649316166);
}

TEST(FixedRandomGadgetTest, SeedsByLevel) {
  // The seeds follow level % 10 + level * level + 8 to the power of level % 5. Level 17 gives 7 +
  // 289 + 64 = 360, and level 5 gives 5 + 25 + 1 = 31.
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
      {1, 10}, {2, 70}, {3, 524}, {4, 4116}, {5, 31}, {10, 101}, {17, 360}, {100, 10001}};
  for (const auto& [level, seed] : cases) {
    EXPECT_EQ(FixedRandomGadget::GenerateSeedByLevel(level), seed) << "level " << level;
  }
}

TEST(FixedRandomGadgetTest, SeedByLevelWrapsLikeThirtyTwoBitArithmetic) {
  // 46341 squared leaves the signed 32-bit range; the result wraps instead of being undefined.
  const std::int64_t wide = 46341LL % 10 + 46341LL * 46341LL + 8;
  // The sum is 2147488290, which becomes -2147479006 after wrapping to 32 bits.
  EXPECT_EQ(FixedRandomGadget::GenerateSeedByLevel(46341),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(wide)));
  // A negative level keeps the dividend's sign and its negative power truncates to 0.
  EXPECT_EQ(FixedRandomGadget::GenerateSeedByLevel(-3), -3 + 9 + 0);
}

TEST(FixedRandomGadgetTest, DrawsOfTheLoopLevelSeeds) {
  EXPECT_EQ(Draws(10, 0, 10, 5), (std::vector<std::int32_t>{9, 7, 7, 6, 7}));
  // The same samples are scaled to the range, so 95, 75, 75, 69, 72 here match 9, 7, 7, 6, 7 over
  // ten values.
  EXPECT_EQ(Draws(10, 0, 100, 5), (std::vector<std::int32_t>{95, 75, 75, 69, 72}));
  EXPECT_EQ(Draws(70, 0, 10, 5), (std::vector<std::int32_t>{2, 3, 6, 4, 8}));
  EXPECT_EQ(Draws(31, 0, 10, 5), (std::vector<std::int32_t>{9, 9, 4, 1, 2}));
}

TEST(FixedRandomGadgetTest, EqualBoundsGiveMinAndStillConsumeAValue) {
  FixedRandomGadget gadget(10);
  EXPECT_EQ(gadget.RandomInt(4, 4), 4);
  // The second draw of seed 10 over [0, 10) is 7: the empty range took the first value.
  EXPECT_EQ(gadget.RandomInt(0, 10), 7);
}

TEST(FixedRandomGadgetTest, MinAboveMaxIsAnArgumentError) {
  FixedRandomGadget gadget(1);
  EXPECT_THROW(gadget.RandomInt(5, 4), std::invalid_argument);
}

TEST(FixedRandomGadgetTest, ExtremeSeedsAndRangesStayInBounds) {
  for (const std::int32_t seed :
       {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), -1, 161803398}) {
    FixedRandomGadget gadget(seed);
    for (int i = 0; i < 200; ++i) {
      const std::int32_t raw = gadget.InternalSample();
      ASSERT_GE(raw, 0);
      // The largest int is itself excluded from the raw samples.
      ASSERT_LT(raw, std::numeric_limits<std::int32_t>::max());
      // This range spans 2147484648 values, more than a signed 32-bit int can hold. The lower
      // bound is the smallest int, so only the upper one can be checked.
      const std::int32_t wide = gadget.RandomInt(std::numeric_limits<std::int32_t>::min(), 1000);
      ASSERT_LT(wide, 1000);
    }
  }
  // The most negative seed is read as the largest positive one.
  FixedRandomGadget most_negative(std::numeric_limits<std::int32_t>::min());
  FixedRandomGadget largest(std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(most_negative.InternalSample(), largest.InternalSample());
}

}  // namespace
}  // namespace escape
