/*
 * Maps points between UI space, the screen and a horizontal plane in the world. The way from UI to
 * world runs through the UI camera to a screen point, then along a main-camera ray to the ground;
 * the way back needs only the main camera's projection. Cameras taken from CameraManager are
 * looked up afresh on each call, and a missing one gives an empty result that the rectangle
 * conversions pass on.
 */
#include "levelscene/input/EscapeCameraUtil.h"

#include "framework/CameraManager.h"
#include "platform/core/GameObject.h"
#include "platform/math/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/RectTransform.h"

namespace escape {
namespace {

struct Cameras {
  const platform::Camera* main = nullptr;
  const platform::Camera* ui = nullptr;
};

// Without a manager both pointers stay null, so each caller tests the cameras it uses.
Cameras Current() {
  const CameraManager* manager = CameraManager::Instance();
  if (manager == nullptr) {
    return {};
  }
  return {manager->MainCamera(), manager->UICamera()};
}

}  // namespace

std::optional<platform::Vector3> EscapeCameraUtil::ScreenPointToGround(const platform::Camera& camera,
                                                                       platform::Vector2 screen_point,
                                                                       double ground_y) {
  const platform::Ray ray = camera.ScreenPointToRay(screen_point);
  // The box has no height, so a hit lies at ground_y. It is finite in x and z: a ray that meets
  // the plane beyond its edge gives nothing.
  const platform::Bounds ground{{0, ground_y, 0}, {kGroundHalfExtent, 0, kGroundHalfExtent}};
  const std::optional<double> distance = ground.IntersectRay(ray);
  if (!distance) {
    return std::nullopt;
  }
  return ray.GetPoint(*distance);
}

std::optional<platform::Vector3> EscapeCameraUtil::UIPositionToWorldPosition(platform::Vector3 ui_position,
                                                                             double world_y) {
  const Cameras cameras = Current();
  if (cameras.main == nullptr || cameras.ui == nullptr) {
    return std::nullopt;
  }
  // Only x and y go on to the main camera; the depth was measured from the UI camera and has no
  // meaning for the other ray.
  const platform::Vector3 screen = cameras.ui->WorldToScreenPoint(ui_position);
  return ScreenPointToGround(*cameras.main, {screen.x, screen.y}, world_y);
}

std::optional<platform::Rect> EscapeCameraUtil::UIRectToWorldRect(const platform::RectTransform& rect,
                                                                  double world_y) {
  const auto corners = rect.WorldCorners();
  return UIRectToWorldRect(corners[0], corners[2], world_y);
}

std::optional<platform::Rect> EscapeCameraUtil::UIRectToWorldRect(platform::Vector3 left_bottom,
                                                                  platform::Vector3 right_top,
                                                                  double world_y) {
  const std::optional<platform::Vector3> left = UIPositionToWorldPosition(left_bottom, world_y);
  const std::optional<platform::Vector3> right = UIPositionToWorldPosition(right_top, world_y);
  if (!left || !right) {
    return std::nullopt;
  }
  // World z takes the place of the rectangle's y. Corners landing at x, z of (-2, -3) and (4, 5)
  // give {-2, -3, 6, 8}. The sizes are signed differences, so they are positive only while the
  // upper-right corner lands at the larger x and z.
  return platform::Rect{left->x, left->z, right->x - left->x, right->z - left->z};
}

void EscapeCameraUtil::AdaptBgRendererScale(platform::ShapeRenderer& renderer, double world_w,
                                            double world_h) {
  const platform::Vector3 size = renderer.Size();
  // The scale is the wanted size over the shape's size: 20 wanted on a shape 10 wide gives 2. The
  // x and z sizes must not be zero.
  renderer.GetTransform().SetLocalScale({world_w / size.x, 1, world_h / size.z});
}

std::optional<platform::Vector3> EscapeCameraUtil::WorldToUIPos(platform::Vector3 world_position,
                                                                const platform::Transform& ui_root) {
  const Cameras cameras = Current();
  if (cameras.main == nullptr) {
    return std::nullopt;
  }
  // UI world space is screen pixels: the UI camera's inverse of a screen point is the point itself.
  const platform::Vector3 screen = cameras.main->WorldToScreenPoint(world_position);
  return platform::Vector3{screen.x, screen.y, ui_root.Position().z};
}

}  // namespace escape
