/*
 * Turns ad reports into analytics events and remembers the records that later events need. A
 * request stamps its time, a load or load failure reports the seconds since that stamp, and a
 * readable load or reward display replaces the stored record. The user-side methods carry no
 * record of their own, so they send what was stored last, or the default record before the first
 * report. Rewarded and interstitial ads have separate stamps and records, so they can overlap.
 */
#include "adsanalytics/ads/NewMaxAdsLogger.h"

#include <optional>

#include "adsanalytics/ads/AdRecordReader.h"
#include "adsanalytics/ads/AdvertisingInterfaceSDK.h"
#include "adsanalytics/track/TrackEvent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace escape {

NewMaxAdsLogger::NewMaxAdsLogger(TrackEvent& events, AdvertisingInterfaceSDK& ads,
                                 platform::AndroidMessageDispatcher& dispatcher, platform::Engine& engine)
    : events_(events), ads_(ads), dispatcher_(dispatcher), engine_(engine) {
  // Gives both stamps a real time, so a duration taken before any request is not measured from
  // zero.
  request_time_inter_ = Now();
  request_time_reward_ = request_time_inter_;
}

NewMaxAdsLogger::~NewMaxAdsLogger() {
  // The message handlers capture this, so the object has to go with the logger. The handle is weak
  // and gives null when the object is already gone.
  if (platform::AndroidMessageObject* object = object_.Get()) {
    object->GetGameObject().Destroy();
  }
}

void NewMaxAdsLogger::Init() {
  // A repeated call while the object lives stops here, which also keeps the two listeners below
  // from being registered twice.
  if (object_.IsAlive()) {
    return;
  }
  using platform::AndroidPayload;
  // The names must match the messages sent to the object. The last two have empty handlers: they
  // are accepted and do nothing.
  object_ = platform::AndroidMessageObject::Create(
      engine_, dispatcher_, kObjectName,
      {{"SDK_Request_Reward", AndroidPayload::Text, [this](const std::string&) { SDK_Request_Reward(); }},
       {"SDK_Request_Inter", AndroidPayload::Text, [this](const std::string&) { SDK_Request_Inter(); }},
       {"SDK_Loaded_Reward", AndroidPayload::Text,
        [this](const std::string& text) { SDK_Loaded_Reward(text); }},
       {"SDK_Loaded_Inter", AndroidPayload::Text,
        [this](const std::string& text) { SDK_Loaded_Inter(text); }},
       {"SDK_LoadFail_Reward", AndroidPayload::Text,
        [this](const std::string& text) { SDK_LoadFail_Reward(text); }},
       {"SDK_LoadFail_Inter", AndroidPayload::Text,
        [this](const std::string& text) { SDK_LoadFail_Inter(text); }},
       {"SDK_Display_Reward", AndroidPayload::Text,
        [this](const std::string& text) { SDK_Display_Reward(text); }},
       {"SDK_Display_Inter", AndroidPayload::Text,
        [this](const std::string& text) { SDK_Display_Inter(text); }},
       {"SDK_Reward_Return", AndroidPayload::Text, [](const std::string&) {}},
       {"SDK_Inter_Impression", AndroidPayload::Text, [](const std::string&) {}}});
  // These feed the same methods as the SDK_Loaded messages, so both routes update the same
  // records. The second argument is left null since only loads matter here.
  ads_.RegisterInterstitialListener([this](const std::string& text) { SDK_Loaded_Inter(text); }, nullptr);
  ads_.RegisterRewardListener([this](const std::string& text) { SDK_Loaded_Reward(text); }, nullptr);
  // Restarts the stamps, so loads that arrive without a request message are timed from Init and
  // not from construction.
  request_time_inter_ = Now();
  request_time_reward_ = request_time_inter_;
}

void NewMaxAdsLogger::User_Reward_Show_Chance(RewardTriggerPlace place) {
  events_.Ads_Show(place, max_loaded_reward_.max_ad_unit_test);
}

void NewMaxAdsLogger::User_Reward_Click_Btn(RewardTriggerPlace place) {
  events_.Ads_Click_New(max_loaded_reward_.max_ad_unit_test, place);
}

void NewMaxAdsLogger::User_Inter_Stage(InterstitialPlace place, int seconds, bool interval_passed,
                                       bool ready) {
  events_.Ads_Interstitial_Stage(std::string(InterstitialPlaceName(place)),
                                 max_loaded_inter_.max_ad_unit_test, seconds, interval_passed, ready);
}

void NewMaxAdsLogger::User_Inter_Pre(InterstitialPlace place) {
  events_.Ads_Interstitial_Pre(std::string(InterstitialPlaceName(place)), max_loaded_inter_);
}

void NewMaxAdsLogger::SDK_Reward_Return_Game() {
  // Uses the record of the last displayed reward, not the last loaded one, because the next ad may
  // have loaded while this one was playing.
  events_.Ads_Return_New(&max_displayed_reward_);
}

void NewMaxAdsLogger::SDK_Request_Reward() {
  events_.Ads_Request_Reward_New();
  // A newer request overwrites the stamp, so durations count from the latest request, not from the
  // first of a series.
  request_time_reward_ = Now();
}

void NewMaxAdsLogger::SDK_Request_Inter() {
  events_.Ads_Request_Inter_New();
  request_time_inter_ = Now();
}

void NewMaxAdsLogger::SDK_Loaded_Reward(const std::string& text) {
  // Text that cannot be read gives no record: no event is sent and the previously loaded record
  // stays in place.
  if (std::optional<ImpressionData> record = AdRecordReader::ReadImpressionData(text, "SDK_Loaded_Reward")) {
    events_.Ads_Load_New_Reward(*record, SecondsSince(request_time_reward_));
    // The move comes last because it empties the record the event is built from.
    max_loaded_reward_ = std::move(*record);
  }
}

void NewMaxAdsLogger::SDK_Loaded_Inter(const std::string& text) {
  if (std::optional<ImpressionData> record = AdRecordReader::ReadImpressionData(text, "SDK_Loaded_Inter")) {
    events_.Ads_Load_New_Inter(*record, SecondsSince(request_time_inter_));
    max_loaded_inter_ = std::move(*record);
  }
}

void NewMaxAdsLogger::SDK_LoadFail_Reward(const std::string& text) {
  if (std::optional<AdsLoadFailInfo> failure =
          AdRecordReader::ReadAdsLoadFailInfo(text, "SDK_LoadFail_Reward")) {
    // A failure leaves the stored record and the stamp as they are, so a load that follows without
    // a new request is still timed from the old one.
    events_.Ads_LoadFail_New_Reward(*failure, SecondsSince(request_time_reward_));
  }
}

void NewMaxAdsLogger::SDK_LoadFail_Inter(const std::string& text) {
  if (std::optional<AdsLoadFailInfo> failure =
          AdRecordReader::ReadAdsLoadFailInfo(text, "SDK_LoadFail_Inter")) {
    events_.Ads_LoadFail_New_Inter(*failure, SecondsSince(request_time_inter_));
  }
}

void NewMaxAdsLogger::SDK_Display_Reward(const std::string& text) {
  if (std::optional<ImpressionData> record = AdRecordReader::ReadImpressionData(text, "SDK_Display_Reward")) {
    events_.Ads_Suc_New(*record);
    // Kept for SDK_Reward_Return_Game, which runs after the ad has ended and gets no record
    // itself.
    max_displayed_reward_ = std::move(*record);
  }
}

void NewMaxAdsLogger::SDK_Display_Inter(const std::string& text) {
  if (std::optional<ImpressionData> record = AdRecordReader::ReadImpressionData(text, "SDK_Display_Inter")) {
    // Nothing is stored here, since no later interstitial event refers to the displayed record.
    events_.Ads_Interstitial_New(*record);
  }
}

std::int64_t NewMaxAdsLogger::Now() const {
  return engine_.GetWallClock().LocalNowMilliseconds();
}

int NewMaxAdsLogger::SecondsSince(std::int64_t request_time) const {
  // Integer division drops the rest: 2999 ms gives 2 and 999 ms gives 0. The subtraction is done
  // in 64 bits and only the small result is narrowed to int.
  return static_cast<int>((Now() - request_time) / 1000);
}

}  // namespace escape
