/*
 * Copies the direct-purchase table and gathers the stalls' offer ids by trigger type, both taken
 * afresh from the configuration on each Init.
 */
#include "meta/GameDirectPurchaseRef.h"

#include "framework/ConfigManager.h"

namespace escape {

void GameDirectPurchaseRef::Init() {
  direct_purchases_ = ConfigManager::GameDirectPurchase();
  direct_purchase_ids_.clear();
  for (const auto& [key, stall] : ConfigManager::GameDirectPurchaseStalls()) {
    // Rows of one type are joined: lists {1, 2} and {2, 5} give {1, 2, 2, 5}.
    std::vector<int>& ids = direct_purchase_ids_[stall.TriggerType];
    ids.insert(ids.end(), stall.DirectPurchaseIds.begin(), stall.DirectPurchaseIds.end());
  }
}

std::vector<GameDirectPurchase> GameDirectPurchaseRef::GetDirectPurchasesByType(PurchaseType type) const {
  std::vector<GameDirectPurchase> rows;
  for (const auto& [id, row] : direct_purchases_) {
    if (row.PurchaseType == static_cast<int>(type)) {
      rows.push_back(row);
    }
  }
  return rows;
}

}  // namespace escape
