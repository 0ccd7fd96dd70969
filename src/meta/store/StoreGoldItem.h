#pragma once

#include "meta/store/StoreOfferItem.h"

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

namespace escape {

// A coin pack: icon, coin count, price and sale badge.
class StoreGoldItem final : public StoreOfferItem {
 public:
  using StoreOfferItem::Init;
  void Init(std::shared_ptr<const StoreData> config) override;

 private:
  friend class StoreComponentTypes;

  platform::Label* count_tex_ = nullptr;
  platform::Label* price_tex_ = nullptr;
  platform::Image* icon_img_ = nullptr;
  platform::GameObject* sale_flag_root_ = nullptr;
  platform::Label* sale_flag_text_ = nullptr;
};

}  // namespace escape
