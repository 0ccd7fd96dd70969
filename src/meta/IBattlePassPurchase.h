#pragma once

#include <string_view>

namespace escape {

class StoreData;

// The season pass's side of a taken pass offer; the pass implements it and start-up hands it to
// RewardManager::SetBattlePassPurchase.
class IBattlePassPurchase {
 public:
  virtual ~IBattlePassPurchase() = default;
  // Unlocks the paid track and grants what it gives at once; false when the offer is not this pass.
  virtual bool BuySuccess(const StoreData& store_data, std::string_view dill_id) = 0;
};

}  // namespace escape
