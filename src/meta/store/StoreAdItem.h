#pragma once

#include "meta/store/StoreOfferItem.h"

namespace platform {
class Label;
}

namespace escape {

// The ad removal on its own: its price.
class StoreAdItem final : public StoreOfferItem {
 public:
  using StoreOfferItem::Init;
  void Init(std::shared_ptr<const StoreData> config) override;

 protected:
  bool IsNoAdsOffer() const override { return true; }

 private:
  friend class StoreComponentTypes;

  platform::Label* price_tex_ = nullptr;
  platform::Label* name_text_ = nullptr;
};

}  // namespace escape
