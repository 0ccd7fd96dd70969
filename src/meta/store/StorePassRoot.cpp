/*
 * Finds the pass entry through the first battle pass attribute row instead of the row's Configs.
 */
#include "meta/store/StorePassRoot.h"

#include "framework/ConfigManager.h"
#include "meta/GameStoreRef.h"
#include "meta/store/StorePassItem.h"

namespace escape {

void StorePassRoot::Init(const StoreListInfo& info) {
  StoreItemInBoard::Init(info);
  if (item_ == nullptr) {
    return;
  }
  const auto& attributes = ConfigManager::CfgBattlePassAttr();
  std::shared_ptr<const StoreData> config;
  if (attributes.begin() != attributes.end()) {
    config = GameStoreRef::Instance().GetStoreDataById(attributes.begin()->second.PurchaseId);
  }
  // Without attributes this passes null, which clears the item's stored entry and price.
  item_->Init(std::move(config));
}

}  // namespace escape
