#pragma once

#include <vector>

#include "meta/store/StoreOfferItem.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

namespace escape {

class CommonRewardItem;

// The ad removal sold with rewards: price, name and the rewards beside the ad removal itself.
class StoreAdGiftContainer final : public StoreOfferItem {
 public:
  using StoreOfferItem::Init;
  void Init(std::shared_ptr<const StoreData> config) override;

 protected:
  bool IsNoAdsOffer() const override { return true; }

 private:
  friend class StoreComponentTypes;

  platform::GameObject* reward_item_root_ = nullptr;
  std::vector<CommonRewardItem*> reward_items_;
  platform::Label* price_tex_ = nullptr;
  platform::Label* name_text_ = nullptr;
};

}  // namespace escape
