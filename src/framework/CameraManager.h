#pragma once

#include <memory>

#include "platform/core/WeakHandle.h"
#include "platform/render/Camera.h"

namespace escape {

// Holder of the board's main camera and the UI camera, made by Setup at boot; Instance is null before that.
class CameraManager {
 public:
  static CameraManager* Instance() { return instance_.get(); }
  // Replaces Instance by a new holder of both cameras; the starting pitch is the main camera's world x angle.
  static void Setup(platform::Camera& main_camera, platform::Camera& ui_camera);
  // Forgets the holder; for tests.
  static void Reset() { instance_.reset(); }

  // Null once the camera's object is destroyed.
  platform::Camera* MainCamera() const { return main_camera_.Get(); }
  platform::Camera* UICamera() const { return ui_camera_.Get(); }
  // The main camera's current pitch, in degrees.
  float WorldCameraAngleX() const { return world_camera_angle_x_; }

  // Pitches the main camera to angle degrees, or back to its starting pitch when angle is 0.01 or less.
  void ResetMainCamFixAngle(float angle);

 private:
  CameraManager(platform::Camera& main_camera, platform::Camera& ui_camera);

  platform::WeakHandle<platform::Camera> main_camera_;
  platform::WeakHandle<platform::Camera> ui_camera_;
  float start_angle_x_;
  float world_camera_angle_x_;

  inline static std::unique_ptr<CameraManager> instance_;
};

}  // namespace escape
