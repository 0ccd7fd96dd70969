/*
 * Checks path evaluation by itself, then path and shake tweens that write to a local vector
 * through a manager. The path tests compare points at given fractions with values worked out by
 * hand. The tween tests step time and check that the path is joined to the value the getter
 * returns.
 */
#include "ExpectNearVector.h"
#include "TweenSteps.h"

#include "platform/tween/TweenPath.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Paths are sampled in float.
constexpr double kPathTolerance = 1e-4;

TEST(TweenPathTest, LinearPathRunsAtAnEvenSpeed) {
  const TweenPath path(PathType::Linear, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 10);
  // The legs are 1 and 3 long. Fraction 0.25 is distance 1, the corner, and 0.5 is distance 2, one
  // unit up the second leg. Fractions above 1 stay on the last point.
  EXPECT_FLOAT_EQ(path.Length(), 4.0f);
  ExpectNear(path.Evaluate(0.0f), {0, 0, 0}, kPathTolerance);
  ExpectNear(path.Evaluate(0.25f), {1, 0, 0}, kPathTolerance);
  ExpectNear(path.Evaluate(0.5f), {1, 1, 0}, kPathTolerance);
  ExpectNear(path.Evaluate(1.0f), {1, 3, 0}, kPathTolerance);
  ExpectNear(path.Evaluate(2.0f), {1, 3, 0}, kPathTolerance);
}

TEST(TweenPathTest, CatmullRomPassesThroughItsPoints) {
  const TweenPath path(PathType::CatmullRom, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 10);
  ExpectNear(path.Evaluate(0.0f), {0, 0, 0}, kPathTolerance);
  ExpectNear(path.Evaluate(0.5f), {1, 1, 0}, 1e-2f);
  ExpectNear(path.Evaluate(1.0f), {2, 0, 0}, kPathTolerance);
  // A curve through the three points cannot be shorter than its two chords of length sqrt(2); the
  // small slack allows for sampling.
  EXPECT_GT(path.Length(), 2.0f * std::sqrt(2.0f) - 1e-3f);
}

TEST(TweenPathTest, QuadraticBezierFollowsItsParameter) {
  const TweenPath path(PathType::QuadraticBezier, {{0, 0, 0}, {1, 2, 0}, {2, 0, -2}}, 10);
  // (1 - t)^2 p1 + 2 (1 - t) t p2 + t^2 p3 at t = 0.5.
  ExpectNear(path.Evaluate(0.5f), {1.0f, 1.0f, -0.5f}, kPathTolerance);
  ExpectNear(path.Evaluate(1.0f), {2, 0, -2}, kPathTolerance);
}

TEST(TweenPathTest, DegeneratePaths) {
  ExpectNear(TweenPath(PathType::CatmullRom, {}, 10).Evaluate(0.5f), {}, kPathTolerance);
  ExpectNear(TweenPath(PathType::CatmullRom, {{1, 2, 3}}, 10).Evaluate(0.5f), {1, 2, 3}, kPathTolerance);
  ExpectNear(TweenPath(PathType::Linear, {{1, 1, 1}, {1, 1, 1}}, 10).Evaluate(0.5f), {1, 1, 1},
             kPathTolerance);
  // With only two points the path is a straight line, so halfway is x = 2.
  ExpectNear(TweenPath(PathType::QuadraticBezier, {{0, 0, 0}, {4, 0, 0}}, 10).Evaluate(0.5f), {2, 0, 0},
             kPathTolerance);
}

TEST(TweenPathTest, PathTweenStartsWhereTheValueIsAndEndsOnTheLastPoint) {
  TweenManager tweens;
  Vector3 position{0, 0, 5};
  // The current position becomes the first point, giving legs of 1 and 3 from z = 5. Half of that
  // length of 4 ends at z = 7; a path starting at the first waypoint would give 7.5.
  auto move = tweens.ToPath([&] { return position; }, [&](Vector3 p) { position = p; },
                            {{0, 0, 6}, {0, 0, 9}}, 1.0f, PathType::Linear);
  move->SetEase(EaseType::Linear);
  tweens.Update(0.5f, 0.0f);
  ExpectNear(position, {0, 0, 7}, kPathTolerance);
  tweens.Update(0.5f, 0.0f);
  ExpectNear(position, {0, 0, 9}, kPathTolerance);
}

TEST(TweenPathTest, RelativePathWaypointsAreOffsets) {
  TweenManager tweens;
  Vector3 position{1, 1, 1};
  tweens
      .ToPath([&] { return position; }, [&](Vector3 p) { position = p; }, {{0, 2, 0}}, 1.0f,
              PathType::CatmullRom)
      ->SetRelative();
  // The offset is added to the position at the start: y goes from 1 to 1 + 2 = 3.
  RunFor(tweens, 1.0f);
  ExpectNear(position, {1, 3, 1}, kPathTolerance);
}

TEST(TweenPathTest, ScaleShakeStaysWithinItsStrengthAndReturnsToTheStart) {
  TweenManager tweens;
  const Vector3 start{1, 1, 1};
  Vector3 scale = start;
  float largest = 0.0f;
  auto shake = tweens.Shake(
      [&] { return scale; },
      [&](Vector3 s) {
        scale = s;
        largest = std::max(largest, static_cast<float>((s - start).Magnitude()));
      },
      0.2f, {.strength = {0.1f, 0.1f, 0.1f}, .vibrato = 2, .randomness = 90.0f, .fade_out = true});
  int frames = 0;
  while (shake->IsActive()) {
    tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    ++frames;
  }
  // 0.2 s at 60 frames per second is 12 frames, so rounding in the summed time must not cost an
  // extra one.
  EXPECT_EQ(frames, 12);
  EXPECT_GT(largest, 0.0f);
  // The limit holds for the length of the whole offset, not for each axis; three axes at 0.1 each
  // would reach about 0.173.
  EXPECT_LE(largest, 0.1f + 1e-5f);
  ExpectNear(scale, start, kPathTolerance);
}

}  // namespace
}  // namespace platform
