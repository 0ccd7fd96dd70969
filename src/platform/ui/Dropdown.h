#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/ui/PointerHandlers.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class GameObject;
class Label;

// A caption showing the chosen option; a click opens the option list (the list object, hidden while
// closed), one row per option from the top, each row a label that chooses its option when clicked and
// closes the list. A click on the caption while open closes it. Value is the chosen index, -1 without
// options; listeners hear every change.
class Dropdown final : public Component, public IPointerClickHandler {
 public:
  using ValueChanged = std::function<void(int)>;

  const std::vector<std::string>& Options() const { return options_; }
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions();
  int Value() const { return value_; }
  // Clamped to the options.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  double ItemHeight() const { return item_height_; }
  void SetItemHeight(double height) { item_height_ = height; }
  void AddValueChanged(ValueChanged listener) { listeners_.push_back(std::move(listener)); }

  bool IsExpanded() const;
  void Show();
  void Hide();
  // The row objects of the open list, in option order.
  std::vector<GameObject*> Rows() const;

  void OnPointerClick(PointerEventData& event) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class PlatformComponentTypes;

  void Apply(int value, bool notify);
  void RefreshShownValue() const;
  void ClearRows();

  std::vector<std::string> options_;
  int value_ = 0;
  bool interactable_ = true;
  double item_height_ = 60;
  WeakHandle<Label> caption_;
  WeakHandle<GameObject> list_;
  std::vector<WeakHandle<GameObject>> rows_;
  std::vector<ValueChanged> listeners_;
};

}  // namespace platform
