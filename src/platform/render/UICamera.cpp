/*
 * Fits an orthographic camera to the screen and remembers the size it used, so later updates do
 * nothing until the width or height differs.
 */
#include "platform/render/UICamera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace platform {

void UICamera::Fit() {
  Camera* camera = GetGameObject().GetComponent<Camera>();
  if (camera == nullptr) {
    camera = GetGameObject().AddComponent<Camera>();
  }
  const Device& device = GetEngine().GetDevice();
  fitted_width_ = device.ScreenWidth();
  fitted_height_ = device.ScreenHeight();
  camera->SetProjection(Projection::Orthographic);
  // The orthographic size is half the view's height: a 1920 by 1080 screen gives 540, with the
  // camera at (960, 540, -100).
  camera->SetOrthographicSize(fitted_height_ / 2.0);
  GetTransform().SetPosition({fitted_width_ / 2.0, fitted_height_ / 2.0, -kDistance});
  GetTransform().SetRotation(Quaternion::Identity());
}

void UICamera::OnUpdate() {
  const Device& device = GetEngine().GetDevice();
  if (device.ScreenWidth() != fitted_width_ || device.ScreenHeight() != fitted_height_) {
    Fit();
  }
}

}  // namespace platform
