#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/task/Task.h"

namespace platform {
class GameObject;
}

namespace escape {

class CustomButton;

// The label list of the tool dialog: one row per current label, made one per frame from its start. A row's
// change stores that label's override and updates the labels at once; the change-all button stores every
// row's and updates once.
class GMUserLabelScroll final : public platform::Component {
 public:
  // Runs every row's change as part of a change of all rows, then updates the labels.
  void ChangeAll();

  // Stores the override; a single change of a known key updates the labels.
  static void OnChangeUserLabel(const std::string& key, const std::string& value, bool change_all);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  friend class DevToolComponentTypes;

  static platform::Task MakeItems(platform::WeakHandle<GMUserLabelScroll> self);

  std::string itemTemplate;
  CustomButton* allChangeButton = nullptr;
  platform::GameObject* content = nullptr;

  std::vector<std::function<void()>> ChangeUserLabelAction;
};

}  // namespace escape
