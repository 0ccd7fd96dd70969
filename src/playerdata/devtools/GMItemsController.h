#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class ToggleGroup;
}  // namespace platform

namespace escape {

// At its start, one GMItem per row of the tool table, in order, in one toggle group; the first one on.
class GMItemsController final : public platform::Component {
 protected:
  void OnStart() override;

 private:
  friend class DevToolComponentTypes;

  std::string rowTemplate;
  platform::ToggleGroup* toggleGroup = nullptr;
  platform::GameObject* scrollContent = nullptr;
};

}  // namespace escape
