/*
 * Finds the pass purchase through the first season pass attribute row, then shows its price and
 * binds its button. Without a row or a store entry it logs an error, and the price stays blank and
 * a click does nothing.
 */
#include "meta/failbanner/ItemFailPassBattle.h"

#include "framework/ConfigManager.h"
#include "meta/GameStoreRef.h"
#include "meta/StoreData.h"
#include "meta/failbanner/FailBannerOffer.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"

namespace escape {

void ItemFailPassBattle::OnCreate() {
  const auto& attributes = ConfigManager::CfgBattlePassAttr();
  if (!attributes.empty()) {
    _storeData = GameStoreRef::Instance().GetStoreDataById(attributes.front().second.PurchaseId);
  }
  if (_storeData == nullptr) {
    platform::Log::Error("ItemFailPassBattle: the season pass purchase has no store entry");
  }
  FailBannerOffer::BindBuy(buyBtn, _storeData);
  if (priceText != nullptr) {
    priceText->SetText(_storeData != nullptr ? _storeData->Price() : "");
  }
}

}  // namespace escape
