/*
 * Checks where the board and station land, and at what scale, on two phone shapes of equal width.
 */
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "levelscene/views/EscapeStationMono.h"

namespace escape::test {
namespace {

// Expected values for one screen size; name also becomes the test's suffix, so it may hold only
// letters, digits and underscores.
struct FitCase {
  const char* name;
  int width;
  int height;
  double scale;
  double map_z;
  double station_z;
};

class ScreenFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitTest, TheBoardFitsTheHudBandsOfThePhone) {
  const FitCase& fit = GetParam();
  LevelSceneFixture scene(fit.width, fit.height);
  ASSERT_TRUE(scene.Preview().ShowSampleLevel(1));
  const EscapeWorldZoneMono& world = *scene.Controller().World();
  EXPECT_LE(world.MapAdaptScale(), EscapeMapMono::kMaxAdaptScale);
  EXPECT_NEAR(world.MapAdaptScale(), fit.scale, 1e-4);
  EXPECT_NEAR(world.Map->GetTransform().Position().z, fit.map_z, 1e-4);
  EXPECT_NEAR(world.Station->GetTransform().Position().z, fit.station_z, 1e-4);
  // Holds apart from the recorded numbers: the station must lie beyond the map's top edge, so the
  // two cannot overlap there.
  EXPECT_GT(world.Station->GetTransform().Position().z, world.Map->GetMapTopZ());
}

// With the width fixed at 1080, growing from 1920 to 2340 high raises the scale from 0.299390 to
// 0.372700 and moves both map and station to a larger z.
INSTANTIATE_TEST_SUITE_P(
    Phones, ScreenFitTest,
    ::testing::Values(FitCase{"nine_by_sixteen", 1080, 1920, 0.299390, 0.487441, 2.699882},
                      FitCase{"nine_by_nineteen_and_a_half", 1080, 2340, 0.372700, 0.831406, 3.484034}),
    [](const ::testing::TestParamInfo<FitCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace escape::test
