/*
 * Builds the store entries from the configuration, attaches gifts and direct purchases to them and
 * decides which may be sold. Init works in a fixed order: store rows first, since the offers find
 * their entry by store id, then gifts, then direct purchases, and the sellable flags last, once
 * the offers are in place. The list and both lookup maps share the same entry objects, so a change
 * made through one is seen through the others.
 */
#include "meta/GameStoreRef.h"

#include "framework/ConfigManager.h"
#include "framework/RewardDataExtend.h"
#include "platform/core/Log.h"
#include "platform/store/SandboxStore.h"

namespace escape {

void GameStoreRef::Init() {
  entries_.clear();
  by_id_.clear();
  by_product_id_.clear();
  for (const auto& [id, row] : ConfigManager::GameStores()) {
    // The first row with a product id keeps it. A skipped row enters no map, so an offer that
    // points to it is reported below as having no store.
    if (row.GoogleProductId.empty() || by_product_id_.contains(row.GoogleProductId)) {
      platform::Log::Error("GameStores ", id, ": product id \"", row.GoogleProductId,
                           "\" is empty or repeated; the row is not sold");
      continue;
    }
    auto entry = std::make_shared<StoreData>(row, platform::SandboxStore::FormatUsDollars(row.UsDollor));
    entries_.push_back(entry);
    by_id_.emplace(row.Id, entry);
    by_product_id_.emplace(row.GoogleProductId, entry);
  }
  for (const auto& [id, gift] : ConfigManager::GameGift()) {
    const Entry entry = GetStoreDataById(gift.StoreId);
    if (entry == nullptr) {
      platform::Log::Error("no find store config. storeId:", gift.StoreId, " giftId:", gift.Id);
    } else if (entry->Gift() != nullptr) {
      // The first gift keeps the entry; a later one for the same store is only logged.
      platform::Log::Error("storeId:", gift.StoreId, " is have giftId:", entry->GiftId(),
                           " newGiftId:", gift.Id);
    } else {
      entry->SetGift(gift);
    }
  }
  for (const auto& [id, direct] : ConfigManager::GameDirectPurchase()) {
    const Entry entry = GetStoreDataById(direct.StoreId);
    if (entry == nullptr) {
      platform::Log::Error("no find store config. storeId:", direct.StoreId, " directId:", direct.Id);
    } else if (entry->DirectPurchase() != nullptr) {
      platform::Log::Error("storeId:", direct.StoreId, " is have directId:", entry->DirectId(),
                           " newDirectId:", direct.Id);
    } else if (entry->Gift() != nullptr) {
      // The readings would show the gift while the grant paid out the direct purchase.
      platform::Log::Error("storeId:", direct.StoreId, " has giftId:", entry->GiftId(),
                           " and directId:", direct.Id, "; the direct purchase is not attached");
    } else {
      entry->SetDirectPurchase(direct);
    }
  }
  for (const Entry& entry : entries_) {
    entry->SetSellable(HasSellableItems(*entry));
  }
}

bool GameStoreRef::HasSellableItems(const StoreData& entry) {
  // An entry with neither offer has nothing to grant and is turned down without a log.
  if (entry.Gift() == nullptr && entry.DirectPurchase() == nullptr) {
    return false;
  }
  if (const GameDirectPurchase* direct = entry.DirectPurchase()) {
    const auto type = static_cast<PurchaseType>(direct->PurchaseType);
    if (type == PurchaseType::Pig || type == PurchaseType::BattlePass) {
      return true;  // granted by the piggy bank and the season pass, not from the items
    }
  }
  const std::optional<std::vector<RewardData>> items =
      RewardDataExtend::TryParseList(entry.Items(), "|", ":");
  // The tests run left to right, so the list is read only after parsing has succeeded.
  bool sellable = items && !items->empty() && items->size() <= kMaxRewardsPerOffer;
  if (items) {
    for (const RewardData& reward : *items) {
      // One bad count is enough: counts 5 and 0 make the whole entry unsellable.
      sellable = sellable && reward.Count > 0;
    }
  }
  if (!sellable) {
    platform::Log::Error("store ", entry.Stores().Id, ": items \"", entry.Items(),
                         "\" are not 1 to 8 rewards with positive counts; the entry is not sold");
  }
  return sellable;
}

GameStoreRef::Entry GameStoreRef::GetStoreDataById(int id) const {
  // An unknown id gives null, which Init relies on to report offers without a store.
  const auto found = by_id_.find(id);
  return found == by_id_.end() ? nullptr : found->second;
}

GameStoreRef::Entry GameStoreRef::GetStoreDataByProductId(std::string_view product_id) const {
  const auto found = by_product_id_.find(product_id);
  return found == by_product_id_.end() ? nullptr : found->second;
}

// Keeps the order of the entry list and includes entries that are not sellable, so a caller that
// needs sellable ones must look at that flag.
std::vector<GameStoreRef::Entry> GameStoreRef::GetDirectPurchasesByType(PurchaseType type) const {
  std::vector<Entry> matches;
  for (const Entry& entry : entries_) {
    if (entry->DirectPurchase() != nullptr &&
        entry->DirectPurchase()->PurchaseType == static_cast<int>(type)) {
      matches.push_back(entry);
    }
  }
  return matches;
}

bool GameStoreRef::IsBattleDirectPurchase(const StoreData& entry) {
  return entry.DirectPurchase() != nullptr &&
         entry.DirectPurchase()->PurchaseType == static_cast<int>(PurchaseType::BattlePass);
}

}  // namespace escape
