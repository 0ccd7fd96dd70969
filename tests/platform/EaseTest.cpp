/*
 * Checks easing functions and keyed curves, both of which map a fraction of time to a progress
 * value. A table of expected samples drives one parameterised test for the named eases. The curve
 * tests cover key order, interpolation, times outside the keys and a curve used as an ease.
 */
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>

namespace platform {
namespace {

struct EaseCase {
  EaseType type;
  std::array<float, 4> expected;  // at 0, 0.25, 0.5, 1
};

// Each EaseCase becomes a test of its own, so a failure points to a single ease type.
class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchAtSampledFractions) {
  const EaseCase& ease_case = GetParam();
  const Ease ease(ease_case.type);
  const std::array<float, 4> fractions{0.0f, 0.25f, 0.5f, 1.0f};
  for (std::size_t i = 0; i < fractions.size(); ++i) {
    EXPECT_NEAR(ease.Evaluate(fractions[i]), ease_case.expected[i], 1e-5f) << "at " << fractions[i];
  }
}

// The samples at 0 and 1 pin both ends, and the one at 0.25 tells apart symmetric eases that all
// give 0.5 half way. The Back eases leave the range from 0 to 1: InBack dips to -0.0877 at one
// half, and OutBack mirrors it with 1.0877.
INSTANTIATE_TEST_SUITE_P(EveryEase, EaseValues,
                         ::testing::Values(EaseCase{EaseType::Linear, {0.0f, 0.25f, 0.5f, 1.0f}},
                                           EaseCase{EaseType::InSine, {0.0f, 0.0761205f, 0.2928932f, 1.0f}},
                                           EaseCase{EaseType::OutSine, {0.0f, 0.3826834f, 0.7071068f, 1.0f}},
                                           EaseCase{EaseType::InOutSine, {0.0f, 0.1464466f, 0.5f, 1.0f}},
                                           EaseCase{EaseType::InQuad, {0.0f, 0.0625f, 0.25f, 1.0f}},
                                           EaseCase{EaseType::OutQuad, {0.0f, 0.4375f, 0.75f, 1.0f}},
                                           EaseCase{EaseType::InOutQuad, {0.0f, 0.125f, 0.5f, 1.0f}},
                                           EaseCase{EaseType::InCubic, {0.0f, 0.015625f, 0.125f, 1.0f}},
                                           EaseCase{EaseType::OutCubic, {0.0f, 0.578125f, 0.875f, 1.0f}},
                                           EaseCase{EaseType::InOutCubic, {0.0f, 0.0625f, 0.5f, 1.0f}},
                                           EaseCase{EaseType::InBack, {0.0f, -0.0641366f, -0.0876975f, 1.0f}},
                                           EaseCase{EaseType::OutBack, {0.0f, 0.8174097f, 1.0876975f, 1.0f}},
                                           EaseCase{EaseType::InOutBack, {0.0f, -0.0996818f, 0.5f, 1.0f}}));

TEST(EaseTest, UnsetEaseIsTheDocumentedDefault) {
  EXPECT_FLOAT_EQ(Ease().Evaluate(0.25f), Ease(Ease::kDefault).Evaluate(0.25f));
  // This is the OutQuad value: 1 - 0.75 * 0.75 = 0.4375.
  EXPECT_FLOAT_EQ(Ease().Evaluate(0.25f), 0.4375f);
}

TEST(AnimationCurveTest, ReproducesItsKeysAndHoldsOutside) {
  // Keys given out of order on purpose.
  const AnimationCurve curve({{1.0f, 0.2f, -4.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.2f);
  // Before the first key and after the last one the curve holds the nearest key's value and does
  // not extend the slope.
  EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 0.2f);
}

TEST(AnimationCurveTest, InterpolatesWithHermiteTangents) {
  // A key lists time, value, incoming slope and outgoing slope. Here only the outgoing slope of 4
  // at the first key matters, and it lifts the midpoint from 0.5 to 0.75.
  const AnimationCurve curve({{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}});
  // Half way: half of each value plus an eighth of the outgoing slope times the span.
  EXPECT_NEAR(curve.Evaluate(0.25f), 0.5f + 0.125f * 0.5f * 4.0f, 1e-6f);
  // Flat tangents give the smooth step.
  const AnimationCurve flat({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  // The smooth step is 3t² - 2t³, at 0.25 that is 0.1875 - 0.03125 = 0.15625.
  EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f);
}

TEST(AnimationCurveTest, CurveEaseIsUnclamped) {
  const Ease ease(
      AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}));
  // The middle key's value of 1.5 must pass through the ease uncut, so a curve can overshoot its
  // target.
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 1.5f);
  EXPECT_FALSE(ease.IsLinear());
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
  // A curve without keys gives 0 instead of failing, and a single key gives its value at other
  // times too.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  EXPECT_FLOAT_EQ(AnimationCurve({{0.2f, 7.0f, 0.0f, 0.0f}}).Evaluate(0.9f), 7.0f);
}

}  // namespace
}  // namespace platform
