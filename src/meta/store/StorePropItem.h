#pragma once

#include <memory>

#include "meta/store/StoreOfferItem.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace escape {

// A prop pack: icon, count and price.
class StorePropItem final : public StoreOfferItem {
 public:
  using StoreOfferItem::Init;
  void Init(std::shared_ptr<const StoreData> config) override;

 private:
  friend class StoreComponentTypes;

  platform::Label* count_tex_ = nullptr;
  platform::Label* price_tex_ = nullptr;
  platform::Image* icon_img_ = nullptr;
};

}  // namespace escape
