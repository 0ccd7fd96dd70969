/*
 * Turns a pointer-down into at most one hit report to the bound control. Bind resolves the layer
 * masks, stores the control and enables the component; a press then tries the content layer and,
 * only on a miss, the environment layer. Release stops the input but keeps the control pointer,
 * which Unbind clears.
 */
#include "levelscene/input/TouchInputReader.h"

#include "framework/CameraManager.h"
#include "levelscene/input/EscapeWorldInputControl.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/PointerEventData.h"

namespace escape {
namespace {

std::uint32_t MaskOf(const platform::PhysicsLayers& layers, const char* name) {
  const int layer = layers.NameToLayer(name);
  // Layer 8 gives 1 << 8 = 256. A negative result for the name gives an empty mask, and the modulo
  // keeps the shift below the 32 bits of the type.
  return layer < 0 ? 0u : 1u << (layer % 32);
}

}  // namespace

void TouchInputReader::Bind(EscapeWorldInputControl& control) {
  const platform::PhysicsLayers& layers = GetEngine().GetPhysics().Layers();
  raycast_layer_mask_map_content_ = MaskOf(layers, kMapContentLayer);
  raycast_layer_mask_environment_ = MaskOf(layers, kEnvironmentLayer);
  world_input_control_ = &control;
  is_active_ = true;
  SetEnabled(true);
}

void TouchInputReader::Release() {
  is_active_ = false;
  SetEnabled(false);
}

void TouchInputReader::Unbind(const EscapeWorldInputControl& control) {
  // If another control was bound in the meantime, the old one's destructor must not cut off the
  // new one.
  if (world_input_control_ == &control) {
    world_input_control_ = nullptr;
  }
}

void TouchInputReader::OnPointerDown(platform::PointerEventData& event) {
  if (!is_active_ || !Clickable) {
    return;
  }
  selecting_pointer_ = event.pointer_id;
  const CameraManager* cameras = CameraManager::Instance();
  const platform::Camera* camera = cameras != nullptr ? cameras->MainCamera() : nullptr;
  if (camera == nullptr || world_input_control_ == nullptr) {
    return;
  }
  const platform::Ray ray = camera->ScreenPointToRay(event.position);
  const platform::Physics& physics = GetEngine().GetPhysics();
  if (const auto hit = physics.Raycast(ray, kRaycastDistance, raycast_layer_mask_map_content_)) {
    world_input_control_->OnClickMapContent(hit->collider->GetGameObject());
    // A content hit ends the press even if the control refuses it, so a locked board does not let
    // the tap fall through to the environment.
    return;
  }
  if (const auto hit = physics.Raycast(ray, kRaycastDistance, raycast_layer_mask_environment_)) {
    world_input_control_->OnClickEnvironment(hit->collider->GetGameObject());
  }
}

void TouchInputReader::OnPointerUp(platform::PointerEventData& /*event*/) {
  selecting_pointer_ = -2;
}

}  // namespace escape
