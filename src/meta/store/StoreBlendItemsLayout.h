#pragma once

#include <vector>

#include "framework/RewardData.h"
#include "platform/core/Component.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace escape {

class StorePropCountItem;

// One arrangement of a bundle's rewards: the coins and a fixed number of props.
class StoreBlendItemsLayout final : public platform::Component {
 public:
  // The number of rewards it shows: its props and the coins.
  int ItemCount() const { return static_cast<int>(prop_items_.size()) + 1; }
  // The coins (the last coin row when several) and then the other rewards in order.
  void SetupUI(const std::vector<RewardData>& rewards);

 private:
  friend class StoreComponentTypes;

  platform::Image* coin_icon_ = nullptr;
  platform::Label* coin_text_ = nullptr;
  std::vector<StorePropCountItem*> prop_items_;
};

}  // namespace escape
