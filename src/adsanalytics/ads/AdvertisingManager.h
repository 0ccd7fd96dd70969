#pragma once

#include <functional>
#include <string>

#include "adsanalytics/AdsAnalyticsTypes.h"

namespace escape {

class AdvertisingInterfaceSDK;
class FirebaseSDK;
class TrackEvent;

// The thin layer between the ad rules and the mediation bridge, and the impression analytics: per impression
// it raises the player's counter and sends the impression events, revenue thresholds and count triggers.
// Everything passed in outlives it.
class AdvertisingManager {
 public:
  using ResultCallback = std::function<void(const std::string&)>;

  AdvertisingManager(AdvertisingInterfaceSDK& ads, TrackEvent& events, FirebaseSDK& firebase)
      : ads_(ads), events_(events), firebase_(firebase) {}

  // Once: the load and impression listeners of the three formats (after the ad logger's).
  void Initialize();
  bool IsRewardedVideoOk();
  bool IsInterstitialAdOk();
  // The ad with the placement name, or "fail" at once when none is ready.
  void RewardedVideoShow(ResultCallback on_end, RewardTriggerPlace place);
  void InterstitialShow(ResultCallback on_end, InterstitialPlace place);
  void SetCrashlyticsResponseId(const std::string& response_id, const std::string& kind);

  void OnRewardImpression(const std::string& text);
  void OnInterstitialImpression(const std::string& text);
  void OnBannerImpression(const std::string& text);

 private:
  void OnLoaded(const std::string& text, const std::string& kind, const char* where);

  AdvertisingInterfaceSDK& ads_;
  TrackEvent& events_;
  FirebaseSDK& firebase_;
  bool initialized_ = false;
};

}  // namespace escape
