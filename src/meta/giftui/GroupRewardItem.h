#pragma once

#include <string>
#include <vector>

#include "framework/RewardData.h"
#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

namespace escape {

// A group of reward cells: one copy of the big cell's template per reward, under the group's root.
class GroupRewardItem final : public platform::Component {
 public:
  void Init(const std::vector<RewardData>& rewards);

 private:
  friend class GiftUIComponentTypes;

  platform::GameObject* _root = nullptr;
  // The template path of one big cell.
  std::string _cellBigOneItemTemplate;
};

}  // namespace escape
