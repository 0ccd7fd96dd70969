#pragma once

#include <vector>

#include "framework/Singleton.h"
#include "meta/PurchaseType.h"
#include "meta/store/StoreListInfo.h"

namespace escape {

class IStorePassState;

// Turns the catalogue and the player's state into the store page's rows: the ad removal while ads are shown,
// the season pass while it runs unbought, then bundles and coin packs (coin packs first when the player is
// short of coins).
class GameStoreListManager final : public Singleton<GameStoreListManager> {
 public:
  static constexpr int kAdGroupSize = 2;
  static constexpr int kBlendGroupSize = 3;
  static constexpr int kMoneyGroupSize = 6;

  // Not owned; null (the default) counts as a pass that is not running.
  void SetPassState(const IStorePassState* pass) { pass_ = pass; }

  std::vector<StoreListInfo> GetInfos(bool is_money_enough) const;

 private:
  friend class Singleton<GameStoreListManager>;
  GameStoreListManager() = default;

  static void AddInfo(std::vector<StoreListInfo>& rows, StoreItemType row_type, PurchaseType purchase_type,
                      int group_size);

  const IStorePassState* pass_ = nullptr;
};

}  // namespace escape
