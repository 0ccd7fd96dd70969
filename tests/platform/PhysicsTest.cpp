/*
 * Casts rays through a small scene of boxes and one sphere to check which collider is reported and
 * at what distance. The fixture defines two layers, turns them into masks and lines the objects up
 * on the z axis, so that one ray from the origin passes through them all. Tests then vary mask,
 * range, trigger handling and enabled state, or turn and scale a box. Layer naming is checked on
 * its own, without an engine.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    Physics& physics = engine.GetPhysics();
    // Layers are defined before the masks are built, because a name that is not yet defined adds
    // no bit to a mask.
    physics.Layers().Define(8, "MapContent");
    physics.Layers().Define(9, "Environment");
    map_mask = physics.Layers().GetMask({"MapContent"});
    environment_mask = physics.Layers().GetMask({"Environment"});
    // Boxes keep their default size of 1, so their near faces lie half a unit before the given z:
    // Unnamed 0.3, Disabled 0.5, Inactive 1, Wall 1.5, Trigger 2.5, NearBox 4.5. The ball's
    // surface starts at 9.5.
    near_box = &AddBox("NearBox", "MapContent", 5);
    AddBox("Wall", "Environment", 2);
    AddBox("Disabled", "MapContent", 1).SetEnabled(false);
    AddBox("Inactive", "MapContent", 1.5).GetGameObject().SetActive(false);
    AddBox("Trigger", "MapContent", 3).SetIsTrigger(true);
    AddBox("Unnamed", "Layer17", 0.8);
    GameObject& ball = engine.CreateObject("FarBall");
    ball.SetPhysicsLayer("MapContent");
    ball.GetTransform().SetPosition({0, 0, 10});
    ball.AddComponent<SphereCollider>()->SetRadius(0.5);
  }

  BoxCollider& AddBox(const std::string& name, const std::string& layer, double z) {
    GameObject& object = engine.CreateObject(name);
    object.SetPhysicsLayer(layer);
    object.GetTransform().SetPosition({0, 0, z});
    return *object.AddComponent<BoxCollider>();
  }

  std::string HitName(double max_distance, std::uint32_t mask, TriggerQuery triggers = TriggerQuery::Ignore) {
    const auto hit = engine.GetPhysics().Raycast(Ray({0, 0, 0}, {0, 0, 1}), max_distance, mask, triggers);
    return hit ? hit->collider->GetGameObject().Name() : "";
  }

  Engine engine;
  BoxCollider* near_box = nullptr;
  std::uint32_t map_mask = 0;
  std::uint32_t environment_mask = 0;
};

TEST_F(PhysicsTest, NearestColliderOnTheAskedLayerIsHit) {
  const auto hit =
      engine.GetPhysics().Raycast(Ray({0, 0, 0}, {0, 0, 1}), 150, map_mask, TriggerQuery::Ignore);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, near_box);
  EXPECT_DOUBLE_EQ(hit->distance, 4.5);
  EXPECT_EQ(hit->point, (Vector3{0, 0, 4.5}));
  EXPECT_EQ(HitName(150, environment_mask), "Wall");
  EXPECT_EQ(HitName(150, map_mask | environment_mask), "Wall");
  EXPECT_EQ(HitName(150, map_mask, TriggerQuery::Collide), "Trigger");
  // The range of 4 ends before the near face at 4.5, so nothing is hit.
  EXPECT_EQ(HitName(4, map_mask), "");
  near_box->SetEnabled(false);
  EXPECT_EQ(HitName(150, map_mask), "FarBall");
  // Unnamed is closer than Wall, but its layer name was not defined, so even the mask for all
  // layers passes it by.
  EXPECT_EQ(HitName(150, Physics::kAllLayers), "Wall");
}

TEST_F(PhysicsTest, CollidersFollowTheirObjectsRotationAndScale) {
  BoxCollider& slab = AddBox("Slab", "Environment", 0);
  slab.GetGameObject().GetTransform().SetPosition({3, 0, 0});
  slab.SetSize({1, 1, 4});
  // The quarter turn lays the slab's length of 4 along x. Centred at 3 it begins at 1, which is 11
  // from the ray's start at -10. Doubling local z makes it 8 long, so it begins at -1, at distance
  // 9.
  slab.GetGameObject().GetTransform().SetEulerAngles({0, 90, 0});
  const auto sideways = engine.GetPhysics().Raycast(Ray({-10, 0, 0}, {1, 0, 0}), 150, environment_mask);
  ASSERT_TRUE(sideways.has_value());
  EXPECT_NEAR(sideways->distance, 11, 1e-9);
  slab.GetGameObject().GetTransform().SetLocalScale({1, 1, 2});
  const auto scaled = engine.GetPhysics().Raycast(Ray({-10, 0, 0}, {1, 0, 0}), 150, environment_mask);
  ASSERT_TRUE(scaled.has_value());
  EXPECT_NEAR(scaled->distance, 9, 1e-9);
}

TEST(PhysicsLayersTest, BuiltInNamesAndRefusedDefinitions) {
  PhysicsLayers layers;
  EXPECT_EQ(layers.NameToLayer("UI"), 5);
  EXPECT_EQ(layers.NameToLayer("MapContent"), -1);
  ScopedLogCapture capture;
  layers.Define(32, "TooFar");
  // UI already belongs to layer 5, so the second definition is refused and layer 6 stays unnamed.
  layers.Define(6, "UI");
  EXPECT_EQ(layers.NameToLayer("TooFar"), -1);
  EXPECT_EQ(layers.LayerToName(6), "");
  EXPECT_EQ(layers.GetMask({"Default", "Missing"}), 1u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "physics layer 'Missing' is not defined"));
}

}  // namespace
}  // namespace platform
