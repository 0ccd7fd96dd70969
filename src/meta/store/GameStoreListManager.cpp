/*
 * Builds the store page's rows from the purchase table. GetInfos chooses the sections and their
 * order from the player's state, and AddInfo collects the sellable entries of one purchase type
 * and cuts them into rows. Nothing is cached, so each call reflects the current ad, pass and
 * catalogue state, and a caller must ask again after a change.
 */
#include "meta/store/GameStoreListManager.h"

#include <algorithm>
#include <string_view>

#include "framework/ConfigManager.h"
#include "meta/GameStoreRef.h"
#include "meta/store/IStorePassState.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"

namespace escape {
namespace {

// Used for the log. The switch has no default, so a compiler can warn when a new purchase type
// lacks a name; a value outside the enumeration gives "Unknown".
std::string_view PurchaseTypeName(PurchaseType type) {
  switch (type) {
    case PurchaseType::Stores:
      return "Stores";
    case PurchaseType::Ads:
      return "Ads";
    case PurchaseType::Pig:
      return "Pig";
    case PurchaseType::BattlePass:
      return "BattlePass";
    case PurchaseType::GoldGift:
      return "GoldGift";
    case PurchaseType::PropHint:
      return "PropHint";
    case PurchaseType::PropRefresh:
      return "PropRefresh";
    case PurchaseType::PropFreeze:
      return "PropFreeze";
    case PurchaseType::PropEnergyTime:
      return "PropEnergyTime";
    case PurchaseType::PropHintSpecial:
      return "PropHintSpecial";
    case PurchaseType::PropRefreshSpecial:
      return "PropRefreshSpecial";
    case PurchaseType::PropFreezeSpecial:
      return "PropFreezeSpecial";
  }
  return "Unknown";
}

}  // namespace

std::vector<StoreListInfo> GameStoreListManager::GetInfos(bool is_money_enough) const {
  std::vector<StoreListInfo> rows;
  if (!DB::GameUser().NoAd()) {
    AddInfo(rows, StoreItemType::Ad, PurchaseType::Ads, kAdGroupSize);
  }
  if (pass_ != nullptr && pass_->IsOpenAndNotBought()) {
    AddInfo(rows, StoreItemType::BattlePass, PurchaseType::BattlePass, 1);
  }
  // Both branches add the same two sections, and just their order differs.
  if (is_money_enough) {
    AddInfo(rows, StoreItemType::Blend, PurchaseType::Stores, kBlendGroupSize);
    AddInfo(rows, StoreItemType::Money, PurchaseType::GoldGift, kMoneyGroupSize);
  } else {
    AddInfo(rows, StoreItemType::Money, PurchaseType::GoldGift, kMoneyGroupSize);
    AddInfo(rows, StoreItemType::Blend, PurchaseType::Stores, kBlendGroupSize);
  }
  return rows;
}

void GameStoreListManager::AddInfo(std::vector<StoreListInfo>& rows, StoreItemType row_type,
                                   PurchaseType purchase_type, int group_size) {
  std::vector<std::shared_ptr<const StoreData>> entries;
  // Entries keep the table's iteration order, which decides which offers share a row.
  for (const auto& [id, row] : ConfigManager::GameDirectPurchase()) {
    if (row.PurchaseType != static_cast<int>(purchase_type)) {
      continue;
    }
    std::shared_ptr<const StoreData> entry = GameStoreRef::Instance().GetStoreDataById(row.StoreId);
    if (entry == nullptr || !entry->IsSellable()) {
      // A button on it could never sell.
      platform::Log::Error("Shop: direct purchase ", id, " has no sellable store entry ", row.StoreId);
      continue;
    }
    entries.push_back(std::move(entry));
  }
  // A section without entries is logged and adds no row, so every row holds at least one entry,
  // and the other sections are still built.
  if (entries.empty()) {
    platform::Log::Error("Shop Add Info error, type=", PurchaseTypeName(purchase_type));
    return;
  }
  // Seven entries in groups of 3 give rows of 3, 3 and 1: the last row is cut at the end of the
  // list. The group size must be above 0, or the loop would not advance.
  for (std::size_t first = 0; first < entries.size(); first += static_cast<std::size_t>(group_size)) {
    const std::size_t last = std::min(entries.size(), first + static_cast<std::size_t>(group_size));
    rows.push_back({row_type,
                    {entries.begin() + static_cast<std::ptrdiff_t>(first),
                     entries.begin() + static_cast<std::ptrdiff_t>(last)}});
  }
}

}  // namespace escape
