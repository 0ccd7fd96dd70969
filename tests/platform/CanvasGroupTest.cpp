/*
 * Checks how nested canvas groups combine for an object below them: alpha multiplies upwards, and
 * one group that forbids interaction forbids it for everything beneath.
 */
#include "UiTestScene.h"
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::UiTestScene;

TEST(CanvasGroupTest, GroupsCombineUpToOneThatIgnoresItsParents) {
  UiTestScene scene;
  GameObject& outer = scene.engine.CreateObject("Outer", scene.root);
  CanvasGroup* outer_group = outer.AddComponent<CanvasGroup>();
  outer_group->SetAlpha(0.5);
  outer_group->SetInteractable(false);
  GameObject& middle = scene.engine.CreateObject("Middle", &outer);
  middle.AddComponent<CanvasGroup>()->SetAlpha(0.5);
  GameObject& leaf = scene.engine.CreateObject("Leaf", &middle);
  EXPECT_DOUBLE_EQ(CanvasGroup::CombinedAlpha(leaf), 0.25);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
  EXPECT_TRUE(CanvasGroup::AllowsRaycasts(leaf));

  middle.GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
  // Middle now cuts off Outer, so its own 0.5 is all that counts.
  EXPECT_DOUBLE_EQ(CanvasGroup::CombinedAlpha(leaf), 0.5);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));

  // A disabled group loses its ignore setting too. Alpha is 0.5 again, but now from Outer, whose
  // ban on interaction returns.
  middle.GetComponent<CanvasGroup>()->SetEnabled(false);
  EXPECT_DOUBLE_EQ(CanvasGroup::CombinedAlpha(leaf), 0.5);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
  // Values above 1 are clamped, so 3 is stored as 1.
  outer_group->SetAlpha(3);
  EXPECT_DOUBLE_EQ(outer_group->Alpha(), 1);
}

}  // namespace
}  // namespace platform
