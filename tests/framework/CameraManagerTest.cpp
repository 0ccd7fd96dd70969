/*
 * Checks that CameraManager keeps the two cameras it is set up with, remembers the main camera's
 * starting pitch and tilts the camera on request. The instance is static, so the fixture resets it
 * around each test, and Setup must run before Instance gives anything but null.
 */
#include "framework/CameraManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace escape {
namespace {

class CameraManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CameraManager::Reset();
    // The pitch must be in place before Setup, which takes its starting value of 55 from here.
    main_object_.GetTransform().SetEulerAngles({55, 0, 0});
  }
  void TearDown() override { CameraManager::Reset(); }

  platform::Engine engine_;
  platform::GameObject& main_object_ = engine_.CreateObject("Main Camera");
  platform::Camera* main_ = main_object_.AddComponent<platform::Camera>();
  platform::Camera* ui_ = engine_.CreateObject("UICamera").AddComponent<platform::Camera>();
};

TEST_F(CameraManagerTest, SetupKeepsBothCamerasAndTheStartingPitch) {
  EXPECT_EQ(CameraManager::Instance(), nullptr);
  CameraManager::Setup(*main_, *ui_);
  ASSERT_NE(CameraManager::Instance(), nullptr);
  EXPECT_EQ(CameraManager::Instance()->MainCamera(), main_);
  EXPECT_EQ(CameraManager::Instance()->UICamera(), ui_);
  EXPECT_NEAR(CameraManager::Instance()->WorldCameraAngleX(), 55.0f, 1e-3);
}

TEST_F(CameraManagerTest, AFixAngleTiltsTheMainCameraAndATinyOneRestoresTheStart) {
  CameraManager::Setup(*main_, *ui_);
  CameraManager& cameras = *CameraManager::Instance();
  // This turn comes after Setup, so it must not change the remembered 55. The fix angle replaces
  // the whole rotation, which is why y goes from 20 to 0.
  main_object_.GetTransform().SetEulerAngles({10, 20, 30});

  cameras.ResetMainCamFixAngle(40.0f);
  EXPECT_FLOAT_EQ(cameras.WorldCameraAngleX(), 40.0f);
  EXPECT_NEAR(main_object_.GetTransform().EulerAngles().x, 40.0, 1e-3);
  EXPECT_NEAR(main_object_.GetTransform().EulerAngles().y, 0.0, 1e-3);

  // An angle this close to zero counts as none and restores 55, not the 10 set above.
  cameras.ResetMainCamFixAngle(0.01f);
  EXPECT_NEAR(cameras.WorldCameraAngleX(), 55.0f, 1e-3);
  EXPECT_NEAR(main_object_.GetTransform().EulerAngles().x, 55.0, 1e-3);
}

TEST_F(CameraManagerTest, ADestroyedMainCameraIsReportedNotTouched) {
  CameraManager::Setup(*main_, *ui_);
  main_object_.Destroy();
  // The destruction takes effect with the step; after it the manager must return null, not a stale
  // pointer.
  engine_.Step(0.1);
  platform::ScopedLogCapture capture;
  CameraManager::Instance()->ResetMainCamFixAngle(30.0f);
  EXPECT_EQ(CameraManager::Instance()->MainCamera(), nullptr);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "the main camera is gone"));
}

}  // namespace
}  // namespace escape
