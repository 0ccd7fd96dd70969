#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/ui/PointerHandlers.h"

#include <functional>
#include <vector>

namespace platform {

class Graphic;
class ToggleGroup;

// An on/off switch flipped by a click while interactable. Its check graphic (may be null) is shown only
// while on. In a group, turning it on turns the group's others off, and the group may forbid turning the
// last one off. Listeners hear every change of the value, not a write of the same value.
class Toggle final : public Component, public IPointerClickHandler {
 public:
  using ValueChanged = std::function<void(bool)>;

  bool IsOn() const { return is_on_; }
  void SetIsOn(bool on);
  // Changes the value without telling the listeners.
  void SetIsOnWithoutNotify(bool on);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  ToggleGroup* Group() const { return group_.Get(); }
  // Null leaves any group.
  void SetGroup(ToggleGroup* group);
  void SetGraphic(Graphic* graphic);
  void AddValueChanged(ValueChanged listener) { listeners_.push_back(std::move(listener)); }

  void OnPointerClick(PointerEventData& event) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  friend class PlatformComponentTypes;

  void Apply(bool on, bool notify);
  void ShowGraphic() const;

  bool is_on_ = false;
  bool interactable_ = true;
  WeakHandle<ToggleGroup> group_;
  WeakHandle<Graphic> graphic_;
  std::vector<ValueChanged> listeners_;
};

}  // namespace platform
