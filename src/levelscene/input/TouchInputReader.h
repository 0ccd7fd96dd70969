#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace escape {

class EscapeWorldInputControl;

// The full-screen touch area of the level: a pointer-down casts a ray from the main camera through the touch
// point, against the board contents first and then the surroundings, and hands the hit to the bound control.
class TouchInputReader final : public platform::Component,
                               public platform::IPointerDownHandler,
                               public platform::IPointerUpHandler {
 public:
  static constexpr double kRaycastDistance = 150;
  static constexpr const char* kMapContentLayer = "MapContent";
  static constexpr const char* kEnvironmentLayer = "Environment";

  // The control must stay alive while bound (it unbinds itself when it goes).
  void Bind(EscapeWorldInputControl& control);
  void Release();
  // Forgets the control when it is the bound one.
  void Unbind(const EscapeWorldInputControl& control);
  bool IsActive() const { return is_active_; }
  int SelectingPointer() const { return selecting_pointer_; }

  void OnPointerDown(platform::PointerEventData& event) override;
  void OnPointerUp(platform::PointerEventData& event) override;

  bool Clickable = true;

 private:
  std::uint32_t raycast_layer_mask_map_content_ = 0;
  std::uint32_t raycast_layer_mask_environment_ = 0;
  EscapeWorldInputControl* world_input_control_ = nullptr;
  int selecting_pointer_ = -2;
  bool is_active_ = false;
};

}  // namespace escape
