/*
 * Holds the two cameras weakly and sets the main camera's pitch, falling back to the angle read at
 * construction.
 */
#include "framework/CameraManager.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace escape {

// The pitch members must stay declared in this order, because the second is initialized from the
// first.
CameraManager::CameraManager(platform::Camera& main_camera, platform::Camera& ui_camera)
    : main_camera_(&main_camera),
      ui_camera_(&ui_camera),
      start_angle_x_(static_cast<float>(main_camera.GetTransform().EulerAngles().x)),
      world_camera_angle_x_(start_angle_x_) {}

void CameraManager::Setup(platform::Camera& main_camera, platform::Camera& ui_camera) {
  instance_.reset(new CameraManager(main_camera, ui_camera));
}

void CameraManager::ResetMainCamFixAngle(float angle) {
  // The angle is recorded before the camera check, so WorldCameraAngleX changes even when the
  // camera is gone.
  world_camera_angle_x_ = angle <= 0.01f ? start_angle_x_ : angle;
  platform::Camera* camera = MainCamera();
  if (camera == nullptr) {
    platform::Log::Warning("CameraManager.ResetMainCamFixAngle: the main camera is gone");
    return;
  }
  camera->GetTransform().SetEulerAngles({world_camera_angle_x_, 0, 0});
}

}  // namespace escape
