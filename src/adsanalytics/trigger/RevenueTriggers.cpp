/*
 * Adds up revenue per configured row and sends an event once the sum reaches the row's threshold.
 * One path serves ad and purchase revenue for Facebook and AppsFlyer, the other serves ad
 * impressions for Firebase. Both read the stored sum, add the new value, and write back either the
 * larger sum or zero after the threshold is reached.
 */
#include "adsanalytics/trigger/RevenueTriggers.h"

#include <string>

#include "adsanalytics/bridge/AppsflyerSDK.h"
#include "adsanalytics/bridge/FacebookMetaSDK.h"
#include "adsanalytics/bridge/FirebaseSDK.h"
#include "adsanalytics/track/TrackEvent.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/FirebaseLogEvent.h"
#include "playerdata/LogCountTriggerPoint.h"

namespace escape {
namespace {

float StoredSum(const std::map<std::string, float>& sums, const std::string& key) {
  const auto found = sums.find(key);
  return found == sums.end() ? 0.0f : found->second;
}

}  // namespace

void RevenueTriggers::LogEventAdRevenueOrIap(float value, bool is_iap) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // values; a NaN would otherwise stay in every stored sum it was added to.
  if (!(value > 0.0f)) {
    return;
  }
  LogCountTriggerPoint& record = DB::LogCountTriggerPoint();
  TrackParams params;
  params.Set("value", value);
  for (const CfgLogAdRevenue& row : tables_.AdRevenueRows()) {
    if (is_iap ? !row.ContainIap : !row.ContainAd) {
      continue;
    }
    // The key joins source type and event name, so renaming an event in the table starts a new sum
    // and forgets that it was sent.
    const std::string key = std::to_string(row.SourceType) + "_" + row.EventName;
    // With a threshold of 0.5 and 0.25 stored, a value of 0.125 only stores 0.375. A further 0.25
    // makes 0.625, which is the value reported, and the sum restarts from 0, not from the excess
    // 0.125.
    const float sum = StoredSum(record.AdRevenue(), key) + value;
    if (sum < row.EventValue) {
      record.SetAdRevenue(key, sum);
      continue;
    }
    // All rows share one parameter object, so value must be overwritten with this row's sum before
    // it is sent.
    params.Set("value", sum);
    record.SetAdRevenue(key, 0.0f);
    const bool sent_before = record.AdRevenueLogNames().Contains(key);
    if (!row.Repeat && sent_before) {
      continue;
    }
    if (!sent_before) {
      record.AdRevenueLogNames().Add(key, true);
    }
    std::string service;
    if (row.SourceType == kFacebookLogSource) {
      bridges_.Facebook.TrackEvent(row.EventName, &params);
      service = "facebook";
    } else if (row.SourceType == kAppsflyerLogSource) {
      bridges_.Appsflyer.SendEvent(row.EventName, &params);
      service = "appsflyer";
    } else if (row.SourceType == 2) {
      continue;
    }
    platform::Log::Info("LogEventAdRevenue type:", service, " 累计价值: logKey: ", row.EventName,
                        " adValue: ", value, " logValue: ", sum);
  }
}

void RevenueTriggers::Ads_Impression_FireBase(const ImpressionData* record) {
  if (record == nullptr) {
    return;
  }
  const float value = record->Value;
  TrackParams params;
  params.Set("ad_platform", std::string("ApplovinMax"));
  params.Set("ad_source", record->Mediation);
  params.Set("ad_unit_name", record->AdCreativeId);
  params.Set("ad_format", record->AdsType ? TrackValue(*record->AdsType) : TrackValue(nullptr));
  params.Set("value", value);
  params.Set("currency", std::string("USD"));
  params.Set("precision", record->Precision);
  FirebaseLogEvent& sums = DB::FirebaseLogEvent();
  for (const FireBaseAdUpAdRevenue& row : tables_.FirebaseRevenueRows()) {
    // Sums are keyed by the threshold's digits, not by the event name: 0.5 gives "05". Changing a
    // row's threshold therefore starts a new sum.
    const std::string key = TrackEvent::GetStringInfo(row.EventValue);
    const float sum = StoredSum(sums.AdValue(), key) + value;
    if (sum >= row.EventValue) {
      params.Set("value", sum);
      bridges_.Firebase.LogEvent(row.EventName, &params);
      sums.SetAdValue(key, 0.0f);
      platform::Log::Info("firebase 累计价值: logKey: ", row.EventName, " adValue: ", value,
                          " logValue: ", sum);
    } else {
      sums.SetAdValue(key, sum);
    }
  }
}

}  // namespace escape
