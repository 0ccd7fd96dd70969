/*
 * Keeps a chosen index within a list of options, and builds and removes the rows that let the user
 * change it. Value changes go through Apply, which clamps, refreshes the caption and, if asked,
 * tells the listeners. Show makes one object per option under the list object, and a click on such
 * a row calls back into SetValue and then Hide. Caption, list and rows are held weakly, so each
 * use first checks that they still exist.
 */
#include "platform/ui/Dropdown.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/GuardedCall.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {
namespace {

// One option row of an open list.
class DropdownRow final : public Component, public IPointerClickHandler {
 public:
  DropdownRow(Dropdown& owner, int index) : owner_(&owner), index_(index) {}

  void OnPointerClick(PointerEventData&) override {
    if (Dropdown* owner = owner_.Get()) {
      // The value goes first, so its listeners run before this click closes the list; Hide then
      // destroys the rows, this one included.
      owner->SetValue(index_);
      owner->Hide();
    }
  }

 private:
  WeakHandle<Dropdown> owner_;
  int index_;
};

}  // namespace

void Dropdown::OnCreate() {
  Apply(value_, false);
  if (GameObject* list = list_.Get()) {
    list->SetActive(false);
  }
}

void Dropdown::OnDestroy() {
  ClearRows();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  // When the value was -1 for lack of options, this selects index 0, without telling the
  // listeners.
  Apply(value_, false);
}

void Dropdown::ClearOptions() {
  options_.clear();
  Apply(value_, false);
}

void Dropdown::SetValue(int value) {
  Apply(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
  Apply(value, false);
}

bool Dropdown::IsExpanded() const {
  const GameObject* list = list_.Get();
  return list != nullptr && list->ActiveSelf();
}

void Dropdown::Show() {
  GameObject* list = list_.Get();
  if (list == nullptr || IsExpanded() || !interactable_) {
    return;
  }
  // Rows can be left over if the list object was deactivated other than through Hide; clearing
  // them avoids doubled rows.
  ClearRows();
  list->SetActive(true);
  for (std::size_t i = 0; i < options_.size(); ++i) {
    GameObject& row = GetEngine().CreateObject("Item " + std::to_string(i), list);
    RectTransform* rect = row.AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5, 1});
    rect->SetSizeDelta({0, item_height_});
    // With a height of 60, row 2 starts 120 units below the top of the list.
    rect->SetAnchoredPosition({0, -item_height_ * static_cast<double>(i)});
    Label* label = row.AddComponent<Label>();
    label->SetText(options_[i]);
    row.AddComponent<DropdownRow>(*this, static_cast<int>(i));
    rows_.emplace_back(&row);
  }
}

void Dropdown::Hide() {
  ClearRows();
  if (GameObject* list = list_.Get()) {
    list->SetActive(false);
  }
}

std::vector<GameObject*> Dropdown::Rows() const {
  std::vector<GameObject*> rows;
  for (const WeakHandle<GameObject>& row : rows_) {
    // A row already being destroyed may still be reachable through its handle, so it is left out
    // explicitly.
    if (GameObject* live = row.Get(); live != nullptr && !live->IsDestroying()) {
      rows.push_back(live);
    }
  }
  return rows;
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::Apply(int value, bool notify) {
  // With three options, 7 becomes 2 and -4 becomes 0. The empty case is split off because
  // std::clamp needs a lower bound no greater than the upper one.
  const int clamped = options_.empty() ? -1 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  const bool changed = clamped != value_;
  value_ = clamped;
  RefreshShownValue();
  if (!changed || !notify) {
    return;
  }
  // Iterates over a copy because a listener may add another. Each is passed `clamped`, not value_,
  // so a listener that sets a new value does not alter what the rest of this round hears.
  const std::vector<ValueChanged> listeners = listeners_;
  for (const ValueChanged& listener : listeners) {
    GuardedCall([&] { listener(clamped); }, [&] { return Describe() + " value listener"; });
  }
}

void Dropdown::RefreshShownValue() const {
  if (Label* caption = caption_.Get()) {
    caption->SetText(value_ >= 0 ? options_[static_cast<std::size_t>(value_)] : std::string());
  }
}

void Dropdown::ClearRows() {
  for (const WeakHandle<GameObject>& row : rows_) {
    if (GameObject* live = row.Get()) {
      live->Destroy();
    }
  }
  rows_.clear();
}

}  // namespace platform
