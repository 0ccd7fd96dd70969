/*
 * Checks how engine-hosted singletons are made, found, disposed of and kept across scenes. The
 * probes derive from SingletonMono, so a first Instance() call builds a game object below a shared
 * root. Each test gets its own engine, while the count of Init calls is static and has to be
 * cleared by the fixture. Tests that destroy something step a frame before they look for the
 * result.
 */
#include "framework/SingletonMono.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace escape {
namespace {

class SceneManagerProbe final : public SingletonMono<SceneManagerProbe> {
 public:
  static inline int inits = 0;

 protected:
  void Init() override { ++inits; }
};

class OtherManagerProbe final : public SingletonMono<OtherManagerProbe> {};

class SingletonMonoTest : public ::testing::Test {
 protected:
  // The counter is static and would carry over from one test to the next, unlike the engine, which
  // is built anew with the fixture.
  void SetUp() override { SceneManagerProbe::inits = 0; }
  platform::Engine engine_;
};

TEST_F(SingletonMonoTest, FirstUseMakesTheRootAndANamedChildAndOtherTypesShareTheRoot) {
  EXPECT_EQ(engine_.Find("SingletonRoot"), nullptr);
  SceneManagerProbe& probe = SceneManagerProbe::Instance();
  EXPECT_EQ(SceneManagerProbe::inits, 1);
  EXPECT_EQ(&SceneManagerProbe::Instance(), &probe);

  platform::GameObject* root = engine_.Find("SingletonRoot");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->SurvivesSceneChange());
  EXPECT_EQ(probe.GetGameObject().Path(), "SingletonRoot/SceneManagerProbe");

  OtherManagerProbe& other = OtherManagerProbe::Instance();
  EXPECT_EQ(other.GetGameObject().Parent(), root);
  // Two children, one per probe type, show that the second type reused the root instead of making
  // its own.
  EXPECT_EQ(root->ChildCount(), 2u);
}

TEST_F(SingletonMonoTest, DisposedInstanceIsMadeAgainWithAFreshInit) {
  SceneManagerProbe::Instance().Dispose();
  // Destruction waits for the end of the frame; until then the old instance still answers.
  EXPECT_TRUE(SceneManagerProbe::HasInstance());
  engine_.Step(0.1);
  EXPECT_FALSE(SceneManagerProbe::HasInstance());

  SceneManagerProbe::Instance();
  EXPECT_EQ(SceneManagerProbe::inits, 2);
  // One child, not two: the disposed object has left the root, and the new instance hangs below
  // the same root.
  EXPECT_EQ(engine_.Find("SingletonRoot")->ChildCount(), 1u);
}

TEST_F(SingletonMonoTest, ASecondCopyInTheSceneIsReportedOnceAndLeftAlone) {
  SceneManagerProbe& first = SceneManagerProbe::Instance();
  // Capture starts after the first instance exists, so the single entry counted below can only
  // come from adding the copy.
  platform::ScopedLogCapture capture;
  platform::GameObject& copy = engine_.CreateObject("PlacedCopy");
  copy.AddComponent<SceneManagerProbe>();

  EXPECT_EQ(capture.Sink().Entries().size(), 1u);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Singleton duplicated class:SceneManagerProbe"));
  EXPECT_EQ(&SceneManagerProbe::Instance(), &first);
  // The copy stays a top-level object; only the registered instance belongs below the root.
  EXPECT_EQ(copy.Parent(), nullptr);
  EXPECT_EQ(SceneManagerProbe::inits, 1);
}

TEST_F(SingletonMonoTest, AComponentPlacedInASceneRegistersAndSurvivesTheSceneChange) {
  platform::GameObject& placed = engine_.CreateObject("PlacedManager");
  SceneManagerProbe* component = placed.AddComponent<SceneManagerProbe>();
  EXPECT_EQ(&SceneManagerProbe::Instance(), component);
  EXPECT_EQ(placed.Path(), "SingletonRoot/PlacedManager");

  engine_.LoadScene("Next");
  engine_.Step(0.1);
  EXPECT_TRUE(SceneManagerProbe::HasInstance());
  EXPECT_EQ(&SceneManagerProbe::Instance(), component);
}

TEST_F(SingletonMonoTest, RegistryResetDestroysTheObjectAndForgetsIt) {
  SceneManagerProbe::Instance();
  // Unlike Dispose, the reset makes HasInstance false at once; the game object itself is looked
  // for only after the next frame.
  SingletonRegistry::ResetAll();
  EXPECT_FALSE(SceneManagerProbe::HasInstance());
  engine_.Step(0.1);
  EXPECT_EQ(engine_.Find("SceneManagerProbe"), nullptr);
}

}  // namespace
}  // namespace escape
