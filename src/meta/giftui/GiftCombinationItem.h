#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

namespace escape {

class RewardItem;

// One row of a combination offer's rewards: one or two cells.
class GiftCombinationItem final : public platform::Component {
 public:
  platform::GameObject* Root() const { return _root; }
  const std::vector<RewardItem*>& Items() const { return _items; }

 private:
  friend class GiftUIComponentTypes;

  platform::GameObject* _root = nullptr;
  std::vector<RewardItem*> _items;
};

}  // namespace escape
