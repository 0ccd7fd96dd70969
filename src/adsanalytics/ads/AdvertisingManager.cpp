/*
 * Stands between the game and the ad bridge: it shows ads by placement and turns the bridge's
 * answers into counts and analytics events. Initialize hooks the handlers into the bridge's
 * listener lists. From then on each impression first raises the player's stored count and then, if
 * its text can be read, is reported to the event service. The handlers hold this pointer and are
 * not unregistered here, so the manager must live as long as the bridge can deliver answers.
 */
#include "adsanalytics/ads/AdvertisingManager.h"

#include <optional>

#include "adsanalytics/ads/AdRecordReader.h"
#include "adsanalytics/ads/AdvertisingInterfaceSDK.h"
#include "adsanalytics/bridge/FirebaseSDK.h"
#include "adsanalytics/track/TrackEvent.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/DBStoredRange.h"
#include "playerdata/UserTrack.h"

namespace escape {

void AdvertisingManager::Initialize() {
  // The bridge appends listeners, so a second registration would count and report each impression
  // twice.
  if (initialized_) {
    return;
  }
  initialized_ = true;
  ads_.RegisterRewardListener(
      [this](const std::string& text) { OnLoaded(text, "rewarded", "OnRewardAdLoaded"); },
      [this](const std::string& text) { OnRewardImpression(text); });
  ads_.RegisterInterstitialListener(
      [this](const std::string& text) { OnLoaded(text, "interstitial", "OnInterstitialAdLoaded"); },
      [this](const std::string& text) { OnInterstitialImpression(text); });
  // The banner's loaded text goes to the crash key as it comes, while the other formats parse a
  // record and take its AdCreativeId.
  ads_.RegisterBannerListener([this](const std::string& text) { SetCrashlyticsResponseId(text, "banner"); },
                              [this](const std::string& text) { OnBannerImpression(text); });
}

bool AdvertisingManager::IsRewardedVideoOk() {
  return ads_.IsRewardAdReady();
}

bool AdvertisingManager::IsInterstitialAdOk() {
  return ads_.IsReadyInterstitial();
}

void AdvertisingManager::RewardedVideoShow(ResultCallback on_end, RewardTriggerPlace place) {
  platform::Log::Debug("AdvertisingManager.RewardedVideoShow ", RewardTriggerPlaceName(place));
  // Refusing here keeps the bridge out of it, so a callback still waiting there is not answered
  // "fail" by a show that could not start. on_end is called unchecked and must not be empty.
  if (!IsRewardedVideoOk()) {
    on_end("fail");
    return;
  }
  ads_.ShowRewardAd(std::move(on_end), std::string(RewardTriggerPlaceName(place)));
}

void AdvertisingManager::InterstitialShow(ResultCallback on_end, InterstitialPlace place) {
  platform::Log::Debug("AdvertisingManager.InterstitialShow ", InterstitialPlaceName(place));
  if (!IsInterstitialAdOk()) {
    on_end("fail");
    return;
  }
  ads_.ShowInterstitialAd(std::move(on_end), std::string(InterstitialPlaceName(place)));
}

void AdvertisingManager::SetCrashlyticsResponseId(const std::string& response_id, const std::string& kind) {
  // The kind "rewarded" gives the key "rewarded_ad_response_id".
  firebase_.LogCrashCustomKey(kind + "_ad_response_id", response_id);
}

void AdvertisingManager::OnRewardImpression(const std::string& text) {
  UserTrack& track = DB::UserTrack();
  // Counted before the text is parsed, so an impression with an unreadable record still raises the
  // count and sends the count event below; only the events that need the record are skipped.
  track.SetAdRewardCount(DBStoredRange::SaturatedSum(track.AdRewardCount(), 1));
  events_.FB_Adjust_AdReward(track.AdRewardCount());
  const std::optional<ImpressionData> record =
      AdRecordReader::ReadImpressionData(text, "OnRewardAdImpression");
  if (!record) {
    return;
  }
  events_.Ads_Suc_Impression(*record);
  // A record without a numeric Value reports 0 here.
  events_.LogEventAdRevenueOrIap(record->Value, false);
  events_.LogCountTrigger(LogCountTriggerPointType::AdRewardAD, track.AdRewardCount());
  events_.Ads_Impression_FireBase(&*record);
  events_.Ads_Impression_ThinkingAnalytics(*record, "REWARDED");
}

void AdvertisingManager::OnInterstitialImpression(const std::string& text) {
  UserTrack& track = DB::UserTrack();
  // As with rewarded ads, the count and its event do not depend on a readable record.
  track.SetAdInsertionCount(DBStoredRange::SaturatedSum(track.AdInsertionCount(), 1));
  events_.FB_Adjust_AdInsertion(track.AdInsertionCount());
  const std::optional<ImpressionData> record =
      AdRecordReader::ReadImpressionData(text, "OnInterstitialAdImpression");
  if (!record) {
    return;
  }
  events_.Ads_Interstitial_Impression(*record);
  events_.LogEventAdRevenueOrIap(record->Value, false);
  events_.LogCountTrigger(LogCountTriggerPointType::InsertionADs, track.AdInsertionCount());
  events_.Ads_Impression_FireBase(&*record);
  events_.Ads_Impression_ThinkingAnalytics(*record, "INTER");
}

void AdvertisingManager::OnBannerImpression(const std::string& text) {
  UserTrack& track = DB::UserTrack();
  // The banner count is only stored; unlike the other formats, no event here carries it.
  track.SetAdBannerCount(DBStoredRange::SaturatedSum(track.AdBannerCount(), 1));
  const std::optional<ImpressionData> record = AdRecordReader::ReadImpressionData(text, "OnBannerImpression");
  if (!record) {
    return;
  }
  // Takes nothing from the record, yet is sent only when the record could be read.
  events_.Ads_Banner();
  events_.Ads_Impression_FireBase(&*record);
  events_.Ads_Impression_ThinkingAnalytics(*record, "BANNER");
  events_.LogEventAdRevenueOrIap(record->Value, false);
}

void AdvertisingManager::OnLoaded(const std::string& text, const std::string& kind, const char* where) {
  if (const std::optional<ImpressionData> record = AdRecordReader::ReadImpressionData(text, where)) {
    // A record without AdCreativeId writes its placeholder "empty"; an unreadable one leaves the
    // key as it was.
    SetCrashlyticsResponseId(record->AdCreativeId, kind);
  }
}

}  // namespace escape
