/*
 * Holds weak entries for its toggles and turns the others off when one goes on. Toggle::SetGroup
 * and the toggle's creation and destruction drive Add and Remove, while Toggle::Apply calls
 * NotifyToggleOn. Live filters out destroyed toggles before any walk.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace platform {

void ToggleGroup::OnCreate() {
  // Copies the list first, because SetGroup removes and adds entries in toggles_. If several
  // listed toggles are on, each later one turns the earlier ones off, so the last stays on.
  const std::vector<Toggle*> listed = Live();
  toggles_.clear();
  for (Toggle* toggle : listed) {
    toggle->SetGroup(this);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> active;
  for (Toggle* toggle : Live()) {
    if (toggle->IsOn()) {
      active.push_back(toggle);
    }
  }
  return active;
}

void ToggleGroup::SetAllTogglesOff() {
  if (!allow_switch_off_) {
    return;
  }
  for (Toggle* toggle : Live()) {
    toggle->SetIsOn(false);
  }
}

void ToggleGroup::Add(Toggle& toggle) {
  // Keeps a toggle from being listed twice; joining again moves it to the end.
  Remove(toggle);
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::Remove(const Toggle& toggle) {
  std::erase_if(toggles_,
                [&](const WeakHandle<Toggle>& entry) { return !entry.IsAlive() || entry.Key() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) {
  for (Toggle* other : Live()) {
    if (other != &toggle && other->IsOn()) {
      // Notifies the other toggle's listeners even when the new one was set without notification.
      other->Apply(false, true);
    }
  }
}

std::vector<Toggle*> ToggleGroup::Live() const {
  std::vector<Toggle*> live;
  for (const WeakHandle<Toggle>& entry : toggles_) {
    if (Toggle* toggle = entry.Get()) {
      live.push_back(toggle);
    }
  }
  return live;
}

}  // namespace platform
