/*
 * Restarts the no-ads gift's daily counters when the local day changes.
 */
#include "playerdata/GiftNoAds.h"

#include "framework/TimeTool.h"
#include "playerdata/DBTransaction.h"
#include "playerdata/LocalDayChange.h"

namespace escape {

bool GiftNoAds::RefreshDaily(const DateTime& now) {
  if (!LocalDayChange::IsNewDay(LastRefreshTime(), now)) {
    return false;
  }
  DBTransaction transaction;
  SetAutoPopCount(0);
  SetPlayInterstitialSuccessCount(0);
  SetIsCloseAutoPop(0);
  // Moving the day mark makes further calls today stop at the check above.
  SetLastRefreshTime(TimeTool::ToStringFull(now));
  return true;
}

}  // namespace escape
