#pragma once

#include <optional>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Camera;
class RectTransform;
class ShapeRenderer;
class Transform;
}  // namespace platform

namespace escape {

// Conversions between the UI camera, the main camera and the board's ground, with the cameras of
// CameraManager. A ray that misses the ground gives nothing, so that callers keep their last good value.
class EscapeCameraUtil {
 public:
  static constexpr double kGroundHalfExtent = 500;

  // Where the ray from the camera through the screen point meets the flat ground box at height ground_y.
  static std::optional<platform::Vector3> ScreenPointToGround(const platform::Camera& camera,
                                                              platform::Vector2 screen_point,
                                                              double ground_y);
  static std::optional<platform::Vector3> UIPositionToWorldPosition(platform::Vector3 ui_position,
                                                                    double world_y);
  // The board-plane rectangle (x, z, width, depth) under the UI rectangle's lower-left and upper-right
  // corners.
  static std::optional<platform::Rect> UIRectToWorldRect(const platform::RectTransform& rect, double world_y);
  static std::optional<platform::Rect> UIRectToWorldRect(platform::Vector3 left_bottom,
                                                         platform::Vector3 right_top, double world_y);
  // Scales a flat ground shape to world_w by world_h.
  static void AdaptBgRendererScale(platform::ShapeRenderer& renderer, double world_w, double world_h);
  // The UI position over a world point, at the UI root's depth.
  static std::optional<platform::Vector3> WorldToUIPos(platform::Vector3 world_position,
                                                       const platform::Transform& ui_root);
};

}  // namespace escape
