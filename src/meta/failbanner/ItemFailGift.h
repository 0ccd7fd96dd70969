#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

namespace escape {

class CustomButton;
class RewardItem;
class StoreData;

// The revive pack's banner content: its coins in their own cell, a cell per other reward, the price and the
// buy button.
class ItemFailGift final : public platform::Component {
 public:
  // The revive pack's store id.
  static constexpr int kRevivePackStoreId = 2001;

  const std::shared_ptr<const StoreData>& GetStoreData() const { return _storeData; }
  void Show();

 protected:
  void OnCreate() override;

 private:
  friend class FailBannerComponentTypes;

  std::string rewardItemTemplate;
  RewardItem* moneyRewardItem = nullptr;
  platform::GameObject* rewardRoot = nullptr;
  platform::Label* priceText = nullptr;
  CustomButton* buyBtn = nullptr;
  std::shared_ptr<const StoreData> _storeData;
};

}  // namespace escape
