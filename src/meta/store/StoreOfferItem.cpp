/*
 * Holds what the items showing a single entry share: taking the offer on a click and writing the
 * badge, icon, count and price. The helpers read the stored entry, so the base Init has to run
 * before them.
 */
#include "meta/store/StoreOfferItem.h"

#include "framework/MultilingualManager.h"
#include "framework/RewardDataExtend.h"
#include "meta/store/StoreBuyFlow.h"
#include "meta/store/StoreCountText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/template/ResourcePath.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {

void StoreOfferItem::ClickButton(CustomButton& /*button*/) {
  if (config_ != nullptr) {
    StoreBuyFlow::Take(*config_, IsNoAdsOffer());
  }
}

void StoreOfferItem::ShowSaleFlag(platform::GameObject* root, platform::Label* text) const {
  const GameDirectPurchase* row = config_ != nullptr ? config_->DirectPurchase() : nullptr;
  const bool shown = row != nullptr && !row->SaleFlag.empty();
  if (shown && text != nullptr) {
    // A key without a language text gives an empty label, while the badge itself is still shown.
    const auto language = MultilingualManager::Instance().GetLanguageDataByKey(row->SaleFlag);
    text->SetText(language ? language->value : std::string());
  }
  if (root != nullptr) {
    root->SetActive(shown);
  }
}

void StoreOfferItem::ShowIconCountAndPrice(platform::Image* icon, platform::Label* count,
                                           platform::Label* price) const {
  if (config_ == nullptr) {
    return;
  }
  if (icon != nullptr) {
    if (platform::ResourcePath::IsSafe(config_->Icon())) {
      icon->SetSprite(config_->Icon());
    } else {
      platform::Log::Error("Store: entry ", config_->Stores().Id, " has no usable icon '", config_->Icon(),
                           "'");
    }
  }
  // Only the first reward is displayed: id 21 with count 30 gives "x30m", another id with that
  // count gives "x30". With no rewards the label keeps its previous text.
  const std::vector<RewardData> rewards = RewardDataExtend::ParseList(config_->Items(), "|", ":");
  if (count != nullptr && !rewards.empty()) {
    count->SetText(StoreCountText::Format(rewards.front().Id, rewards.front().Count));
  }
  if (price != nullptr) {
    price->SetText(config_->Price());
  }
}

}  // namespace escape
