#pragma once

#include "playerdata/LogCountTriggerPointType.h"

namespace escape {

// What the bag reports to analytics when the extra-seats prop is spent; the analytics subsystem implements it
// and start-up hands it to GameBag::SetAnalytics.
class IBagAnalytics {
 public:
  virtual ~IBagAnalytics() = default;
  // The "hammer" events with the amount spent ever.
  virtual void FB_Adjust_Hint(int count) = 0;
  virtual void LogCountTrigger(LogCountTriggerPointType type, int count) = 0;
};

}  // namespace escape
