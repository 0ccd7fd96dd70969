#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"

#include <vector>

namespace platform {

class Toggle;

// Keeps at most one of its toggles on. Without allowSwitchOff the one that is on cannot be clicked off.
// Toggles join with Toggle::SetGroup, or are listed in the group's template field "toggles".
class ToggleGroup final : public Component {
 public:
  bool AllowSwitchOff() const { return allow_switch_off_; }
  void SetAllowSwitchOff(bool allow) { allow_switch_off_ = allow; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // Turns every toggle off (telling their listeners), when switching off is allowed.
  void SetAllTogglesOff();

 protected:
  void OnCreate() override;

 private:
  friend class Toggle;
  friend class PlatformComponentTypes;

  void Add(Toggle& toggle);
  void Remove(const Toggle& toggle);
  // The toggle was turned on: the others go off.
  void NotifyToggleOn(const Toggle& toggle);
  std::vector<Toggle*> Live() const;

  bool allow_switch_off_ = false;
  std::vector<WeakHandle<Toggle>> toggles_;
};

}  // namespace platform
