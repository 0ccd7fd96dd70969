/*
 * Projects three screen points through the main camera onto a horizontal plane and uses the hits
 * in two ways. CalculateWorldBounds keeps them in the public fields, while AdaptScreen takes fresh
 * ones to scale and centre the background. Neither needs the other to have run, but both need a
 * main camera to get real points.
 */
#include "levelscene/views/EscapeWorldEdgeMono.h"

#include "framework/CameraManager.h"
#include "levelscene/input/EscapeCameraUtil.h"
#include "platform/core/GameObject.h"
#include "platform/render/ShapeRenderer.h"

namespace escape {

// With no main camera the result keeps its default values, and callers aren't told.
EscapeWorldEdgeMono::ScreenGround EscapeWorldEdgeMono::ProjectScreen(double ground_y) {
  ScreenGround ground;
  const CameraManager* cameras = CameraManager::Instance();
  const platform::Camera* camera = cameras != nullptr ? cameras->MainCamera() : nullptr;
  if (camera == nullptr) {
    return ground;
  }
  const double width = camera->PixelWidth();
  const double height = camera->PixelHeight();
  // A ray that misses the plane counts as the world origin, so a zero point may be a miss as well
  // as a real hit.
  const auto hit = [&](platform::Vector2 point) {
    return EscapeCameraUtil::ScreenPointToGround(*camera, point, ground_y)
        .value_or(platform::Vector3::Zero());
  };
  ground.left_bottom = hit({0, 0});
  ground.middle = hit({width / 2, height / 2});
  ground.right_top = hit({width, height});
  ground.middle_ray = camera->ScreenPointToRay({width / 2, height / 2});
  return ground;
}

void EscapeWorldEdgeMono::CalculateWorldBounds() {
  const ScreenGround ground = ProjectScreen(GetTransform().Position().y);
  LeftBottom = ground.left_bottom;
  Middle = ground.middle;
  RightTop = ground.right_top;
  MiddleRay = ground.middle_ray;
}

void EscapeWorldEdgeMono::AdaptScreen() {
  if (_bgSprite == nullptr) {
    return;
  }
  platform::Transform& background = _bgSprite->GetTransform();
  const ScreenGround ground = ProjectScreen(background.LocalPosition().y);
  // The span is taken between opposite corners: hits at x -5, z -8 and x 5, z 12 ask for a
  // background 10 wide and 20 deep.
  EscapeCameraUtil::AdaptBgRendererScale(*_bgSprite, ground.right_top.x - ground.left_bottom.x,
                                         ground.right_top.z - ground.left_bottom.z);
  const platform::Vector3 position = background.Position();
  // The background's own height is kept, so centring it doesn't change how it is layered with
  // other ground objects.
  background.SetPosition({ground.middle.x, position.y, ground.middle.z});
}

}  // namespace escape
