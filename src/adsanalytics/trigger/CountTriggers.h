#pragma once

#include <map>
#include <optional>
#include <vector>

#include "adsanalytics/seam/IAnalyticsTables.h"
#include "playerdata/LogCountTriggerPointType.h"

namespace escape {

class TrackEvent;

// Events sent at configured counts of logins, ad impressions, level starts and prop uses. Once-only events
// already sent are kept in the player records, so they stay sent across restarts.
class CountTriggers {
 public:
  CountTriggers(TrackEvent& events, const IAnalyticsTables& tables) : events_(events), tables_(tables) {}

  // The rows of the trigger point in table order: each sends its every-time event to AppsFlyer, and its
  // numbered event when `number` is one of its counts (once only unless the row repeats). A once-only event
  // already sent is skipped and the following rows still run. No row of the point: an error log.
  void LogCountTrigger(LogCountTriggerPointType type, int number);
  // Groups the rows by trigger point (replacing an earlier grouping); the first LogCountTrigger does it.
  void InitLogCountTriggerPointDic();

 private:
  TrackEvent& events_;
  const IAnalyticsTables& tables_;
  std::optional<std::map<int, std::vector<CfgLogCountTriggerPoint>>> rows_by_point_;
};

}  // namespace escape
