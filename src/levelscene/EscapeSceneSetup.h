#pragma once

namespace platform {
class Camera;
class Engine;
class Resources;
}  // namespace platform

namespace escape {

// The level scene's cameras and physics layers: a perspective main camera placed, pitched and opened as the
// settings asset "Config/EscapeCameraSettings" says, a UI camera over the canvas, both handed to
// CameraManager, and the layers "MapContent" and "Environment" the touch rays test.
class EscapeSceneSetup {
 public:
  static constexpr const char* kCameraSettings = "Config/EscapeCameraSettings";
  static constexpr int kMapContentLayer = 8;
  static constexpr int kEnvironmentLayer = 9;

  struct Cameras {
    platform::Camera* Main = nullptr;
    platform::Camera* UI = nullptr;
  };

  // Missing or broken settings keep the built-in values (logged).
  static Cameras Setup(platform::Engine& engine, const platform::Resources& resources);
};

}  // namespace escape
