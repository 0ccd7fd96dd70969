#pragma once

#include "framework/SafeCallback.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <vector>

namespace escape {

// Flies five coins from a start to an end position on the effect manager's UI layer and reports every
// landing. Each coin's delay, path and timing come from its setting asset (types 2 to 6, in coin order).
class CoinEffectManager {
 public:
  static constexpr int kCoinCount = 5;

  struct CoinFlyCallbackValue {
    int curProgress = 0;
    int totalProgress = kCoinCount;
    int increasedCoinCount = 0;
  };
  using CoinFlyCallback = SafeCallback<CoinFlyCallbackValue>;

  // Makes the instance on the first call, preloading five coins with the effect manager; answers the
  // existing one afterwards.
  static CoinEffectManager& Create();
  // Null before Create.
  static CoinEffectManager* Instance() { return instance_.get(); }
  // For tests.
  static void Reset() { instance_.reset(); }

  // Landings count in the order they happen; the counted coins grow by amount / 5 and are the whole amount
  // at the fifth. A coin that cannot be shown lands at once, so the fifth landing always comes.
  void CoinFly(platform::Vector3 start, platform::Vector3 end, int coin_amount, CoinFlyCallback callback);

  const std::vector<int>& CoinInfoAssetTypes() const { return coin_info_asset_types_; }

 private:
  struct Flight;

  static void Land(Flight& flight);

  inline static std::unique_ptr<CoinEffectManager> instance_;
  std::vector<int> coin_info_asset_types_;
};

}  // namespace escape
