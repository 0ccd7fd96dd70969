#pragma once

#include <string>

#include "meta/home/MainSceneEntranceType.h"
#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

namespace escape {

class AddAnimationItem;

// The home page's reward fly effect: makes a copy of the left or the right effect template under the parent
// node for an entrance to play.
class HomeEntranceRewardAnimation final : public platform::Component {
 public:
  // The copy, active, or null (logged) when the template is missing or carries no AddAnimationItem.
  AddAnimationItem* GetAddAnimation(EntranceDirection direction);

 private:
  friend class HomeComponentTypes;

  // Template paths: the platform makes copies from templates, not from objects in the page.
  std::string left_add_effect_template_;
  std::string right_add_effect_template_;
  platform::GameObject* parent_node_ = nullptr;
};

}  // namespace escape
