#pragma once

#include "adsanalytics/AdsAnalyticsTypes.h"
#include "adsanalytics/seam/IAnalyticsTables.h"
#include "adsanalytics/track/AnalyticsBridges.h"

namespace escape {

// Running revenue sums per configured row, stored in the player records at every change, and the events
// sent when a row's threshold is reached.
class RevenueTriggers {
 public:
  RevenueTriggers(AnalyticsBridges bridges, const IAnalyticsTables& tables)
      : bridges_(bridges), tables_(tables) {}

  // Ad revenue (is_iap false) or a taken offer's price in US dollars (true), against the CfgLogAdRevenue
  // rows; a value of 0 or below changes nothing. A row that reaches its threshold restarts from 0 and sends
  // to Facebook (source 1) or AppsFlyer (3) unless it is once-only and sent before.
  void LogEventAdRevenueOrIap(float value, bool is_iap);
  // Every impression against the FireBaseAdUpAdRevenue rows; no once-only rule. A null record does nothing.
  void Ads_Impression_FireBase(const ImpressionData* record);

 private:
  AnalyticsBridges bridges_;
  const IAnalyticsTables& tables_;
};

}  // namespace escape
