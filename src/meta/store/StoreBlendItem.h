#pragma once

#include <string>
#include <vector>

#include "meta/store/StoreOfferItem.h"

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

namespace escape {

class StoreBlendItemsLayout;

// A store bundle: name, price, pack icon, the layout for its number of rewards and the sale badge.
class StoreBlendItem final : public StoreOfferItem {
 public:
  using StoreOfferItem::Init;
  void Init(std::shared_ptr<const StoreData> config) override;

  // Null when no layout fits the number of rewards.
  StoreBlendItemsLayout* CurItemLayout() const { return cur_item_layout_; }

 protected:
  void OnCreate() override;

 private:
  friend class StoreComponentTypes;

  void ShowGiftIcon();
  void ShowLayout();

  platform::Label* name_tex_ = nullptr;
  platform::Label* price_tex_ = nullptr;
  platform::Image* gift_icon_ = nullptr;
  std::vector<StoreBlendItemsLayout*> diffirent_layouts_;
  platform::GameObject* sale_flag_root_ = nullptr;
  platform::Label* sale_text_ = nullptr;
  StoreBlendItemsLayout* cur_item_layout_ = nullptr;
  // The icon's picture in the template, shown in review mode.
  std::string template_icon_;
};

}  // namespace escape
