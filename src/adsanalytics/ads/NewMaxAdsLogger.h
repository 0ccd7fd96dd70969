#pragma once

#include <cstdint>
#include <string>

#include "adsanalytics/AdsAnalyticsTypes.h"
#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/AndroidMessageObject.h"
#include "platform/core/WeakHandle.h"

namespace platform {
class Engine;
}

namespace escape {

class AdvertisingInterfaceSDK;
class TrackEvent;

// Follows each ad through request, load, display and return for the analytics: keeps the last loaded and
// displayed records and measures load durations on the local clock. Reports come as messages to the object
// "NewMaxAdsLogger" and, for loads, as the bridge's loaded listeners. Everything passed in outlives it.
class NewMaxAdsLogger {
 public:
  static constexpr const char* kObjectName = "NewMaxAdsLogger";

  NewMaxAdsLogger(TrackEvent& events, AdvertisingInterfaceSDK& ads,
                  platform::AndroidMessageDispatcher& dispatcher, platform::Engine& engine);
  ~NewMaxAdsLogger();
  NewMaxAdsLogger(const NewMaxAdsLogger&) = delete;
  NewMaxAdsLogger& operator=(const NewMaxAdsLogger&) = delete;

  // Once: the message object, the two loaded listeners (before the ad manager's), request times = now.
  void Init();

  // User-side moments.
  void User_Reward_Show_Chance(RewardTriggerPlace place);
  void User_Reward_Click_Btn(RewardTriggerPlace place);
  void User_Inter_Stage(InterstitialPlace place, int seconds, bool interval_passed, bool ready);
  void User_Inter_Pre(InterstitialPlace place);
  void SDK_Reward_Return_Game();

  // Reports of the ad service.
  void SDK_Request_Reward();
  void SDK_Request_Inter();
  void SDK_Loaded_Reward(const std::string& text);
  void SDK_Loaded_Inter(const std::string& text);
  void SDK_LoadFail_Reward(const std::string& text);
  void SDK_LoadFail_Inter(const std::string& text);
  void SDK_Display_Reward(const std::string& text);
  void SDK_Display_Inter(const std::string& text);

  const ImpressionData& LoadedReward() const { return max_loaded_reward_; }
  const ImpressionData& LoadedInter() const { return max_loaded_inter_; }
  const ImpressionData& DisplayedReward() const { return max_displayed_reward_; }

 private:
  std::int64_t Now() const;
  // Whole seconds since `request_time`, truncated.
  int SecondsSince(std::int64_t request_time) const;

  TrackEvent& events_;
  AdvertisingInterfaceSDK& ads_;
  platform::AndroidMessageDispatcher& dispatcher_;
  platform::Engine& engine_;
  platform::WeakHandle<platform::AndroidMessageObject> object_;
  std::int64_t request_time_inter_ = 0;
  std::int64_t request_time_reward_ = 0;
  ImpressionData max_loaded_reward_ = ImpressionData::CreateDefault();
  ImpressionData max_loaded_inter_ = ImpressionData::CreateDefault();
  ImpressionData max_displayed_reward_ = ImpressionData::CreateDefault();
};

}  // namespace escape
