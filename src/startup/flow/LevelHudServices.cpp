/*
 * Forwards the HUD's requests to the player's records, the level statistics and the openers set
 * from outside. An opener that is unset turns its request into a log line, so the HUD can call
 * these methods before the screens are connected.
 */
#include "startup/flow/LevelHudServices.h"

#include "levelscene/flow/EscapeDataStatistics.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"
#include "playerdata/VictoryCoinReward.h"

namespace escape {

int LevelHudServices::PlayerLevel() const {
  return DB::GameUser().GetCurrentLevel();
}

void LevelHudServices::WinPlayerLevel(int won_level) {
  VictoryCoinReward::RaiseLevel(won_level);
}

// The store-open report and the shop are independent: the report goes out first, even when no shop
// opener is set.
void LevelHudServices::OpenCoinShop() {
  if (report_store_open_) {
    report_store_open_(kStoreOpenType, kStoreOpenWay);
  } else {
    platform::Log::Info("hud: store opened for too few coins (", kStoreOpenType, ", ", kStoreOpenWay, ")");
  }
  if (open_coin_shop_) {
    open_coin_shop_();
  } else {
    platform::Log::Info("hud: no coin shop yet");
  }
}

void LevelHudServices::OpenSettings() {
  if (open_settings_) {
    open_settings_();
  } else {
    platform::Log::Info("hud: no in-level settings yet");
  }
}

void LevelHudServices::AddPropCoinCost(PropType prop, int coins) {
  statistics_.LevelPropBuyUI_AfterCoinPurchased(prop, coins);
}

}  // namespace escape
