/*
 * Builds a chain of three objects and checks how positions, rotations and scales carry through it
 * when world values are read, ancestors move or an object changes its parent. SetUp uses quarter
 * turns and whole numbers, so the world results can be worked out by hand; comparisons go through
 * ExpectNear because rotations leave small rounding errors. The quaternion tests at the end need
 * no engine and fix the range of the angles read back and the sense of rotation.
 */
#include "ExpectNearVector.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class TransformTest : public ::testing::Test {
 protected:
  // Grandparent at (10, 0, 0), turned 90 degrees about Y, scaled 2; parent one unit along its X, stretched 3
  // in Z; grandchild one unit along the parent's Z.
  void SetUp() override {
    grandparent_.GetTransform().SetLocalPose({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    parent_.GetTransform().SetLocalPose({1, 0, 0}, Quaternion::Identity(), {1, 1, 3});
    grandchild_.GetTransform().SetLocalPosition({0, 0, 1});
  }

  // The engine must stay first: the references below are initialised in order by calls on it, and
  // each parent has to exist before its child.
  Engine engine_;
  GameObject& grandparent_ = engine_.CreateObject("Grandparent");
  GameObject& parent_ = engine_.CreateObject("Parent", &grandparent_);
  GameObject& grandchild_ = engine_.CreateObject("Grandchild", &parent_);
};

TEST_F(TransformTest, GrandchildWorldPositionComposesMoveRotateAndScale) {
  // Local (0,0,1) -> parent space (1,0,3) -> scaled (2,0,6) -> turned about Y (6,0,-2) -> moved (16,0,-2).
  ExpectNear(grandchild_.GetTransform().Position(), {16, 0, -2});
  // Scales multiply axis by axis, with 2 x 3 = 6 in Z; the parent is not turned against the
  // grandparent, so its stretch stays on that axis.
  ExpectNear(grandchild_.GetTransform().LossyScale(), {2, 2, 6});
  ExpectNear(grandchild_.GetTransform().EulerAngles(), {0, 90, 0});
}

TEST_F(TransformTest, MovingAncestorsMovesTheGrandchild) {
  Transform& top = grandparent_.GetTransform();
  top.SetPosition({0, 5, 0});
  // Undoes the 90 degrees from SetUp.
  top.Rotate({0, -90, 0});
  top.SetLocalScale({1, 1, 1});
  // Parent space (1,0,3) is now the world offset.
  ExpectNear(grandchild_.GetTransform().Position(), {1, 5, 3});
}

TEST_F(TransformTest, ReparentKeepingWorldPoseLeavesWorldPositionAndRotation) {
  GameObject& other = engine_.CreateObject("Other");
  other.GetTransform().SetLocalPose({-3, 2, 7}, Quaternion::Euler(20, 40, 60), {0.5, 0.5, 0.5});
  Transform& moved = grandchild_.GetTransform();
  const Vector3 position = moved.Position();
  const Quaternion rotation = moved.Rotation();

  // By default the world pose is kept. The new parent is moved, turned and scaled, so the local
  // pose has to be recomputed for that.
  grandchild_.SetParent(&other);
  ExpectNear(moved.Position(), position);
  EXPECT_NEAR(Quaternion::Angle(moved.Rotation(), rotation), 0, 1e-6);

  grandchild_.SetParent(nullptr);
  ExpectNear(moved.Position(), position);
  // Without a parent, local and world position are the same.
  ExpectNear(moved.LocalPosition(), position);
}

TEST_F(TransformTest, ReparentKeepingLocalPoseMovesWithTheNewParent) {
  GameObject& other = engine_.CreateObject("Other");
  other.GetTransform().SetLocalPosition({100, 0, 0});
  // With false the local position (0, 0, 1) is kept, so the object jumps to (100, 0, 1) in the
  // world.
  grandchild_.SetParent(&other, false);
  ExpectNear(grandchild_.GetTransform().LocalPosition(), {0, 0, 1});
  ExpectNear(grandchild_.GetTransform().Position(), {100, 0, 1});
}

TEST_F(TransformTest, WorldAndLocalConversionsInvertEachOther) {
  const Transform& transform = grandchild_.GetTransform();
  const Vector3 point{1.5, -2, 0.25};
  ExpectNear(transform.InverseTransformPoint(transform.TransformPoint(point)), point);
  ExpectNear(transform.TransformPoint({0, 0, 0}), transform.Position());
  // Directions ignore position and scale.
  ExpectNear(transform.TransformDirection({0, 0, 1}), {1, 0, 0});
  // The quarter turn about Y carries Z to X and back. The vector keeps length 1 although the
  // object's scale in Z is 6.
  ExpectNear(transform.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
  ExpectNear(transform.Forward(), {1, 0, 0});
}

TEST_F(TransformTest, TheLocalToWorldMapMovesPointsAsTransformPointDoes) {
  // A turned, unevenly scaled parent chain: the map composes it in full.
  parent_.GetTransform().SetLocalRotation(Quaternion::Euler(30, 0, 45));
  const Transform& transform = grandchild_.GetTransform();
  const AffineMap map = transform.LocalToWorld();
  // The origin tests the offset alone, the unit X one axis, and the other points all axes
  // together.
  for (const Vector3 point :
       {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{1.5, -2, 0.25}, Vector3{-4, 3, 9}}) {
    ExpectNear(map.Apply(point), transform.TransformPoint(point));
  }
}

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 given;
    Vector3 read_back;
  };
  // Negative angles and full turns are folded into the range: -30 reads as 330, and 735 - 720 =
  // 15. At 90 degrees about X the split between Y and Z is no longer unique, so that case also
  // requires the turn to be read as Y, with Z at zero.
  const std::vector<Case> cases = {
      {{30, 0, 0}, {30, 0, 0}},     {{0, 45, 0}, {0, 45, 0}},   {{0, 0, 60}, {0, 0, 60}},
      {{10, 20, 30}, {10, 20, 30}}, {{-30, 0, 0}, {330, 0, 0}}, {{0, 720 + 15, 0}, {0, 15, 0}},
      {{90, 30, 0}, {90, 30, 0}},   {{0, -90, 0}, {0, 270, 0}},
  };
  for (const auto& c : cases) {
    ExpectNear(Quaternion::Euler(c.given).EulerAngles(), c.read_back, 1e-6);
  }
}

TEST(QuaternionTest, RotatesByTheRightHandRule) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3{1, 0, 0}, {0, 0, -1});
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3{0, 1, 0}, {0, 0, 1});
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
  // Half of the 90 degree turn is 45.
  const Quaternion halfway = Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5);
  ExpectNear(halfway.EulerAngles(), {0, 45, 0}, 1e-6);
}

}  // namespace
}  // namespace platform
