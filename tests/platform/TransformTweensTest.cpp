/*
 * Starts tweens on transforms, steps the engine by fixed times and checks where the objects are on
 * the way and at the end. On() joins the TweenManager with an object's transform; its calls start
 * a tween and return a handle for setting ease, clock and callbacks. TweenFrameUpdater connects
 * the manager to the engine, so engine.Step is what advances the tweens. Tests that expect an
 * exact halfway value set a linear ease, because only then does half the time mean half the
 * distance.
 */
#include "ExpectNearVector.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenFrameUpdater.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// Tweens run in float.
constexpr double kTweenTolerance = 1e-6;

// Reads the object's x in the per-frame and late hooks, either side of the tween phase.
class PositionReader final : public Component {
 public:
  std::vector<double> in_update;
  std::vector<double> in_late_update;

 protected:
  void OnUpdate() override { in_update.push_back(GetTransform().LocalPosition().x); }
  void OnLateUpdate() override { in_late_update.push_back(GetTransform().LocalPosition().x); }
};

class TransformTweensTest : public ::testing::Test {
 protected:
  // Makes a new wrapper on each call. The tweens live in the manager, so Kill on a later wrapper
  // reaches those started through an earlier one.
  TransformTweens On(GameObject& tweened) { return TransformTweens(tweens, tweened.GetTransform()); }

  Engine engine;
  TweenManager tweens;
  // Declared after the engine and the manager it is given, so it is constructed after them and
  // destroyed before them.
  TweenFrameUpdater updater{engine, tweens};
  GameObject& parent = engine.CreateObject("Parent");
  GameObject& object = engine.CreateObject("Object", &parent);
};

TEST_F(TransformTweensTest, WorldAndLocalMovesUnderAnOffsetParent) {
  parent.GetTransform().SetPosition({10, 0, 0});
  // The target is a world position: the object starts at x = 10 with its parent and is halfway at
  // 11, which is 1 in local terms.
  On(object).Move({12, 0, 0}, 1.0f)->SetEase(EaseType::Linear);
  engine.Step(0.5);
  ExpectNear(object.GetTransform().Position(), {11, 0, 0}, kTweenTolerance);
  ExpectNear(object.GetTransform().LocalPosition(), {1, 0, 0}, kTweenTolerance);
  engine.Step(0.5);
  On(object).Move({0, 2, 0}, 1.0f, Space::Self)->SetEase(EaseType::Linear);
  engine.Step(1.0);
  ExpectNear(object.GetTransform().LocalPosition(), {0, 2, 0}, kTweenTolerance);
  ExpectNear(object.GetTransform().Position(), {10, 2, 0}, kTweenTolerance);
}

TEST_F(TransformTweensTest, OneAxisMoveLeavesTheOtherAxesToOthers) {
  object.GetTransform().SetPosition({1, 2, 3});
  On(object).MoveAxis(Axis::Y, 13.0, 0.3f)->SetEase(EaseType::Linear);
  engine.Step(0.1);
  // Changes z while the tween on y is running. A tween that wrote the whole position would put z
  // back to 3.
  object.GetTransform().SetPosition(object.GetTransform().Position() + Vector3{0, 0, 1});
  engine.Step(0.2);
  ExpectNear(object.GetTransform().Position(), {1, 13, 4}, kTweenTolerance);
  // Relative, so the 2 is added to the current x of 1.
  On(object).MoveAxis(Axis::X, 2.0, 0.5f, Space::Self)->SetRelative();
  engine.Step(0.5);
  ExpectNear(object.GetTransform().LocalPosition(), {3, 13, 4}, kTweenTolerance);
}

TEST_F(TransformTweensTest, ScalesAbsoluteRelativeAndPerAxis) {
  struct Case {
    const char* name;
    std::function<void(TransformTweens)> start;
    Vector3 expected;
  };
  // From a scale of 2, the absolute case replaces all axes, the relative one adds 0.1 to each, and
  // the last one touches only Z.
  const std::vector<Case> cases = {
      {"absolute", [](TransformTweens t) { t.Scale(0.75, 0.4f); }, {0.75, 0.75, 0.75}},
      {"relative",
       [](TransformTweens t) {
         t.Scale(Vector3{0.1, 0.1, 0.1}, 0.1f)->SetRelative();
       },
       {2.1, 2.1, 2.1}},
      {"one axis", [](TransformTweens t) { t.ScaleAxis(Axis::Z, 0.0, 0.3f); }, {2, 2, 0}},
  };
  for (const Case& c : cases) {
    object.GetTransform().SetLocalScale({2, 2, 2});
    c.start(On(object));
    // Longer than any duration in the table, so each tween is finished before the next case resets
    // the scale.
    engine.Step(0.5);
    ExpectNear(object.GetTransform().LocalScale(), c.expected, kTweenTolerance);
  }
}

TEST_F(TransformTweensTest, RotationModes) {
  struct Case {
    RotateMode mode;
    Vector3 start;
    Vector3 end;
    double half_way_y;
    double end_y;
  };
  // Shortest reaches 270 by turning back 90 degrees, so halfway it is at -45, read as 315.
  // Absolute turns forward through all 270 and is at 135. Additive adds 90 to the starting 90,
  // which gives 135 halfway and 180 at the end.
  for (const Case& c : {Case{RotateMode::Shortest, {0, 0, 0}, {0, 270, 0}, 315, 270},
                        Case{RotateMode::Absolute, {0, 0, 0}, {0, 270, 0}, 135, 270},
                        Case{RotateMode::Additive, {0, 90, 0}, {0, 90, 0}, 135, 180}}) {
    object.GetTransform().SetLocalEulerAngles(c.start);
    On(object).Rotate(c.end, 1.0f, c.mode)->SetEase(EaseType::Linear);
    engine.Step(0.5);
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().y, c.half_way_y, 1e-6) << static_cast<int>(c.mode);
    engine.Step(0.5);
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().y, c.end_y, 1e-6) << static_cast<int>(c.mode);
  }
}

TEST_F(TransformTweensTest, WorldRotationUnderATurnedParent) {
  parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
  On(object).Rotate({0, 180, 0}, 0.2f, RotateMode::Shortest, Space::World);
  engine.Step(0.2);
  EXPECT_NEAR(object.GetTransform().EulerAngles().y, 180, 1e-6);
  // The parent contributes 90 of the 180 degrees, which leaves 90 for the object itself.
  EXPECT_NEAR(object.GetTransform().LocalEulerAngles().y, 90, 1e-6);
}

TEST_F(TransformTweensTest, PathsFromTheCurrentPosition) {
  object.GetTransform().SetLocalPosition({0, 0, 0});
  On(object).MovePath({{1, 1, 0}, {2, 0, 0}}, 0.6f, PathType::CatmullRom, 10, Space::Self);
  engine.Step(0.3);
  // Only a lower bound, since no linear ease is set: the path bends up through (1, 1, 0) on its
  // way to (2, 0, 0).
  EXPECT_GT(object.GetTransform().LocalPosition().y, 0.5);
  engine.Step(0.3);
  ExpectNear(object.GetTransform().LocalPosition(), {2, 0, 0}, kTweenTolerance);

  On(object)
      .MovePath({{3, 0, -2}, {4, 0, 0}}, 0.6f, PathType::QuadraticBezier, 10, Space::Self)
      ->SetEase(EaseType::Linear);
  engine.Step(0.3);
  // The curve starts at (2, 0, 0), where the last path ended, with (3, 0, -2) as its control
  // point. At half time x = 0.25 * 2 + 0.5 * 3 + 0.25 * 4 = 3 and z = 0.5 * -2 = -1.
  ExpectNear(object.GetTransform().LocalPosition(), {3, 0, -1}, kTweenTolerance);
}

TEST_F(TransformTweensTest, ScaleShakeComesBack) {
  auto shake = On(object).ShakeScale(0.2f, {.strength = {0.1, 0.1, 0.1}, .vibrato = 2});
  engine.Step(0.1);
  EXPECT_NE(object.GetTransform().LocalScale(), Vector3::One());
  engine.Step(0.1);
  ExpectNear(object.GetTransform().LocalScale(), Vector3::One(), kTweenTolerance);
  // The handle can still be asked after the tween has ended.
  EXPECT_FALSE(shake->IsActive());
}

TEST_F(TransformTweensTest, KillThroughTheTarget) {
  int completions = 0;
  On(object).Scale(3.0, 1.0f)->OnComplete([&] { ++completions; });
  On(object).Move({5, 0, 0}, 1.0f)->OnComplete([&] { ++completions; });
  On(parent).Move({1, 0, 0}, 1.0f);
  engine.Step(0.1);
  // Counts both tweens of the object; the one on the parent goes on, which leaves one active.
  EXPECT_EQ(On(object).Kill(), 2);
  EXPECT_EQ(tweens.ActiveCount(), 1);
  On(object).Scale(3.0, 1.0f)->OnComplete([&] { ++completions; });
  // Passing true finishes the tween instead of dropping it: the scale jumps to 3 and OnComplete
  // runs. That is the single completion counted below, as the two tweens killed before ran none.
  EXPECT_EQ(tweens.KillTarget(&object.GetTransform(), true), 1);
  EXPECT_EQ(completions, 1);
  ExpectNear(object.GetTransform().LocalScale(), {3, 3, 3}, kTweenTolerance);
}

TEST_F(TransformTweensTest, DestroyedObjectStopsItsTweensWithoutCallbacks) {
  int calls = 0;
  auto move = On(object).Move({5, 0, 0}, 1.0f);
  move->OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  auto sequence = tweens.CreateSequence();
  // The sequence is given the object as its target, so that it too ends with the object.
  sequence->Append(On(object).Scale(2.0, 1.0f)).SetTarget(TweenTarget::Of(object)).OnKill([&] { ++calls; });
  engine.Step(0.1);
  // Forgets the updates of the first step, so only calls made after this point count.
  calls = 0;

  object.Destroy();
  engine.Step(0.1);  // still there for the rest of this frame
  engine.Step(0.1);
  // Longer than the tweens' full duration, so one that had survived would complete here and be
  // counted.
  engine.Step(2.0);
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0);
  EXPECT_EQ(calls, 1);  // the update of the frame in which the object was still alive
}

TEST_F(TransformTweensTest, TweensRunBetweenFrameAndLateHooks) {
  auto* reader = object.AddComponent<PositionReader>();
  On(object).MoveAxis(Axis::X, 1.0, 1.0f, Space::Self)->SetEase(EaseType::Linear);
  engine.Step(0.5);
  engine.Step(0.5);
  // The per-frame hook runs before the tweens and sees the value of the previous step, the late
  // hook sees the new one. Exact comparison works because 0.5 and 1.0 have no rounding error in
  // float.
  EXPECT_EQ(reader->in_update, (std::vector<double>{0.0, 0.5}));
  EXPECT_EQ(reader->in_late_update, (std::vector<double>{0.5, 1.0}));
}

TEST_F(TransformTweensTest, RealTimeTweensIgnoreTheTimeScale) {
  engine.GetClock().SetTimeScale(0.0);
  On(object).MoveAxis(Axis::X, 1.0, 1.0f, Space::Self)->SetEase(EaseType::Linear);
  On(parent).MoveAxis(Axis::X, 1.0, 1.0f, Space::Self)->SetEase(EaseType::Linear).SetClock(TweenClock::Real);
  engine.Step(0.5);
  // The local position is read because the parent moves: in world terms the object is carried
  // along to 0.5.
  EXPECT_DOUBLE_EQ(object.GetTransform().LocalPosition().x, 0.0);
  EXPECT_DOUBLE_EQ(parent.GetTransform().LocalPosition().x, 0.5);
}

}  // namespace
}  // namespace platform
