#include "meta/store/StoreOfferItem.h"

#include "framework/MultilingualManager.h"
#include "meta/store/StoreBuyFlow.h"
#include "platform/core/GameObject.h"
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
    const auto language = MultilingualManager::Instance().GetLanguageDataByKey(row->SaleFlag);
    text->SetText(language ? language->value : std::string());
  }
  if (root != nullptr) {
    root->SetActive(shown);
  }
}

}  // namespace escape
