/*
 * Records store entry ids without adding repeats, and restarts the daily offer counters when the
 * local day changes.
 */
#include "playerdata/GiftStalls.h"

#include "framework/TimeTool.h"
#include "playerdata/DBTransaction.h"
#include "playerdata/LocalDayChange.h"

namespace escape {

void GiftStalls::AddRecordStoreIndex(int store_index) {
  if (!IsRecordStoreIndex(store_index)) {
    recordStoreIndexData_.Add(store_index, true);
  }
}

bool GiftStalls::RefreshDaily(const DateTime& now) {
  if (!LocalDayChange::IsNewDay(LastRefreshPopConditionDataTime(), now)) {
    return false;
  }
  // Opened after the day check, so a repeated call on the same day changes nothing.
  DBTransaction transaction;
  // Running totals such as reviveCount and adBuyEnergyCount are left out of these resets and keep
  // their values, as do the per-gift maps.
  SetDailyPassLevel(0);
  SetDailyUsedHintPropCount(0);
  SetDailyUseGoldCoinBuyHintPropCount(0);
  SetDailyAdBuyHintPropCount(0);
  SetDailyUsedFreezePropCount(0);
  SetDailyUseGoldCoinBuyFreezePropCount(0);
  SetDailyAdBuyFreezePropCount(0);
  SetDailyUseGoldCoinBuyEnergyCount(0);
  SetDailyConsumeEnergy(0);
  SetDailyAdBuyEnergyCount(0);
  SetDailyConsumeMoney(0);
  SetDailyReviveCount(0);
  SetDailyAdReviveCount(0);
  SetDailyGoldCoinReviveCount(0);
  SetDailyInterstitialPlayCount(0);
  SetDailyUsedRefreshPropCount(0);
  SetDailyUseGoldCoinBuyRefreshPropCount(0);
  SetDailyAdBuyRefreshPropCount(0);
  SetLastRefreshPopConditionDataTime(TimeTool::ToStringFull(now));
  return true;
}

}  // namespace escape
