/*
 * Rolls the daily gift record over when the local day changes, taking the day's price stall from
 * the GiftStalls record.
 */
#include "playerdata/GiftCombination.h"

#include "framework/TimeTool.h"
#include "playerdata/DB.h"
#include "playerdata/DBTransaction.h"
#include "playerdata/GiftStalls.h"
#include "playerdata/LocalDayChange.h"

namespace escape {

bool GiftCombination::RefreshDaily(const DateTime& now) {
  if (!LocalDayChange::IsNewDay(LastRefreshTime(), now)) {
    return false;
  }
  DBTransaction transaction;
  // The counts must be copied before the zeroing below, or they would be lost: 3 hint uses leave 3
  // in the "last" field and 0 for today.
  SetLastDailyUsedHintPropTimes(DailyUsedHintPropTimes());
  SetLastDailyUsedRefreshPropTimes(DailyUsedRefreshPropTimes());
  SetLastDailyUsedFreezePropTimes(DailyUsedFreezePropTimes());
  SetLastDailyUseGoldCoinTimes(DailyUseGoldCoinTimes());
  SetDailyUsedHintPropTimes(0);
  SetDailyUsedRefreshPropTimes(0);
  SetDailyUsedFreezePropTimes(0);
  SetDailyUseGoldCoinTimes(0);
  DailyCombinationLoopGiftOrder().Clear(true);
  SetShowCombinationGiftIndex(-1);
  SetShowDailyCombinationLoopGiftOrderIndex(-1);
  SetShowDailyCombinationLoopGiftIndex(-1);
  SetIsPurchasedCombinationGift(0);
  SetCombinationGiftStartShowTime({});
  SetDailyCombinationLoopGiftStartShowTime({});
  // This copies the stall as it stands now; a later change of CurrentStall does not alter the
  // copy.
  SetUseGiftStall(DB::GiftStalls().CurrentStall());
  SetLastRefreshTime(TimeTool::ToStringFull(now));
  return true;
}

}  // namespace escape
