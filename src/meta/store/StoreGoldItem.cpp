#include "meta/store/StoreGoldItem.h"

#include "framework/RewardDataExtend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/template/ResourcePath.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {

void StoreGoldItem::Init(std::shared_ptr<const StoreData> config) {
  StoreOfferItem::Init(std::move(config));
  if (Config() == nullptr) {
    return;
  }
  if (icon_img_ != nullptr) {
    if (platform::ResourcePath::IsSafe(Config()->Icon())) {
      icon_img_->SetSprite(Config()->Icon());
    } else {
      platform::Log::Error("Store: coin pack ", Config()->Stores().Id, " has no usable icon '",
                           Config()->Icon(), "'");
    }
  }
  const std::vector<RewardData> rewards = RewardDataExtend::ParseList(Config()->Items(), "|", ":");
  if (count_tex_ != nullptr && !rewards.empty()) {
    count_tex_->SetText("x" + std::to_string(rewards.front().Count));
  }
  if (price_tex_ != nullptr) {
    price_tex_->SetText(Config()->Price());
  }
  ShowSaleFlag(sale_flag_root_, sale_flag_text_);
}

}  // namespace escape
