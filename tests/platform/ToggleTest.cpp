/*
 * Drives three grouped toggles with pointer events and direct setter calls, and checks which
 * changes their listeners hear. Each toggle sits on its own image and writes its index with "+" or
 * "-" into one shared list, which therefore shows what changed and in which order.
 */
#include "UiTestScene.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class ToggleTest : public ::testing::Test {
 protected:
  ToggleTest() : input(scene.engine) {
    GameObject& layer = scene.AddLayer("Layer", 10);
    group = layer.AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      Image& image = scene.AddImage(layer, "Toggle" + std::to_string(i), {100.0 * i, 0, 100, 100});
      Toggle* toggle = image.GetGameObject().AddComponent<Toggle>();
      toggle->AddValueChanged([this, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
      toggle->SetGroup(group);
      toggles.push_back(toggle);
    }
  }

  // Image i spans x from 100 * i to 100 * i + 100, so 50, 150 and 250 hit toggles 0, 1 and 2. The
  // step makes the engine handle the queued events.
  void Tap(double x) {
    input.Enqueue(PointerEventKind::Down, {x, 50});
    input.Enqueue(PointerEventKind::Up, {x, 50});
    scene.engine.Step(0.0);
  }

  testing::UiTestScene scene;
  PointerInput input;
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<std::string> heard;
};

TEST_F(ToggleTest, TapsSwitchWithinTheGroupAndTheLastOneStaysOn) {
  Tap(50);
  Tap(150);
  // Taps the toggle that is already on; the group keeps it on, so nothing is heard.
  Tap(150);
  EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "1+"}));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));

  group->SetAllowSwitchOff(true);
  Tap(150);
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, DisabledOrSilentChangesAreNotHeard) {
  toggles[2]->SetInteractable(false);
  Tap(250);
  toggles[0]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(toggles[0]->IsOn());
  EXPECT_FALSE(toggles[2]->IsOn());
}

TEST_F(ToggleTest, CheckGraphicFollowsTheValueAndADestroyedToggleLeavesTheGroup) {
  GameObject& check = scene.engine.CreateObject("Check", &toggles[0]->GetGameObject());
  toggles[0]->SetGraphic(check.AddComponent<Image>());
  EXPECT_FALSE(check.ActiveSelf());
  toggles[0]->SetIsOn(true);
  EXPECT_TRUE(check.ActiveSelf());
  toggles[0]->GetGameObject().Destroy();
  // The destroyed toggle is expected to be out of the group after this step.
  scene.engine.Step(0.0);
  EXPECT_FALSE(group->AnyTogglesOn());
  toggles[1]->SetIsOn(true);
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

}  // namespace
}  // namespace platform
