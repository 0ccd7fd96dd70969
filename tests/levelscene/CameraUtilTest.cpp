#include <gtest/gtest.h>

#include "framework/CameraManager.h"
#include "levelscene/input/EscapeCameraUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/UICamera.h"

namespace escape::test {
namespace {

// A main camera 10 units above the ground looking straight down with a 90 degree view of a square screen:
// the screen spans 20 x 20 ground units, screen up being +z.
class CameraUtilTest : public ::testing::Test {
 protected:
  CameraUtilTest() {
    engine.GetDevice().SetScreenSize(1000, 1000);
    platform::GameObject& main_object = engine.CreateObject("MainCamera");
    main_object.GetTransform().SetPosition({0, 10, 0});
    main_object.GetTransform().SetEulerAngles({90, 0, 0});
    platform::Camera* main = main_object.AddComponent<platform::Camera>();
    main->SetFieldOfView(90);
    platform::GameObject& ui_object = engine.CreateObject("UICamera");
    platform::Camera* ui = ui_object.AddComponent<platform::Camera>();
    ui_object.AddComponent<platform::UICamera>();
    CameraManager::Setup(*main, *ui);
  }
  ~CameraUtilTest() override { CameraManager::Reset(); }

  platform::Engine engine;
};

TEST_F(CameraUtilTest, AUIRectangleLandsOnTheGroundUnderIt) {
  const std::optional<platform::Rect> rect =
      EscapeCameraUtil::UIRectToWorldRect({250, 250, 0}, {750, 1000, 0}, 0);
  ASSERT_TRUE(rect.has_value());
  EXPECT_NEAR(rect->x, -5, 1e-9);
  EXPECT_NEAR(rect->y, -5, 1e-9);
  EXPECT_NEAR(rect->width, 10, 1e-9);
  EXPECT_NEAR(rect->height, 15, 1e-9);
  const std::optional<platform::Vector3> raised =
      EscapeCameraUtil::UIPositionToWorldPosition({1000, 500, 0}, 5);
  ASSERT_TRUE(raised.has_value());
  EXPECT_NEAR(raised->x, 5, 1e-9);
  EXPECT_NEAR(raised->y, 5, 1e-9);
}

TEST_F(CameraUtilTest, AWorldPointGoesBackToItsUIPositionAtTheRootsDepth) {
  platform::GameObject& root = engine.CreateObject("UIRoot");
  root.GetTransform().SetPosition({0, 0, 7});
  const std::optional<platform::Vector3> ui = EscapeCameraUtil::WorldToUIPos({5, 0, -5}, root.GetTransform());
  ASSERT_TRUE(ui.has_value());
  EXPECT_NEAR(ui->x, 750, 1e-9);
  EXPECT_NEAR(ui->y, 250, 1e-9);
  EXPECT_EQ(ui->z, 7);
}

TEST_F(CameraUtilTest, ARayMissingTheGroundGivesNothing) {
  // Straight down, the ground box (500 units each way) is always met; from under it the ray points away.
  engine.Find("MainCamera")->GetTransform().SetPosition({0, -10, 0});
  EXPECT_FALSE(EscapeCameraUtil::UIPositionToWorldPosition({500, 500, 0}, 0).has_value());
}

}  // namespace
}  // namespace escape::test
