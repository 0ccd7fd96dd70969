/*
 * Checks the set of screen rectangles that need redrawing. Add cuts a rectangle to the screen and
 * merges it with those it overlaps, Rects lists the result, and Touches and Holds ask about
 * overlap and full cover. The list stays free of overlaps and within kMaxRects, at the price of
 * covering some unchanged pixels.
 */
#include "platform/sdl/DamageRegion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace platform {
namespace {

constexpr SDL_Rect kScreen{0, 0, 540, 960};

// Puts the rectangles in a fixed order, so the tests do not depend on how the region stores them.
// Tuples are used because SDL_Rect has no comparison operators.
std::vector<std::tuple<int, int, int, int>> Sorted(const DamageRegion& region) {
  std::vector<std::tuple<int, int, int, int>> rects;
  for (const SDL_Rect& rect : region.Rects()) {
    rects.emplace_back(rect.x, rect.y, rect.w, rect.h);
  }
  std::sort(rects.begin(), rects.end());
  return rects;
}

TEST(DamageRegionTest, KeepsChangesApartAndJoinsThoseThatOverlap) {
  struct Case {
    const char* what;
    std::vector<SDL_Rect> added;
    std::vector<std::tuple<int, int, int, int>> rects;
  };
  // In the last row the third rectangle meets only the first. Their union spans x 0 to 35 and y 0
  // to 40 and now overlaps the second, so all three become one of 40 x 40. One pass over the list
  // would miss this.
  const std::vector<Case> cases{
      {"nothing", {}, {}},
      {"empty and off-screen ones", {{10, 10, 0, 5}, {600, 10, 20, 20}, {-40, -40, 30, 30}}, {}},
      {"cut to the screen", {{-10, 950, 30, 30}}, {{0, 950, 20, 10}}},
      {"far apart", {{0, 0, 10, 10}, {500, 900, 20, 20}}, {{0, 0, 10, 10}, {500, 900, 20, 20}}},
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
      {"only touching", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 10, 10}, {10, 0, 10, 10}}},
      {"a join that reaches a third", {{0, 0, 10, 40}, {30, 30, 10, 10}, {5, 0, 30, 5}}, {{0, 0, 40, 40}}},
  };
  for (const Case& test : cases) {
    DamageRegion region(kScreen);
    for (const SDL_Rect& rect : test.added) {
      region.Add(rect);
    }
    EXPECT_EQ(Sorted(region), test.rects) << test.what;
  }
}

TEST(DamageRegionTest, PastItsLimitJoinsTheClosestPairAndStaysWithoutOverlaps) {
  DamageRegion region(kScreen);
  // A column of small rectangles far apart, and one close to the first.
  for (std::size_t i = 0; i < DamageRegion::kMaxRects; ++i) {
    region.Add({10, static_cast<int>(i) * 100, 10, 10});
  }
  // Just 2 pixels from the first rectangle, against gaps of 90 in the column, so these two are the
  // cheapest to join.
  region.Add({22, 0, 10, 10});
  ASSERT_EQ(region.Rects().size(), DamageRegion::kMaxRects);
  EXPECT_TRUE(region.Holds({10, 0, 22, 10}));
  for (std::size_t i = 1; i < DamageRegion::kMaxRects; ++i) {
    EXPECT_TRUE(region.Holds({10, static_cast<int>(i) * 100, 10, 10})) << i;
  }
  for (const SDL_Rect& a : region.Rects()) {
    for (const SDL_Rect& b : region.Rects()) {
      EXPECT_TRUE(&a == &b || SDL_HasIntersection(&a, &b) == SDL_FALSE);
    }
  }
  // The joined rectangle is 22 wide because it includes the gap; the seven others keep their 100
  // pixels each.
  EXPECT_EQ(region.Pixels(), 22 * 10 + 7 * 100);
}

TEST(DamageRegionTest, TellsWhatItTouchesAndHolds) {
  DamageRegion region(kScreen);
  region.Add({100, 100, 50, 50});
  EXPECT_TRUE(region.Touches({140, 140, 100, 100}));
  // The region ends before x 150, so a rectangle starting there shares an edge but no pixel.
  EXPECT_FALSE(region.Touches({150, 100, 10, 10}));
  EXPECT_TRUE(region.Holds({100, 100, 50, 50}));
  // Reaches x 160 and so is only partly covered.
  EXPECT_FALSE(region.Holds({140, 140, 20, 5}));
}

}  // namespace
}  // namespace platform
