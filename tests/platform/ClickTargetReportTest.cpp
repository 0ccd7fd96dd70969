#include "UiTestScene.h"
#include "platform/host/ClickTargetReport.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using testing::UiTestScene;

// Two switches, one on screen and one that a layout pushed past the window's right edge.
TEST(ClickTargetReportTest, AButtonOutsideTheWindowIsNotReachable) {
  UiTestScene scene;
  GameObject& layer = scene.AddLayer("Layer", 10);
  scene.AddImage(layer, "Inside", {100, 100, 200, 100}).GetGameObject().AddComponent<Toggle>();
  scene.AddImage(layer, "Outside", {800, 100, 200, 100}).GetGameObject().AddComponent<Toggle>();
  const nlohmann::json targets = ClickTargetReport::Build(scene.engine);
  ASSERT_EQ(targets.size(), 2U);
  EXPECT_EQ(targets[0]["path"], "Root/Layer/Inside");
  EXPECT_TRUE(targets[0]["reachable"]);
  EXPECT_EQ(targets[1]["path"], "Root/Layer/Outside");
  EXPECT_FALSE(targets[1]["reachable"]);
  EXPECT_EQ(targets[1]["rect"]["x"], 800);
}

}  // namespace
}  // namespace platform
