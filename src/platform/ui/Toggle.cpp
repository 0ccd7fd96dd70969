/*
 * Holds an on/off value and keeps the check graphic, the group and the listeners in step with it.
 * Clicks and both setters end in Apply, which asks the group, stores the value, shows the graphic,
 * lets the group turn the others off and then calls the listeners. Group and graphic are weak
 * handles, so each use first checks that they still exist.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"
#include "platform/core/GuardedCall.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

void Toggle::OnCreate() {
  if (ToggleGroup* group = group_.Get()) {
    group->Add(*this);
    // A toggle that starts on has not gone through Apply, so the group hears of it here.
    if (is_on_) {
      group->NotifyToggleOn(*this);
    }
  }
  ShowGraphic();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* group = group_.Get()) {
    group->Remove(*this);
  }
}

void Toggle::SetIsOn(bool on) {
  Apply(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  Apply(on, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) {
    old->Remove(*this);
  }
  group_ = WeakHandle<ToggleGroup>(group);
  if (group != nullptr) {
    group->Add(*this);
    if (is_on_) {
      group->NotifyToggleOn(*this);
    }
  }
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = WeakHandle<Graphic>(graphic);
  ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!interactable_ || !IsActiveAndEnabled()) {
    return;
  }
  SetIsOn(!is_on_);
}

void Toggle::Apply(bool on, bool notify) {
  ToggleGroup* group = group_.Get();
  // Refuses only when this is the group's single active toggle. When another toggle has just been
  // turned on, two are active, so the group can turn this one off. A write without notification
  // skips the rule.
  if (!on && is_on_ && group != nullptr && !group->AllowSwitchOff() && notify) {
    // The group keeps its one toggle on.
    std::vector<Toggle*> active = group->ActiveToggles();
    if (active.size() == 1 && active.front() == this) {
      return;
    }
  }
  if (on == is_on_) {
    return;
  }
  // Must be set before NotifyToggleOn, since the rule above counts the active toggles while the
  // others go off.
  is_on_ = on;
  ShowGraphic();
  if (on && group != nullptr) {
    group->NotifyToggleOn(*this);
  }
  if (!notify) {
    return;
  }
  // Iterates over a copy, because a listener may add another one and so reallocate listeners_.
  const std::vector<ValueChanged> listeners = listeners_;
  for (const ValueChanged& listener : listeners) {
    GuardedCall([&] { listener(on); }, [&] { return Describe() + " value listener"; });
  }
}

void Toggle::ShowGraphic() const {
  if (Graphic* graphic = graphic_.Get()) {
    graphic->GetGameObject().SetActive(is_on_);
  }
}

}  // namespace platform
